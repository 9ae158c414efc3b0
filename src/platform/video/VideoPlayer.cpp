/*
 * Runs a story clip as a small state machine and draws it. Prepare and Play only set the state and
 * flags; Update then reads the clip, waits for the music, advances time_ and sends the events.
 * Draw derives the whole picture from time_ and the clip, so it can be repeated for the same
 * moment without side effects. captionIndex_ links the two: UpdateCaption chooses it after a
 * change of time, and Draw uses it for the band. musicStarted_ records that this player started
 * the music, and calls that stop or pause the music check it first.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace hl {

namespace {
// Panels are rasterised once at this size and scaled on screen, so a zoom never re-rasterises them.
constexpr int kPanelRasterPixels = 1600;
// Seconds preparing waits at most for the clip's music to be made.
constexpr float kMusicWait = 3.0f;
// currentCaption returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoCaption;
}  // namespace

void VideoPlayer::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    fields.Get("clip", clipResource);
    fields.Get("playOnAwake", playOnAwake);
    fields.Get("prepareSeconds", prepareSeconds);
    fields.Get("captionY", captionY);
    fields.Get("bandHeight", bandHeight);
    fields.Get("overscan", overscan);
    // Below 1 a panel at zoom 1 would no longer cover the view, so the value is reported and
    // raised.
    if (overscan < 1.0f) {
        fields.Error("overscan", "must be at least 1");
        overscan = 1.0f;
    }
    if (GameObject* go = fields.GetObject("caption")) caption = go->GetComponent<TextMesh>();
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

// Acts only from Idle, so repeated calls do not restart the waiting time. The loading itself
// happens in Update.
void VideoPlayer::Prepare() {
    if (state_ != State::Idle) return;
    state_ = State::Preparing;
    preparing_ = 0.0f;
}

void VideoPlayer::Play() {
    switch (state_) {
        case State::Idle:
        case State::Preparing:
            // Update calls Play again once the clip is prepared. Prepare does nothing if preparing
            // is already under way.
            playWhenReady_ = true;
            Prepare();
            return;
        case State::Failed:
        case State::Playing:
            return;
        // Rewinds everything that belongs to one playback, then starts like a prepared clip.
        // Clearing firstFrameSent_ makes the replay send FirstFrameReady again.
        case State::Ended:
            time_ = 0.0;
            firstFrameSent_ = false;
            captionIndex_ = -1;
            if (musicStarted_ && AudioManger::HasInstance()) AudioManger::Instance().StopMusic();
            musicStarted_ = false;
            [[fallthrough]];
        case State::Prepared:
            state_ = State::Playing;
            StartMusic();
            return;
        case State::Paused:
            state_ = State::Playing;
            if (musicStarted_ && AudioManger::HasInstance()) AudioManger::Instance().UnPauseMusic();
            return;
    }
}

void VideoPlayer::Pause() {
    // A pause while preparing withdraws the pending start, but the preparing itself goes on to
    // Prepared.
    if (state_ == State::Preparing) playWhenReady_ = false;
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (musicStarted_ && AudioManger::HasInstance()) AudioManger::Instance().PauseMusic();
}

// Also true when the toolkit does not render music or does not know the item, since waiting would
// then bring nothing.
bool VideoPlayer::MusicReady() const {
    if (clip_.music.empty()) return true;
    AudioToolkit& toolkit = AudioManger::Instance().toolkit();
    return !toolkit.renders() || !toolkit.HasItem(clip_.music) || toolkit.IsRendered(clip_.music);
}

void VideoPlayer::StartMusic() {
    if (musicStarted_ || clip_.music.empty()) return;
    AudioManger::Instance().PlayMusic(clip_.music);
    musicStarted_ = true;
}

void VideoPlayer::LoadClip() {
    // Set before reading, so the clip is read once, whether or not it turns out playable.
    loaded_ = true;
    std::vector<std::string> problems;
    clip_ = StoryClip::Load(clipResource, problems);
    for (const std::string& p : problems)
        Log::Error("video: {}", p);
    if (!clip_.playable()) {
        Log::Error("video: the clip '{}' cannot be played; it is skipped", clipResource);
        state_ = State::Failed;
        playWhenReady_ = false;
        return;
    }
    Log::Info("video: '{}' ready: {} panels, {} captions, {:.1f} s", clipResource, clip_.panels.size(),
              clip_.captions.size(), clip_.duration);
}

void VideoPlayer::Update() {
    if (state_ == State::Preparing) {
        if (!loaded_) {
            LoadClip();
            return;  // reading the clip is this frame's work
        }
        // The same clock serves both waits: with prepareSeconds at 5 the music wait of 3 s has
        // already run out, and the clip starts without waiting further.
        preparing_ += Time::deltaTime();
        if (preparing_ + 1e-6f < prepareSeconds) return;
        // The music is made in the background; the story waits for it a while, so the two start together.
        if (!MusicReady() && preparing_ < kMusicWait) return;
        // The state changes before the event, so a listener that calls Play starts the clip at
        // once. The test after it then sees Playing and does not start it again.
        state_ = State::Prepared;
        videoEvent.Invoke(VideoEvent::ReadyToPlay);
        if (state_ == State::Prepared && playWhenReady_) {
            playWhenReady_ = false;
            Play();
        }
        return;
    }
    if (state_ != State::Playing || held_) return;
    if (!firstFrameSent_) {
        // The first frame is the one at time 0: it is up now, and time runs from the next frame on.
        firstFrameSent_ = true;
        UpdateCaption();
        videoEvent.Invoke(VideoEvent::FirstFrameReady);
        return;
    }
    // Time stops exactly at the duration, so a long frame cannot run past the end.
    time_ = std::min(time_ + static_cast<double>(Time::deltaTime()), static_cast<double>(clip_.duration));
    UpdateCaption();
    if (time_ >= clip_.duration - 1e-6) {
        // State and music are settled before the event goes out, so a listener may call Play there
        // to start over from 0.
        state_ = State::Ended;
        if (musicStarted_ && AudioManger::HasInstance()) AudioManger::Instance().StopMusic();
        musicStarted_ = false;
        videoEvent.Invoke(VideoEvent::FinishedPlaying);
    }
}

void VideoPlayer::OnDisable() {
    if (musicStarted_ && AudioManger::HasInstance()) AudioManger::Instance().StopMusic();
    musicStarted_ = false;
    // The player is left Paused at its current time, so the picture moves on only after another
    // Play.
    if (state_ == State::Playing) state_ = State::Paused;
}

// A repeated notice changes nothing. Music is touched only while Playing, so a clip the game
// paused itself stays silent when the window returns.
void VideoPlayer::OnApplicationPause(bool paused) {
    if (held_ == paused) return;
    held_ = paused;
    if (!musicStarted_ || !AudioManger::HasInstance() || state_ != State::Playing) return;
    if (paused) AudioManger::Instance().PauseMusic();
    else AudioManger::Instance().UnPauseMusic();
}

const std::string& VideoPlayer::currentCaption() const {
    if (captionIndex_ < 0) return kNoCaption;
    return clip_.captions[static_cast<size_t>(captionIndex_)].text;
}

// When captions overlap, the last match wins, which is the one that started later because the list
// is sorted by start. The index is stored even without a text object, since Draw needs it for the
// band.
void VideoPlayer::UpdateCaption() {
    const float t = time();
    int index = -1;
    for (size_t i = 0; i < clip_.captions.size(); ++i) {
        if (t >= clip_.captions[i].start && t <= clip_.captions[i].end) index = static_cast<int>(i);
    }
    captionIndex_ = index;
    if (!caption) return;
    // Assigning only on a change keeps the text's cached picture.
    if (caption->text != currentCaption()) caption->text = currentCaption();
    const float a = index < 0 ? 0.0f : StoryClip::CaptionAlpha(clip_.captions[static_cast<size_t>(index)], t);
    caption->color.a = a;
    caption->decoration.color.a = 0.9f * a;
}

void VideoPlayer::Draw(RenderContext& ctx) {
    if (!(state_ == State::Playing || state_ == State::Paused || state_ == State::Ended)) return;
    const glm::ivec2 out = ctx.outputSize();
    // Height comes from the orthographic camera, or a fixed 480 units otherwise; width follows the
    // output's aspect ratio.
    const float viewH = ctx.camera().orthographic ? ctx.camera().orthographicSize * 2.0f : 480.0f;
    const float viewW = viewH * static_cast<float>(out.x) / static_cast<float>(std::max(out.y, 1));
    const glm::mat4& model = transform()->localToWorldMatrix();
    const float t = time();
    static const std::array<glm::vec2, 4> kUvs = {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
    for (const StoryPanel& panel : clip_.panels) {
        const float alpha = StoryClip::PanelAlpha(panel, t);
        if (alpha <= 0.0f) continue;
        SpriteRef sprite(panel.sprite);
        glm::vec2 art = ctx.SpriteNativeSize(sprite);
        if (art.x <= 0.0f || art.y <= 0.0f) art = {1600.0f, 900.0f};
        const glm::vec3 cam = StoryClip::CameraAt(panel, t);
        // The larger ratio makes the art cover both directions. For a view of 800 x 480 and art of
        // 1600 x 900 it is max(0.5, 0.533) = 0.533; with an overscan of 1.08 and zoom 1 the panel
        // measures 921.6 x 518.4.
        const float cover = std::max(viewW / art.x, viewH / art.y) * overscan * cam.z;
        const glm::vec2 size = art * cover;
        // Slack is how far the art may shift before its edge enters the view: (921.6 - 800) / 2 =
        // 60.8 sideways in that example. A pan of 1 moves the art left by exactly that, so its
        // right edge meets the view's right edge.
        const glm::vec2 slack = glm::max((size - glm::vec2(viewW, viewH)) * 0.5f, glm::vec2(0.0f));
        const glm::vec2 centre = -glm::vec2(cam.x, cam.y) * slack;
        const glm::vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
        // The corners run in the same order as kUvs, starting at the lower left; changing one
        // without the other would twist the picture.
        const std::array<glm::vec3, 4> corners = {
            glm::vec3(model * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(model * glm::vec4(hi.x, lo.y, 0, 1)),
            glm::vec3(model * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(model * glm::vec4(lo.x, hi.y, 0, 1))};
        ctx.DrawQuad(corners, &sprite, kUvs, glm::vec4(1.0f, 1.0f, 1.0f, alpha), BlendMode::Alpha,
                     kPanelRasterPixels);
    }
    // Drawn after the panels so that it lies over them, with the caption's own fade.
    if (captionIndex_ >= 0) {
        const float a = StoryClip::CaptionAlpha(clip_.captions[static_cast<size_t>(captionIndex_)], t);
        // glm fills matrices column by column, so the last four numbers are the shift to captionY.
        const glm::mat4 band = model * glm::mat4(1.0f, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, 1.0f, 0, 0, captionY, 0, 1.0f);
        ctx.DrawShape(Shape::Rect, band, glm::vec2(viewW + 4.0f, bandHeight), glm::vec4(0.04f, 0.03f, 0.06f, 0.62f * a));
    }
}

}  // namespace hl
