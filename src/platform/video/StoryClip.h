#pragma once
// A story clip: a timeline of illustrated panels, each shown for a span of seconds with a camera that
// pans and zooms across it, cross-fading into the next, captions over a dark band, and its own music.
// The clip is a JSON document ("Video/story"); Parse reports every problem with the file, the entry
// and the key, drops what it cannot use (a panel whose art is missing, a caption without text) and
// keeps the rest, so a half-broken clip still plays.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hl {

struct StoryPanel {
    std::string sprite;  // assets/Sprites/<sprite>.svg
    float start = 0.0f, end = 0.0f;
    float fade = 1.0f;  // seconds of the fade in (and of the fade out when no panel follows at once)
    // The camera over the panel at its start and end: pan in x and y (-1..1, the art's edges at ±1 stay
    // on screen) and zoom (1 covers the view).
    glm::vec3 from{0.0f, 0.0f, 1.0f}, to{0.0f, 0.0f, 1.0f};
    bool fadesOut = true;  // false when a later panel has faded in over it by its end
};

struct StoryCaption {
    std::string text;  // UTF-8
    float start = 0.0f, end = 0.0f;
};

class StoryClip {
  public:
    std::vector<StoryPanel> panels;  // by start time
    std::vector<StoryCaption> captions;
    std::string music;      // a music item of the audio container; "" for none
    float duration = 0.0f;  // seconds: the given duration, else the end of the last panel or caption

    // True when the clip has something to show.
    bool playable() const { return !panels.empty() && duration > 0.0f; }

    // Parses `text` (named `source` in messages). `artExists` tells whether a panel's sprite exists; by
    // default the file under the assets' Sprites folder is looked for.
    static StoryClip Parse(const std::string& text, const std::string& source, std::vector<std::string>& problems);
    // Loads the resource ("Video/story"); a missing file is a problem too.
    static StoryClip Load(const std::string& resource, std::vector<std::string>& problems);
    // For --validate-content: the shipped clip's problems, one line each.
    static void Validate(std::vector<std::string>& problems);

    static constexpr const char* kResource = "Video/story";

    // The camera of a panel at time t: pan and zoom, eased from `from` to `to`.
    static glm::vec3 CameraAt(const StoryPanel& panel, float t);
    // A panel's opacity at time t (0 outside its span).
    static float PanelAlpha(const StoryPanel& panel, float t);
    // A caption's opacity at time t (a short fade at both ends).
    static float CaptionAlpha(const StoryCaption& caption, float t);
    static constexpr float kCaptionFade = 0.4f;
};

}  // namespace hl
