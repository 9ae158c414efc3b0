/*
 * Turns a clip's JSON text into checked, sorted panels and captions, and works out how they look
 * at a given second. Load finds the resource and hands its text to Parse, which reads each list
 * entry through an EntryReader; an entry with a problem is reported and dropped. Parse then sorts
 * both lists, decides which panels stay opaque under a later one, and sets the duration. The sort
 * has to come first, because the overlap test looks only at entries further down the list. The
 * camera and opacity functions keep no state and rely on the spans and fades Parse has limited.
 */
#include "platform/video/StoryClip.h"

#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace hl {

namespace {
using Json = nlohmann::ordered_json;

constexpr float kMaxZoom = 3.0f;
constexpr float kMaxSeconds = 600.0f;

// Reads the entries of one list with its known keys, reporting each problem as
// "<source>: <list>[<index>] \"<key>\": <what>".
class EntryReader {
  public:
    // Keeps a reference to the caller's list, so that list must outlive the reader. One reader
    // serves one entry, because its bad mark is never reset.
    EntryReader(const std::string& source, const char* list, size_t index, std::vector<std::string>& problems)
        : where_(source + ": " + list + "[" + std::to_string(index) + "]"), problems_(problems) {}

    void Problem(const std::string& key, const std::string& what) {
        problems_.push_back(where_ + (key.empty() ? "" : " \"" + key + "\"") + ": " + what);
        bad_ = true;
    }
    bool bad() const { return bad_; }

    // An unknown key marks the entry bad as well, so a panel with a misspelt "fade" is dropped
    // instead of playing with the default fade.
    void KnownKeys(const Json& entry, std::initializer_list<const char*> keys) {
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                Problem(it.key(), "not a key of this entry");
        }
    }
    // Leaves out as it was when the key is absent or wrong, so the struct's default stands for an
    // optional key.
    bool Seconds(const Json& entry, const char* key, float& out, bool required) {
        auto it = entry.find(key);
        if (it == entry.end()) {
            if (required) Problem(key, "missing");
            return !required;
        }
        // The type is tested first because get<double> throws on a string or a list.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0 ||
            it->get<double>() > kMaxSeconds) {
            Problem(key, "not a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                             ": " + it->dump());
            return false;
        }
        out = it->get<float>();
        return true;
    }
    bool Text(const Json& entry, const char* key, std::string& out) {
        auto it = entry.find(key);
        if (it == entry.end()) {
            Problem(key, "missing");
            return false;
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            Problem(key, "not a text: " + it->dump());
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    // [panX, panY, zoom]: pans -1..1, zoom 1..3.
    bool Camera(const Json& entry, const char* key, glm::vec3& out) {
        auto it = entry.find(key);
        if (it == entry.end()) return true;
        // The size test comes before the indexing, and ok ends the loop at the first element that
        // is not a finite number.
        bool ok = it->is_array() && it->size() == 3;
        for (size_t i = 0; ok && i < 3; ++i)
            ok = (*it)[i].is_number() && std::isfinite((*it)[i].get<double>());
        if (ok) {
            // out changes only when all three numbers fit: [0.5, -0.2, 1.5] is taken, while [0, 0,
            // 0.8] is refused for its zoom.
            glm::vec3 v((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
            ok = std::abs(v.x) <= 1.0f && std::abs(v.y) <= 1.0f && v.z >= 1.0f && v.z <= kMaxZoom;
            if (ok) out = v;
        }
        if (!ok) Problem(key, "not [pan x, pan y, zoom] with pans from -1 to 1 and a zoom from 1 to 3: " + it->dump());
        return ok;
    }

  private:
    std::string where_;
    std::vector<std::string>& problems_;
    bool bad_ = false;
};

// Eases with a slope of 0 at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5. The
// clamp holds the result in 0..1 for times outside the span.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
}  // namespace

StoryClip StoryClip::Parse(const std::string& text, const std::string& source, std::vector<std::string>& problems) {
    StoryClip clip;
    // With exceptions switched off, broken text comes back as a discarded value, which the next
    // test catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(source + ": not a JSON object");
        return clip;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k != "duration" && k != "music" && k != "panels" && k != "captions")
            problems.push_back(source + ": \"" + k + "\": not a key of a clip");
    }
    if (auto m = doc.find("music"); m != doc.end()) {
        if (m->is_string()) clip.music = m->get<std::string>();
        else problems.push_back(source + ": \"music\": not a text: " + m->dump());
    }
    // 0 stands for no usable duration, which works because accepted values are above 0.
    float given = 0.0f;
    if (auto d = doc.find("duration"); d != doc.end()) {
        if (d->is_number() && std::isfinite(d->get<double>()) && d->get<double>() > 0.0 &&
            d->get<double>() <= kMaxSeconds)
            given = d->get<float>();
        else
            problems.push_back(source + ": \"duration\": not a number of seconds above 0: " + d->dump());
    }

    const auto panels = doc.find("panels");
    if (panels == doc.end() || !panels->is_array() || panels->empty()) {
        problems.push_back(source + ": \"panels\": the timeline has no panels");
    } else {
        for (size_t i = 0; i < panels->size(); ++i) {
            const Json& e = (*panels)[i];
            EntryReader r(source, "panels", i, problems);
            if (!e.is_object()) {
                r.Problem("", "not an object");
                continue;
            }
            r.KnownKeys(e, {"sprite", "start", "end", "fade", "from", "to"});
            StoryPanel p;
            // The name becomes part of a resource path, so separators and ".." are refused before
            // the file is looked for.
            if (r.Text(e, "sprite", p.sprite)) {
                if (p.sprite.find_first_of("/\\") != std::string::npos || p.sprite.find("..") != std::string::npos)
                    r.Problem("sprite", "a sprite name, not a path: " + p.sprite);
                else if (!Resources::Exists("Sprites/" + p.sprite + ".svg"))
                    r.Problem("sprite", "no art Sprites/" + p.sprite + ".svg");
            }
            // Reading goes on after a problem, so one run can report several problems of the same
            // entry.
            r.Seconds(e, "start", p.start, true);
            r.Seconds(e, "end", p.end, true);
            r.Seconds(e, "fade", p.fade, false);
            r.Camera(e, "from", p.from);
            r.Camera(e, "to", p.to);
            // The times are compared only while the entry is good; otherwise a missing "end" would
            // be reported a second time as its default 0.
            if (!r.bad() && p.end <= p.start) r.Problem("end", "not after \"start\"");
            if (r.bad()) continue;  // the panel is skipped; the rest plays
            // A fade may take half the span at most, so fading in is over before fading out
            // begins: a panel from 2 to 4 with a fade of 3 gets a fade of 1.
            p.fade = std::min(p.fade, (p.end - p.start) * 0.5f);
            clip.panels.push_back(p);
        }
    }
    if (auto caps = doc.find("captions"); caps != doc.end()) {
        if (!caps->is_array()) problems.push_back(source + ": \"captions\": not a list");
        for (size_t i = 0; caps->is_array() && i < caps->size(); ++i) {
            const Json& e = (*caps)[i];
            EntryReader r(source, "captions", i, problems);
            if (!e.is_object()) {
                r.Problem("", "not an object");
                continue;
            }
            r.KnownKeys(e, {"text", "start", "end"});
            StoryCaption c;
            r.Text(e, "text", c.text);
            r.Seconds(e, "start", c.start, true);
            r.Seconds(e, "end", c.end, true);
            if (!r.bad() && c.end <= c.start) r.Problem("end", "not after \"start\"");
            if (!r.bad()) clip.captions.push_back(std::move(c));
        }
    }

    // A stable sort keeps the document's order for equal starts, and the player draws panels in
    // list order, so the later entry lies on top.
    std::stable_sort(clip.panels.begin(), clip.panels.end(),
                     [](const StoryPanel& a, const StoryPanel& b) { return a.start < b.start; });
    std::stable_sort(clip.captions.begin(), clip.captions.end(),
                     [](const StoryCaption& a, const StoryCaption& b) { return a.start < b.start; });
    // A panel that the next one has fully faded in over before its end stays opaque under it (a true
    // cross-fade); the others fade out to the dark behind.
    for (size_t i = 0; i < clip.panels.size(); ++i) {
        StoryPanel& p = clip.panels[i];
        // For a panel ending at 5, a next one from 4 to 9 with a fade of 1 is opaque at 5, so the
        // lower panel stays. With a fade of 2 it would be opaque only at 6, so the lower one fades
        // out. The small tolerance absorbs float rounding.
        for (size_t j = i + 1; j < clip.panels.size(); ++j) {
            const StoryPanel& n = clip.panels[j];
            if (n.start <= p.end && n.start + n.fade <= p.end + 1e-4f && n.end > p.end) p.fadesOut = false;
        }
    }
    float last = 0.0f;
    for (const StoryPanel& p : clip.panels) last = std::max(last, p.end);
    for (const StoryCaption& c : clip.captions) last = std::max(last, c.end);
    // A given duration wins even when it is shorter than the last panel, which is then cut off.
    clip.duration = given > 0.0f ? given : last;
    // An absent or empty list was reported above; this covers a list whose entries were all
    // dropped.
    if (clip.panels.empty() && panels != doc.end() && panels->is_array() && !panels->empty())
        problems.push_back(source + ": \"panels\": none of the panels can be shown");
    return clip;
}

StoryClip StoryClip::Load(const std::string& resource, std::vector<std::string>& problems) {
    const std::filesystem::path path = Resources::FullPath(resource);
    if (path.empty()) {
        problems.push_back(resource + ".json: the clip is missing");
        return {};
    }
    const std::string text = Resources::LoadText(resource);
    return Parse(text, resource + path.extension().string(), problems);
}

void StoryClip::Validate(std::vector<std::string>& problems) {
    Load(kResource, problems);
}

glm::vec3 StoryClip::CameraAt(const StoryPanel& panel, float t) {
    const float span = panel.end - panel.start;
    // For a panel from 2 to 6 at t = 3, a quarter of the span eases to 0.156, so a pan from 0 to 1
    // stands at about 0.16.
    const float k = span > 0.0f ? Smooth((t - panel.start) / span) : 0.0f;
    return glm::mix(panel.from, panel.to, k);
}

float StoryClip::PanelAlpha(const StoryPanel& panel, float t) {
    if (t < panel.start || t > panel.end) return 0.0f;
    // A fade of 0 is a hard cut, and testing for it also avoids a division by 0.
    float a = panel.fade > 0.0f ? std::clamp((t - panel.start) / panel.fade, 0.0f, 1.0f) : 1.0f;
    if (panel.fadesOut && panel.fade > 0.0f) a = std::min(a, std::clamp((panel.end - t) / panel.fade, 0.0f, 1.0f));
    return a;
}

float StoryClip::CaptionAlpha(const StoryCaption& caption, float t) {
    if (t < caption.start || t > caption.end) return 0.0f;
    // A caption lasting 0.5 s fades for 0.25 s at each end instead of 0.4 s.
    const float fade = std::min(kCaptionFade, (caption.end - caption.start) * 0.5f);
    return std::clamp(std::min(t - caption.start, caption.end - t) / fade, 0.0f, 1.0f);
}

}  // namespace hl
