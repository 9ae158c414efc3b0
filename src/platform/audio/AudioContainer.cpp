/*
 * Turns the JSON text into a list of entries, checking each item in turn and skipping those that
 * fail. An item passes through name, category, volume and recipe checks before anything is stored,
 * so the list never holds a half-read entry. Defaults that depend on the category or name are
 * filled in last, once the recipe has been parsed.
 */
#include "platform/audio/AudioContainer.h"

#include "platform/audio/SynthRecipeParser.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <set>

namespace hl {

namespace {
using Json = nlohmann::ordered_json;
// Used only to warn about misspelled fields at the top level of an item; a new field must be added
// here or it is reported as ignored.
const std::set<std::string> kEntryKeys = {"name",   "category", "volume", "layers",
                                          "tracks", "bpm",      "loop",   "seed"};

// A stable seed per name, so that an item's noise does not change when others are added.
uint32_t NameSeed(const std::string& name) {
    // The bytes are mixed in as unsigned values and the product wraps at 32 bits, so the result
    // does not depend on whether plain char is signed.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // Zero is replaced so that a name never yields a zero seed.
    return h ? h : 1u;
}
}  // namespace

void AudioContainer::Error(const std::string& source, size_t index, const std::string& name,
                           const std::string& why) {
    // The count decides what Parse returns, and the logged position is one-based: index 0 is
    // reported as item 1.
    ++errors_;
    Log::Error("{}: item {} \"{}\": {}; the item is left out", source, index + 1, name, why);
}

bool AudioContainer::Parse(const std::string& text, const std::string& source) {
    // Cleared before reading, so a document that fails as a whole leaves an empty list and not the
    // previous one.
    entries_.clear();
    errors_ = 0;
    std::string why;
    auto parsed = JsonReader::Parse<Json>(text, &why);
    if (!parsed) {
        ++errors_;
        Log::Error("{}: not valid JSON ({}); no sound items loaded", source, why);
        return false;
    }
    const Json& doc = *parsed;
    auto items = doc.is_object() ? doc.find("items") : doc.end();
    if (!doc.is_object() || items == doc.end() || !items->is_array()) {
        ++errors_;
        Log::Error("{}: has no \"items\" list; no sound items loaded", source);
        return false;
    }
    std::set<std::string> seen;
    SynthRecipeParser parser;
    for (size_t i = 0; i < items->size(); ++i) {
        const Json& j = (*items)[i];
        // Read ahead of the checks so that their log lines can carry the name, which stays empty
        // if there is none.
        std::string name;
        if (j.is_object()) {
            if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
        }
        if (!j.is_object()) {
            Error(source, i, name, "is not an object");
            continue;
        }
        if (name.empty()) {
            Error(source, i, name, "has no name");
            continue;
        }
        if (seen.count(name)) {
            Error(source, i, name, "is listed twice (the first one is kept)");
            continue;
        }
        Entry e;
        e.name = name;
        auto cat = j.find("category");
        if (cat == j.end() || !cat->is_string() || (*cat != "Sound" && *cat != "Music")) {
            Error(source, i, name, "category must be \"Sound\" or \"Music\"");
            continue;
        }
        e.category = cat->get<std::string>();
        if (auto v = j.find("volume"); v != j.end()) {
            // The type is tested before the value, because get<double>() throws on a string. A
            // missing volume keeps the default of 1.
            if (!v->is_number() || v->get<double>() < 0.0 || v->get<double>() > 1.0) {
                Error(source, i, name, "volume must be a number from 0 to 1");
                continue;
            }
            e.volume = v->get<float>();
        }
        auto recipe = parser.Parse(j);
        if (!recipe) {
            Error(source, i, name, "recipe " + parser.error());
            continue;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!kEntryKeys.count(it.key()))
                Log::Warning("{}: item \"{}\": unknown field \"{}\" ignored", source, name, it.key());
        }
        for (const std::string& f : parser.unknownFields())
            Log::Warning("{}: item \"{}\": unknown field \"{}\" ignored", source, name, f);
        e.recipe = std::move(*recipe);
        // The dump drops the document's spacing but keeps its field order, so reindenting the file
        // gives the same text while reordering fields does not.
        e.source = j.dump();
        // Music loops unless the entry says otherwise.
        if (!j.contains("loop")) e.recipe.loop = e.category == "Music";
        if (!j.contains("seed")) e.recipe.seed = NameSeed(name);
        // Recorded only on success, so a broken item does not block a later valid one of the same
        // name.
        seen.insert(name);
        entries_.push_back(std::move(e));
    }
    // False means something was left out; the entries that passed are still usable.
    return errors_ == 0;
}

}  // namespace hl
