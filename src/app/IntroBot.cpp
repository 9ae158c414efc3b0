/*
 * Waits until the story offers its skip button, lets the think time pass, then invokes that
 * button's click event a single time.
 */
#include "app/IntroBot.h"

#include "frontend/StoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

void IntroBot::Update() {
    StoryManager* story = StoryManager::Instance;
    if (!enabled || pressed_ || !story || story->leaving() || !story->skipOffered()) return;
    waited_ += Time::deltaTime();
    if (waited_ < kThinkTime) return;
    auto* touch = story->btnSkip->GetComponent<UiTouchable>();
    // pressed_ is still false here, so a missing component means another try next frame.
    if (!touch) return;
    pressed_ = true;
    Log::Info("bot: skips the intro");
    touch->onClick.Invoke();
}

}  // namespace hl
