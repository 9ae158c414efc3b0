#pragma once
// The audio container document: a list of sound items, each with a name, a category ("Sound" or
// "Music"), a volume from 0 to 1 and a synthesis recipe (see SynthRecipeParser). A broken entry is
// logged with the document, its position in the list and the item's name, and left out; the others
// load.
#include "platform/audio/SynthRecipe.h"

#include <string>
#include <vector>

namespace hl {

class AudioContainer {
  public:
    struct Entry {
        std::string name;
        std::string category;
        float volume = 1.0f;
        SynthRecipe recipe;
        std::string source;  // the entry's own text: the same text renders the same sound
    };

    // Reads the document; `source` names it in the log ("Audio/AudioContainer").
    bool Parse(const std::string& text, const std::string& source);
    const std::vector<Entry>& entries() const { return entries_; }
    int errorCount() const { return errors_; }

  private:
    void Error(const std::string& source, size_t index, const std::string& name, const std::string& why);

    std::vector<Entry> entries_;
    int errors_ = 0;
};

}  // namespace hl
