/*
 * Answers the revive offer for the bot after a short look: it takes the tutorial's or a free
 * revive and closes the offer otherwise.
 */
#include "app/RebornBot.h"

#include "app/HeroBot.h"
#include "core/GameRebornControllor.h"
#include "frontend/UIGuideControllor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace hl {

void RebornBot::Update() {
    GameRebornControllor* offer = GameRebornControllor::Instance;
    if (!HeroBot::enabled || !offer || !offer->waitingForChoice()) {
        looked_ = 0.0f;
        return;
    }
    // Unscaled time keeps this wait running even when the game's time scale is zero.
    looked_ += Time::unscaledDeltaTime();
    if (looked_ < kThinkSeconds) return;
    // An offer still open after the press gets another full wait.
    looked_ = 0.0f;
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (guide && guide->IsShowing() && guide->GetGuideType() == UIGuideType::GameRebornGuide) {
        Log::Info("bot: takes the tutorial's revive");
        guide->GuideButtonOnClick();
        return;
    }
    if (offer->bIsFreeReborn) {
        Log::Info("bot: takes the free revive");
        offer->RebornOnClick();
    } else {
        Log::Info("bot: closes the revive offer");
        offer->CloseOnClick();
    }
}

}  // namespace hl
