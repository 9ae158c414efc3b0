#pragma once
// Reads a sound recipe from its JSON entry in the audio container. The entry either has "layers" (a
// one-shot sound) or "tracks" with "bpm" (a music loop). Every problem names the field it is in; a
// field we do not know is a warning, since it is most likely a misspelt one.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace hl {

struct SynthRecipe;
struct SynthLayer;
struct SynthNote;

class SynthRecipeParser {
  public:
    using Json = nlohmann::ordered_json;

    // The recipe, or nothing with the reason in `error` ("layers[1].wave: unknown wave \"sinx\"").
    std::optional<SynthRecipe> Parse(const Json& entry);
    const std::string& error() const { return error_; }
    // Fields that were ignored, as "layers[0].frq".
    const std::vector<std::string>& unknownFields() const { return unknown_; }

    // "C4" → 261.63 Hz; nothing for a text that is not a note.
    static std::optional<float> NoteFrequency(const std::string& text);

  private:
    bool ParseLayer(const Json& j, const std::string& where, SynthLayer& out, bool inTrack);
    bool ParseNotes(const Json& j, const std::string& where, std::vector<SynthNote>& out);
    bool Number(const Json& j, const char* key, const std::string& where, float lo, float hi, float& out);
    bool Fail(const std::string& where, const std::string& why);

    std::string error_;
    std::vector<std::string> unknown_;
};

}  // namespace hl
