#pragma once
// The whole content check behind --validate-content: every template is built once (a bad field value
// or an unknown component is logged by the loader and counted), then every table, the levels' contents
// and missions, the level map, the story clip, the texts and the art and sound names are checked, each
// problem one line naming its file, row and column.
#include <string>
#include <vector>

namespace hl {

class ContentValidator {
  public:
    struct Report {
        int templatesBuilt = 0;
        // Problems the template loader logged while loading and building (they are log lines, not listed).
        int templateProblems = 0;
        std::vector<std::string> problems;

        int Total() const { return templateProblems + static_cast<int>(problems.size()); }
    };

    // Reads the assets afresh from the current assets root. Needs a running Engine with the component
    // types registered; leaves the templates loaded.
    static Report Run();
};

}  // namespace hl
