/*
 * Reads and writes player settings as groups of keys in one JSON store. Reads tolerate a
 * hand-edited file: a missing group or a value of the wrong type falls back to a default. Writes
 * change only the data in memory and mark it dirty when a value really differs, so a later Save
 * has nothing to write if nothing changed. Open has to come first, as the other methods work on
 * the data it loads.
 */
#include "app/Settings.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "progress/GameOptions.h"

#include <algorithm>

namespace hl {

void Settings::Open() {
    store_.Open(DataFolder::File("settings.json"));
    // Volumes kept here by earlier versions were never read: the save data holds the ones in use.
    if (store_.data().is_object() && store_.data().erase("volume") > 0) store_.MarkDirty();
}

// The limits apply to stored numbers only: a stored width of 100 becomes 320, while a width stored
// as the text "1280" is no number and gives the fallback unclamped.
float Settings::Number(const char* group, const char* key, float fallback, float lo, float hi) const {
    const auto& d = store_.data();
    auto g = d.find(group);
    if (g == d.end() || !g->is_object()) return fallback;
    auto v = g->find(key);
    if (v == g->end() || !v->is_number()) return fallback;
    return std::clamp(v->get<float>(), lo, hi);
}

void Settings::Put(const char* group, const char* key, const JsonStore::Json& value) {
    auto& d = store_.data();
    // A group that is missing or holds something other than an object is replaced by an empty one;
    // indexing it by key would otherwise throw.
    if (!d.contains(group) || !d[group].is_object()) d[group] = JsonStore::Json::object();
    // Looking up an absent key creates it as null, which differs from the values stored here, so a
    // new key also counts as a change.
    if (d[group][key] != value) {
        d[group][key] = value;
        store_.MarkDirty();
    }
}

int Settings::windowWidth() const {
    return static_cast<int>(Number("window", "width", 1280, 320, 8192));
}
int Settings::windowHeight() const {
    return static_cast<int>(Number("window", "height", 720, 200, 8192));
}
bool Settings::fullscreen() const {
    const auto& d = store_.data();
    auto g = d.find("window");
    if (g == d.end() || !g->is_object()) return false;
    auto v = g->find("fullscreen");
    // Only a real true counts; a 1 or the text "true" reads as windowed.
    return v != g->end() && v->is_boolean() && v->get<bool>();
}

void Settings::SetWindowSize(int w, int h) {
    Put("window", "width", w);
    Put("window", "height", h);
}
void Settings::SetFullscreen(bool on) {
    Put("window", "fullscreen", on);
}

void Settings::LoadOptions(GameOptions& options) const {
    const auto& d = store_.data();
    const std::string file = store_.path().string();
    options.fullscreen = fullscreen();
    options.screenShake = true;
    if (auto g = d.find("game"); g != d.end() && g->is_object()) {
        if (auto v = g->find("screenShake"); v != g->end()) {
            if (v->is_boolean())
                options.screenShake = v->get<bool>();
            else
                Log::Error("{}: \"game\" -> \"screenShake\" is not true or false; the shake stays on", file);
        }
    }
    // Defaults go in first, so the early returns below leave a complete set of keys, and an action
    // the file does not mention keeps its default unless a swap moves it.
    options.keys.ResetToDefaults();
    auto c = d.find("controls");
    if (c == d.end()) return;
    if (!c->is_object()) {
        Log::Error("{}: \"controls\" is not an object; the default keys are used", file);
        return;
    }
    // Bind in action order; a key a previous action took is not swapped away from it.
    KeyBindings& keys = options.keys;
    for (auto it = c->begin(); it != c->end(); ++it) {
        const auto action = KeyBindings::ActionFromName(it.key());
        if (!action) {
            Log::Error("{}: \"controls\" -> \"{}\" is not an action of the game; ignored", file, it.key());
            continue;
        }
        // For a value that is not text, the raw JSON is used only to name it in the log; no key
        // lookup is tried.
        const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
        std::optional<SDL_Scancode> key;
        if (it->is_string()) key = KeyBindings::KeyFromName(name);
        const SDL_Scancode fallback = KeyBindings::DefaultKey(*action);
        if (!key.has_value()) {
            Log::Error("{}: \"controls\" -> \"{}\": {} is not a key name; {} is used", file, it.key(), name,
                       KeyBindings::KeyName(fallback));
            continue;
        }
        const SDL_Scancode wanted = key.value_or(fallback);
        // Nothing to do when the action already holds the key, be it by default or through an
        // earlier swap.
        if (keys.key(*action) == wanted) continue;
        // The change is tried on a copy and taken over only if it is not refused, so a refused key
        // cannot disturb the bindings made so far.
        KeyBindings trial = keys;
        const KeyBindings::Result r = trial.Rebind(*action, wanted);
        if (r.outcome == KeyBindings::Outcome::Refused) {
            Log::Error("{}: \"controls\" -> \"{}\": {} cannot be used ({}); {} is used", file, it.key(), name,
                       r.message, KeyBindings::KeyName(keys.key(*action)));
            continue;
        }
        keys = trial;
    }
}

// Writes every action, not just the changed ones, so the file lists the whole set by name, in the
// form LoadOptions reads back.
void Settings::StoreOptions(const GameOptions& options) {
    Put("window", "fullscreen", options.fullscreen);
    Put("game", "screenShake", options.screenShake);
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        Put("controls", KeyBindings::ActionName(action), KeyBindings::KeyName(options.keys.key(action)));
    }
}

bool Settings::introSeen() const {
    const auto& d = store_.data();
    auto v = d.find("introSeen");
    return v != d.end() && v->is_boolean() && v->get<bool>();
}
void Settings::SetIntroSeen() {
    auto& d = store_.data();
    // A string key on an array or a plain value would throw, so a root that is not an object is
    // left as it is.
    if (!d.is_object()) return;
    if (!introSeen()) {
        d["introSeen"] = true;
        store_.MarkDirty();
    }
}

}  // namespace hl
