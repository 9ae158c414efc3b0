#include "app/Settings.h"

#include "platform/engine/DataFolder.h"

#include <algorithm>

namespace hl {

void Settings::Open() {
    store_.Open(DataFolder::File("settings.json"));
    // Volumes kept here by earlier versions were never read: the save data holds the ones in use.
    if (store_.data().is_object() && store_.data().erase("volume") > 0) store_.MarkDirty();
}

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
    if (!d.contains(group) || !d[group].is_object()) d[group] = JsonStore::Json::object();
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
    return v != g->end() && v->is_boolean() && v->get<bool>();
}

void Settings::SetWindowSize(int w, int h) {
    Put("window", "width", w);
    Put("window", "height", h);
}
void Settings::SetFullscreen(bool on) {
    Put("window", "fullscreen", on);
}

bool Settings::introSeen() const {
    const auto& d = store_.data();
    auto v = d.find("introSeen");
    return v != d.end() && v->is_boolean() && v->get<bool>();
}
void Settings::SetIntroSeen() {
    auto& d = store_.data();
    if (!d.is_object()) return;
    if (!introSeen()) {
        d["introSeen"] = true;
        store_.MarkDirty();
    }
}

}  // namespace hl
