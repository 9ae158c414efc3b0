#pragma once
// The two music items: the menu's and the run's.
#include <string>

namespace hl {

enum class MusicName {
    UIBackground = 0,
    GameBackground = 1,
};

std::string ToString(MusicName name);

}  // namespace hl
