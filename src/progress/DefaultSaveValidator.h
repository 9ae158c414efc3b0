#pragma once
// The shipped default player data "Data/PlayerData": the starting values every new player gets and
// every read falls back on. Its ids must name what the tables hold: the starting hero and weapons, the
// selected level, the achievements followed; every countable item has a whole count not below 0, every
// tutorial flag is a known guide with a true or false, the game mode is one the game has.
#include <string>
#include <vector>

namespace hl {

class DefaultSaveValidator {
  public:
    // Reads the document and the tables afresh from the assets; one line per problem naming the key.
    // A missing or unreadable document is one problem.
    static void Validate(std::vector<std::string>& problems);
};

}  // namespace hl
