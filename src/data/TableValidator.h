#pragma once
// Content check of every table the game has a class for: each is loaded afresh from the assets and
// checked cell by cell. Used by `hordeline --validate-content` and by the tests on the shipped assets.
#include <string>
#include <vector>

namespace hl {

// Appends one line per problem ("Data/ModelData row 205, column HP: ..."); true when there is none.
bool ValidateTables(std::vector<std::string>& problems);

}  // namespace hl
