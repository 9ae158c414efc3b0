#pragma once
// The content a scene cannot run without. A run with no hero table starts with no health and no speed,
// one with no road tables has no road: rather than such a run, the game stops at start-up with a message
// naming the file. Content that is only partly broken (a bad cell, an unknown id) is not checked here:
// it is logged where it is read and the game goes on.
#include <string>
#include <vector>

namespace hl {

class Essentials {
  public:
    // One line per missing or unreadable essential, each naming its file; empty when all is there.
    // `scene` is the scene about to start: the game scene needs the run's tables and the heroes' templates.
    static std::vector<std::string> Check(const std::string& scene);
};

}  // namespace hl
