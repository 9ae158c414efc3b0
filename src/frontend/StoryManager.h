#pragma once
// The intro scene's controller, over the engine-style interface of the video player: it prepares the
// story, plays it as soon as it is prepared and keeps it playing (a pause by the system resumes), offers
// the skip button 10 s after the scene started (at once for a player who has seen the intro before),
// and goes on to the menus when the story ends, 73 s after it started playing, or when the player
// skips (the button, Escape or the pad's B once the button is up). A story that cannot be played goes
// on to the menus at once.
#include "platform/engine/Component.h"

#include <functional>

namespace hl {

class VideoPlayer;

class StoryManager : public Component {
  public:
    static inline StoryManager* Instance = nullptr;
    static constexpr float kSkipDelay = 10.0f;
    static constexpr float kStoryLimit = 73.0f;

    // Set by the program from its settings: the player has been through the intro before.
    static inline bool introSeen = false;
    // Called once when the player leaves the intro, so the program can remember it.
    static inline std::function<void()> markIntroSeen;

    VideoPlayer* videoPlayer = nullptr;
    GameObject* btnSkip = nullptr;
    bool c = true;  // true until the playback has started

    void Skip();
    bool leaving() const { return leaving_; }
    bool skipOffered() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Load(const Fields& fields) override;

  private:
    Routine ShowSkipLater();
    Routine SkipLater();
    bool leaving_ = false;
};

}  // namespace hl
