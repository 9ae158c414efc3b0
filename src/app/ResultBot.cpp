/*
 * Once the score component on the same object reports settled, Update accumulates frame time and
 * then makes a single press. A tutorial step showing for this screen takes that press ahead of the
 * screen's own buttons.
 */
#include "app/ResultBot.h"

#include "app/HeroBot.h"
#include "core/GameEndingScoreControllor.h"
#include "frontend/UIGuideControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace hl {

void ResultBot::OnEnable() {
    waited_ = 0.0f;
    pressed_ = false;
}

void ResultBot::Update() {
    if (!HeroBot::enabled || pressed_) return;
    auto* result = gameObject()->GetComponent<GameEndingScoreControllor>();
    if (!result || !result->settled()) return;
    // Only settled frames count, so the star animation does not use up the wait.
    waited_ += Time::deltaTime();
    if (waited_ < kThinkTime) return;
    // Set before any handler runs, so there is one press until OnEnable rearms it.
    pressed_ = true;
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (guide && guide->IsShowing() &&
        (guide->GetGuideType() == UIGuideType::GameEndingScoreNextGuide ||
         guide->GetGuideType() == UIGuideType::GameEndingScoreCloseGuide)) {
        Log::Info("bot: follows the tutorial step {}", UIGuideTypeName(guide->GetGuideType()));
        guide->GuideButtonOnClick();
        return;
    }
    if (result->outcome() == GameEndingScoreControllor::Outcome::Won) {
        Log::Info("bot: next level");
        result->NextLevelOnClick();
    } else {
        Log::Info("bot: closes the result");
        result->CloseOnClick();
    }
}

}  // namespace hl
