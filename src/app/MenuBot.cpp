/*
 * Plays the menus one press at a time. Update holds back until the UI is built, the loading page
 * is gone and the think time has passed, then calls Press, which answers a tutorial step first and
 * otherwise chooses by the type of the front box. No plan is kept between presses: the challenge
 * level and the front box are read afresh each time, so the route to a level start emerges from
 * whichever screen is up. waited_ is the clock both methods share.
 */
#include "app/MenuBot.h"

#include "app/CampaignShopper.h"

#include "frontend/GlobalConst.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/LevelSelectControllor.h"
#include "frontend/LoadingPage.h"
#include "frontend/LockTipControllor.h"
#include "frontend/SignInControllor.h"
#include "frontend/SignInRewardControllor.h"
#include "frontend/StrengthControllor.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "frontend/WeaponDetailControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/PlayerData.h"

namespace hl {

// Starts the think time afresh, which also ends the long rest that Press sets when the map has no
// playable level.
void MenuBot::OnEnable() {
    waited_ = 0.0f;
}

void MenuBot::Update() {
    if (!enabled) return;
    UIManager* ui = UIManager::Instance;
    if (!ui || !ui->creationDone()) return;
    // The scene is the player's only once the loading page has handed it over.
    if (LoadingPage::Instance && LoadingPage::Instance->gameObject()->activeInHierarchy()) return;
    // Time counts only once the checks above pass, so a screen hidden behind the loading page uses
    // up none of the think time.
    waited_ += Time::deltaTime();
    if (waited_ < kThinkTime) return;
    // After a press the next one is a full think time away. On false the clock normally stays past
    // the limit, so Press runs again on the next frame.
    if (Press()) {
        waited_ = 0.0f;
        ++presses_;
    }
}

bool MenuBot::Press() {
    using T = UISceneModuleType;
    UIManager* ui = UIManager::Instance;
    PlayerData& save = PlayerData::Instance();
    const int challenge = save.GetCurrentChallengeLevel();
    // A tutorial step in front: the bot taps its copy, as a player would.
    if (UIGuideControllor* guide = UIGuideControllor::Instance; guide && guide->IsShowing()) {
        Log::Info("bot: follows the tutorial step {}", UIGuideTypeName(guide->GetGuideType()));
        // The guide takes this press instead of the LevelInfo case below, so the shopper gets here
        // the same Started call that precedes a normal start.
        if (guide->GetGuideType() == UIGuideType::LevelInfoGuide) CampaignShopper::Started();
        guide->GuideButtonOnClick();
        return true;
    }
    switch (ui->curBoxType) {
        case T::LevelInfo: {
            LevelInfoControllor* info = LevelInfoControllor::Instance;
            // While a start is under way nothing more is pressed, so the level is not started
            // twice.
            if (!info || info->starting()) return false;
            // A campaign run spends its coins and jewels before each start, one purchase per press.
            if (CampaignShopper::enabled && !CampaignShopper::Ready()) {
                // TakeReopen is asked only when Step returns false. Either way the press counts as
                // used, so the start button waits for a later press, once Ready holds.
                if (!CampaignShopper::Step(challenge) && CampaignShopper::TakeReopen()) {
                    Log::Info("bot: closes the information of level {} to see its new upgrades there", info->levelId);
                    info->CloseOnClick();
                }
                return true;
            }
            if (!info->playable()) {
                Log::Info("bot: level {} cannot be played; the campaign is over", info->levelId);
                info->CloseOnClick();
                waited_ = -1.0e9f;
                return true;
            }
            // Only the challenge level is started. With challenge 5 and the information of level 3
            // open, the box is closed, and a later press on the map picks level 5.
            if (info->levelId != challenge) {
                Log::Info("bot: closes the information of level {}", info->levelId);
                info->CloseOnClick();
                return true;
            }
            Log::Info("bot: starts level {}", challenge);
            CampaignShopper::Started();
            info->StartOnClick();
            return true;
        }
        case T::Strength: {
            StrengthControllor* strength = StrengthControllor::Instance;
            if (!strength) return false;
            if (CampaignShopper::enabled) {
                // The campaign is played without buying anything: out of stamina, the bot waits for its clock.
                Log::Info("bot: no stamina; waits for the stamina clock");
                strength->CloseOnClick();
                waited_ = -60.0f;
                return true;
            }
            // The stamina count before and after tells whether the purchase went through: 2 rising
            // to 7 is a success, 2 staying 2 is not.
            const int before = save.GetItemNum(PlayerData::ItemType::Strength);
            strength->BuyOnClick();
            strength->ConfirmOnClick();
            if (save.GetItemNum(PlayerData::ItemType::Strength) > before) {
                Log::Info("bot: bought stamina");
                // The purchase may already have brought another box to the front, so the screen is
                // closed only if it is still there.
                if (ui->curBoxType == T::Strength) strength->CloseOnClick();
            } else {
                Log::Info("bot: no stamina and no jewels for it; waits");
                strength->CloseOnClick();
                waited_ = -60.0f;  // a minute for the stamina clock
            }
            return true;
        }
        case T::SignIn: {
            // Today's sign-in first: claim it, or close the calendar when it is done.
            SignInControllor* signIn = SignInControllor::Instance;
            if (!signIn) return false;
            // Claiming and closing are separate presses: once the flag is set, a later visit to
            // this case closes the calendar.
            if (GlobalConst::IsSignIn) {
                Log::Info("bot: closes the sign-in calendar");
                signIn->CloseOnClick();
            } else {
                Log::Info("bot: signs in for day {}", signIn->state.NextCount());
                signIn->SignInOnClick();
            }
            return true;
        }
        case T::SignInReward:
            if (!SignInRewardControllor::Instance) return false;
            Log::Info("bot: takes the sign-in reward");
            SignInRewardControllor::Instance->GetOnClick();
            return true;
        case T::WeaponDetail:
            // The tutorial leaves the bot on the weapon screen: back to the hub.
            if (!WeaponDetailControl::Instance) return false;
            Log::Info("bot: leaves the weapon screen");
            WeaponDetailControl::Instance->BackOnClick();
            return true;
        case T::LockTip:
            if (!LockTipControllor::Instance) return false;
            LockTipControllor::Instance->CloseOnClick();
            return true;
        case T::LevelSelect: {
            LevelSelectControllor* map = LevelSelectControllor::Instance;
            LevelSelectItem* item = map ? map->Item(challenge) : nullptr;
            if (!item || item->lockFlag) {
                Log::Info("bot: level {} cannot be played; the campaign is over", challenge);
                // Returning false keeps this value in the clock. Floats near 1e9 are 64 apart, so
                // adding a frame's time changes nothing and the bot rests until OnEnable.
                waited_ = -1.0e9f;
                return false;
            }
            Log::Info("bot: presses level {} on the map", challenge);
            item->LevelOnClick();
            return true;
        }
        default:
            // Without a map module yet, the bot tries again next frame.
            if (!ui->Module(T::LevelSelect)) return false;
            Log::Info("bot: opens the level map");
            ui->ShowModule(T::LevelSelect);
            return true;
    }
}

}  // namespace hl
