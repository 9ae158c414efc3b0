#pragma once
// Our video player: it plays a story clip (StoryClip) in the UI canvas, its panels covering the view
// whatever the window's shape, with the clip's camera moves, cross-fades, captions over a dark band and
// the clip's music. It offers two ways to drive it:
//  - engine style: Prepare, isPrepared, Play, isPlaying (and Pause);
//  - package style: GetCurrentTimeMs, Pause and the three events of `videoEvent` (ready to play, first
//    frame ready, finished playing); with playOnAwake it prepares and starts by itself.
// Preparing takes at least a frame (the clip is read then), `prepareSeconds` more, and waits a few
// seconds at most for the clip's music to be made. A clip that
// cannot load at all makes the player `failed()`; its problems are logged with file and place, and a
// panel that cannot be shown is left out of an otherwise good clip. The playback runs on game time.
#include "platform/engine/Event.h"
#include "platform/render/RenderComponent.h"
#include "platform/video/StoryClip.h"
#include "platform/video/VideoEvent.h"

#include <string>

namespace hl {

class TextMesh;

class VideoPlayer : public RenderComponent {
  public:
    std::string clipResource = StoryClip::kResource;
    bool playOnAwake = false;
    float prepareSeconds = 0.0f;  // extra time preparing takes (a slow device, tests)
    TextMesh* caption = nullptr;  // shows the captions; the player draws the band behind it
    float captionY = -185.0f;     // canvas units: where the band and the caption sit
    float bandHeight = 64.0f;
    float overscan = 1.08f;  // how much larger than the view a panel is drawn, room for the pans

    Event<VideoEvent> videoEvent;

    // Engine style.
    void Prepare();
    bool isPrepared() const { return state_ == State::Prepared || state_ == State::Playing || state_ == State::Paused || state_ == State::Ended; }
    // Starts (or resumes) the playback; from the end it starts again from the beginning. Before the clip
    // is prepared it prepares it and starts as soon as it is.
    void Play();
    bool isPlaying() const { return state_ == State::Playing; }
    void Pause();
    // Package style.
    double GetCurrentTimeMs() const { return time_ * 1000.0; }

    float time() const { return static_cast<float>(time_); }
    float duration() const { return clip_.duration; }
    bool finished() const { return state_ == State::Ended; }
    bool failed() const { return state_ == State::Failed; }
    const StoryClip& clip() const { return clip_; }
    // The caption shown at the current time ("" for none).
    const std::string& currentCaption() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    // The window in the background holds the picture and the music where they are.
    void OnApplicationPause(bool paused) override;
    void Draw(RenderContext& ctx) override;
    void Load(const Fields& fields) override;

  private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Ended, Failed };
    void LoadClip();
    void StartMusic();
    bool MusicReady() const;
    void UpdateCaption();

    State state_ = State::Idle;
    StoryClip clip_;
    bool loaded_ = false;
    bool playWhenReady_ = false;
    bool firstFrameSent_ = false;
    bool musicStarted_ = false;
    bool held_ = false;  // the application is in the background
    float preparing_ = 0.0f;
    double time_ = 0.0;
    int captionIndex_ = -1;
};

}  // namespace hl
