/*
 * Pushes one input, taken as text, through the level content parsers and a split on '|', dropping
 * the results. The flag and problem list are shared by the parsers and not examined, so reported
 * problems don't fail the run.
 */
#include "FuzzTargets.h"

#include "data/LevelContentParser.h"

#include <string>
#include <vector>

namespace hl::fuzz {

int LevelContent(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string source = "Data/FuzzContent row 1, column Content";
    std::vector<std::string> problems;
    bool ok = true;
    (void)LevelContentParser::Section(text, source, &ok, &problems);
    (void)LevelContentParser::Road(text, source, &ok, &problems);
    (void)LevelContentParser::ZombieGroup(text, source, &ok, &problems);
    (void)LevelContentParser::ZombieList(text, source, &ok, &problems);
    (void)LevelContentParser::PropList(text, source, &ok, &problems);
    (void)LevelContentParser::Split(text, '|');
    return 0;
}

}  // namespace hl::fuzz
