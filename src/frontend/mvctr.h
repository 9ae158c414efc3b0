#pragma once
// The other intro controller, over the package-style interface of the video player: it reads the
// playback time, offers the skip button after 15 s of playback, and goes on to the menus when the
// player reports the end of the story or the player skips (pausing the video first).
#include "platform/engine/Component.h"
#include "platform/video/VideoEvent.h"

namespace hl {

class VideoPlayer;

class mvctr : public Component {  // NOLINT(readability-identifier-naming): the controller's own name
  public:
    static constexpr float kSkipAfter = 15.0f;

    VideoPlayer* mediaPlayer = nullptr;
    GameObject* btnSkip = nullptr;
    float tCurrentTime = 0.0f;  // seconds played

    void Skip();
    void OnVideoEvent(VideoEvent e);
    bool leaving() const { return leaving_; }

    void Start() override;
    void Update() override;
    void Load(const Fields& fields) override;

  private:
    bool leaving_ = false;
};

}  // namespace hl
