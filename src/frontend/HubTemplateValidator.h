#pragma once
// The main hub's content check, run by ValidateTables with the other content checks: the template
// "MainInterface" exists and holds every part the hub drives (each by name, with its component), and
// every hero in use has its portrait sprite, and the hero unlock dialog's text has the "NameStr" its
// hero's name replaces.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hl {

class HubTemplateValidator {
  public:
    // Appends one line per problem, naming the template (or the table row and column) and the part.
    static void Validate(std::vector<std::string>& problems);
    // The template part of the check on one template document (nullptr: there is none).
    static void ValidateHub(const nlohmann::ordered_json* hub, std::vector<std::string>& problems);
};

}  // namespace hl
