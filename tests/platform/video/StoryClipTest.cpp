/*
 * Tests the story clip as data and as timing, without a player. Parse turns JSON text into panels
 * and captions and appends readable problems to a list. The static functions PanelAlpha, CameraAt
 * and CaptionAlpha then answer what to show at a given time from an entry and that time alone, so
 * the tests can sample moments in any order. The last test runs the shipped clip through the same
 * functions.
 */
#include "platform/video/StoryClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Puts one problem on each line for failure messages, and lets a test search the whole list at
// once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Two panels the shipped art has, and one caption.
constexpr const char* kGood = R"({"panels": [
  {"sprite": "story_01_city", "start": 0, "end": 5},
  {"sprite": "story_02_fog", "start": 4, "end": 9, "from": [0, 0, 1], "to": [0.5, -0.5, 1.2]}],
  "captions": [{"text": "城", "start": 1, "end": 3}]})";

// A broken entry costs that entry and not the clip: the sound ones stay and the clip remains
// playable. The message must say where the fault is, for example panels[1] and the key "end",
// since whoever edits the JSON has nothing else to go by.
TEST(StoryClip, ProblemsNameTheFileEntryAndKeyAndOnlyTheBrokenEntryIsDropped) {
    struct Case {
        const char* what;
        std::string json;
        // Matched as a substring, so rows may leave out the file name at the front.
        const char* message;  // part of the one problem reported
        size_t panels;        // panels kept
        size_t captions;
    };
    // Puts a sound panel in front of the one under test. The fault therefore lies at index 1, and
    // one panel should be left over, which shows that the parser carries on past a bad entry.
    auto panels = [](const std::string& second) {
        return R"({"panels": [{"sprite": "story_01_city", "start": 0, "end": 5}, )" + second + "]}";
    };
    const std::vector<Case> cases = {
        {"missing art", panels(R"({"sprite": "no_such_panel", "start": 5, "end": 9})"),
         "clip.json: panels[1] \"sprite\": no art Sprites/no_such_panel.svg", 1, 0},
        {"a path for a sprite", panels(R"({"sprite": "../Data/ModelData", "start": 5, "end": 9})"),
         "panels[1] \"sprite\": a sprite name, not a path", 1, 0},
        {"unknown key", panels(R"({"sprite": "story_02_fog", "start": 5, "end": 9, "zoom": 2})"),
         "panels[1] \"zoom\": not a key of this entry", 1, 0},
        {"start not a number", panels(R"({"sprite": "story_02_fog", "start": "soon", "end": 9})"),
         "panels[1] \"start\": not a number of seconds", 1, 0},
        {"negative end", panels(R"({"sprite": "story_02_fog", "start": 5, "end": -1})"),
         "panels[1] \"end\": not a number of seconds", 1, 0},
        {"end before start", panels(R"({"sprite": "story_02_fog", "start": 5, "end": 5})"),
         "panels[1] \"end\": not after \"start\"", 1, 0},
        {"missing end", panels(R"({"sprite": "story_02_fog", "start": 5})"), "panels[1] \"end\": missing", 1, 0},
        {"zoom below cover", panels(R"({"sprite": "story_02_fog", "start": 5, "end": 9, "to": [0, 0, 0.5]})"),
         "panels[1] \"to\": not [pan x, pan y, zoom]", 1, 0},
        {"pan off the art", panels(R"({"sprite": "story_02_fog", "start": 5, "end": 9, "from": [2, 0, 1]})"),
         "panels[1] \"from\": not [pan x, pan y, zoom]", 1, 0},
        {"caption without text",
         R"({"panels": [{"sprite": "story_01_city", "start": 0, "end": 5}], "captions": [{"start": 1, "end": 2}]})",
         "captions[0] \"text\": missing", 1, 0},
        {"panel not an object", panels("7"), "panels[1]: not an object", 1, 0},
        {"empty timeline", R"({"panels": []})", "\"panels\": the timeline has no panels", 0, 0},
        {"no timeline", R"({"captions": []})", "\"panels\": the timeline has no panels", 0, 0},
        {"not JSON", "{\"panels\": [", "clip.json: not a JSON object", 0, 0},
        {"unknown clip key", R"({"panels": [{"sprite": "story_01_city", "start": 0, "end": 5}], "loop": true})",
         "\"loop\": not a key of a clip", 1, 0},
        {"bad duration", R"({"panels": [{"sprite": "story_01_city", "start": 0, "end": 5}], "duration": 0})",
         "\"duration\": not a number of seconds above 0", 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        StoryClip clip = StoryClip::Parse(c.json, "clip.json", problems);
        // Exactly one problem per row: a dropped entry must not set off further complaints, such
        // as a second message about the same key. It is an assert because the next line reads
        // problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.what << "\n" << Joined(problems);
        EXPECT_NE(problems[0].find(c.message), std::string::npos) << c.what << "\n" << problems[0];
        EXPECT_EQ(clip.panels.size(), c.panels) << c.what;
        EXPECT_EQ(clip.captions.size(), c.captions) << c.what;
        // Playable depends on having a panel; an unknown clip key or a bad duration is reported
        // but does not stop playback.
        EXPECT_EQ(clip.playable(), c.panels > 0) << c.what;
    }
    // Every panel broken: nothing to play, and said so.
    std::vector<std::string> problems;
    StoryClip none = StoryClip::Parse(R"({"panels": [{"sprite": "nope", "start": 0, "end": 1}]})", "c", problems);
    EXPECT_FALSE(none.playable());
    // Searched in the joined text because the position of this message among the problems does not
    // matter.
    EXPECT_NE(Joined(problems).find("none of the panels can be shown"), std::string::npos) << Joined(problems);
}

// Samples the fades around the overlap, where the first panel runs from 0 to 5 s and the second
// from 4 to 9 s. If both panels faded at once, half over half would cover just 1 - 0.5 * 0.5 =
// 0.75 of the dark behind them, hence the demand that the lower one stays at 1.
TEST(StoryClip, PanelsCrossFadeAndTheCameraEasesFromStartToEnd) {
    std::vector<std::string> problems;
    StoryClip clip = StoryClip::Parse(kGood, "clip.json", problems);
    ASSERT_TRUE(problems.empty()) << Joined(problems);
    ASSERT_EQ(clip.panels.size(), 2u);
    EXPECT_FLOAT_EQ(clip.duration, 9.0f);  // the last panel's end
    const StoryPanel& first = clip.panels[0];
    const StoryPanel& second = clip.panels[1];
    struct At {
        // Time in seconds, then the alpha expected of either panel at that time.
        float t, first, second;
    };
    // The first fades in from the dark, stays opaque under the second while it fades in (no dip in
    // brightness), and the second fades out to the dark at the end.
    for (const At& a : {At{0.0f, 0.0f, 0.0f}, At{0.5f, 0.5f, 0.0f}, At{4.5f, 1.0f, 0.5f}, At{5.0f, 1.0f, 1.0f},
                        At{8.5f, 0.0f, 0.5f}, At{9.0f, 0.0f, 0.0f}}) {
        EXPECT_NEAR(StoryClip::PanelAlpha(first, a.t), a.first, 1e-5f) << a.t;
        EXPECT_NEAR(StoryClip::PanelAlpha(second, a.t), a.second, 1e-5f) << a.t;
    }
    // The move spans the panel's own 4 to 9 s, including the overlap, and its two ends must be met
    // exactly.
    EXPECT_EQ(StoryClip::CameraAt(second, 4.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(StoryClip::CameraAt(second, 9.0f), glm::vec3(0.5f, -0.5f, 1.2f));
    const glm::vec3 mid = StoryClip::CameraAt(second, 6.5f);
    // Half way in time is also half way in zoom, (1 + 1.2) / 2 = 1.1, so the ease has to be
    // symmetric about the middle.
    EXPECT_NEAR(mid.z, 1.1f, 1e-5f);
    EXPECT_NEAR(StoryClip::CaptionAlpha(clip.captions[0], 2.0f), 1.0f, 1e-5f);
    // The caption runs from 1 to 3 s and is half faded in 0.2 s after its start.
    EXPECT_NEAR(StoryClip::CaptionAlpha(clip.captions[0], 1.2f), 0.5f, 1e-5f);
    // After its end the alpha has to be exactly 0, not merely small.
    EXPECT_EQ(StoryClip::CaptionAlpha(clip.captions[0], 3.5f), 0.0f);
}

// Guards the content itself: an edit to the clip that names missing art, drops the music or leaves
// a gap between panels fails here.
TEST(StoryClip, TheShippedStoryIsWholeAndLastsAboutAMinute) {
    std::vector<std::string> problems;
    StoryClip clip = StoryClip::Load(StoryClip::kResource, problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_GE(clip.panels.size(), 8u);
    EXPECT_LE(clip.panels.size(), 12u);
    EXPECT_GE(clip.duration, 50.0f);
    EXPECT_LT(clip.duration, 73.0f);  // the intro never cuts it short
    EXPECT_FALSE(clip.music.empty());
    // Something is on screen at every moment between the first fade-in and the last fade-out.
    for (float t = 1.0f; t < clip.duration - 1.5f; t += 0.25f) {
        float shown = 0.0f;
        // Takes the strongest panel instead of adding them up, so two half-faded panels do not
        // count as a full picture. The incoming panel must overlap the outgoing one for its whole
        // fade.
        for (const StoryPanel& p : clip.panels) shown = std::max(shown, StoryClip::PanelAlpha(p, t));
        EXPECT_GT(shown, 0.99f) << t;
    }
}

}  // namespace
}  // namespace hl
