#pragma once
// The pickup template check: every template PropItemData names that is not an obstacle must carry a
// pickup component (PropObs or one of its kinds) and have a collider tagged "Item" as a direct child,
// which is what the hero's trigger touches. Run by ValidateTables with the other content checks.
#include <string>
#include <vector>

namespace hl {

class PickupTemplateValidator {
  public:
    // Reads PropItemData afresh and appends one line per problem, naming the table row and column and
    // the template with its file. Templates that do not exist are left to the level content check.
    static void Validate(std::vector<std::string>& problems);
};

}  // namespace hl
