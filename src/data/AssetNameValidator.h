#pragma once
// The art and sound names the content gives: every sprite a table column or a template field names has
// its SVG under Sprites/, every sound a table names is one the game can play, and every sound and music
// the game plays has a recipe of its category in Audio/AudioContainer.
#include <string>
#include <vector>

namespace hl {

class AssetNameValidator {
  public:
    // Reads the tables and audio container afresh from the assets and goes through the templates as
    // loaded; one line per problem, naming the file, row (or template path) and column (or field).
    // Tables that do not load are left to the table check.
    static void Validate(std::vector<std::string>& problems);

    static void ValidateTableSprites(std::vector<std::string>& problems);
    static void ValidateTableSounds(std::vector<std::string>& problems);
    static void ValidateTemplateSprites(std::vector<std::string>& problems);
    static void ValidateSoundRecipes(std::vector<std::string>& problems);
};

}  // namespace hl
