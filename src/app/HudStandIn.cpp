/*
 * Turns changes in the run's state into actions on the hero, the enemies and the camera. Start
 * hooks the handlers to the events of GameData and the section manager, and OnDestroy unhooks
 * them. Health, bullet and pause changes are dealt with at once, while the violent state and the
 * boss approach run on as routines timed by RunClock. The boss approach passes from ShowBossComing
 * to BossComing, which sets fixedUpdateFlag; FixedUpdate then waits for the boss to be near and
 * hands over to BossText, ResumeGame and BossWalkAgain.
 */
#include "app/HudStandIn.h"

#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "core/RunClock.h"
#include "core/PlayerController.h"
#include "data/BossDescData.h"
#include "data/ModelData.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "streaming/CreateSectionManager.h"

#include <cmath>

namespace hl {

namespace {

// Both kinds of warning wait this long; a boss warning waits 2 more, so the approach begins 5
// seconds after the warning.
constexpr float kBossComingShowTime = 3.0f;
constexpr float kBossNearDistance = 16.0f;
constexpr int kFirstViolentWeapon = 700;
constexpr int kLastViolentWeapon = 799;

}  // namespace

void HudStandIn::Awake() { instance_ = this; }

// GameData has to exist by now: without it nothing is hooked up and subscribed_ stays false. The
// section manager is optional, and without one no boss warning arrives.
void HudStandIn::Start() {
    GameData* data = GameData::Instance();
    if (!data) {
        Log::Error("HudStandIn: the game scene has no GameData");
        return;
    }
    data->HpChangeEvent.Add(this, &HudStandIn::UpdateHP);
    data->MpChangeEvent.Add(this, &HudStandIn::UpdateMP);
    data->BulletCountChangeEvent.Add(this, &HudStandIn::UpdateBulletCount);
    data->IsPauseChangeEvent.Add(this, &HudStandIn::ChangePauseState);
    if (CreateSectionManager* sections = CreateSectionManager::Instance())
        sections->HudShowBossComing.Add(this, &HudStandIn::ShowBossComing);
    subscribed_ = true;
}

void HudStandIn::OnDestroy() {
    Unsubscribe();
    if (instance_ == this) instance_ = nullptr;
}

// The flag is cleared first, so a second call does nothing. Both singletons are looked up again
// because either may be gone by the time the scene is torn down.
void HudStandIn::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GameData* data = GameData::Instance()) {
        data->HpChangeEvent.Remove(this, &HudStandIn::UpdateHP);
        data->MpChangeEvent.Remove(this, &HudStandIn::UpdateMP);
        data->BulletCountChangeEvent.Remove(this, &HudStandIn::UpdateBulletCount);
        data->IsPauseChangeEvent.Remove(this, &HudStandIn::ChangePauseState);
    }
    if (CreateSectionManager* sections = CreateSectionManager::Instance())
        sections->HudShowBossComing.Remove(this, &HudStandIn::ShowBossComing);
}

void HudStandIn::UpdateHP(float value) {
    if (value > 0.0f) return;
    if (GameController* game = GameController::Instance()) game->NoHP();
}

// Runs on every energy change, so the checks keep a full bar from starting the state twice or on a
// dead hero. With maxMp at 100, a value of 99.5 is ignored and 100 starts it.
void HudStandIn::UpdateMP(float value) {
    GameData* data = GameData::Instance();
    if (!data || data->isViolentState || value < data->maxMp) return;
    PlayerController* hero = PlayerController::Instance();
    if (!hero || hero->isDead) return;
    if (AudioManger::HasInstance()) {
        const std::string sound = ModelData::Instance().GetZorvanShowSound(data->selectedModelId);
        if (!sound.empty()) AudioManger::Instance().PlaySoundByName(sound);
    }
    hero->StartViolentState();
    // Any earlier countdown is stopped first, since it would otherwise cut the new violent state
    // short.
    StopRoutine(violent_);
    violent_ = StartRoutine(ViolentCountdown());
}

Routine HudStandIn::ViolentCountdown() {
    GameData* data = GameData::Instance();
    co_await RunClock::Wait(data ? data->violentTime : 0.0f);
    // The id is dropped before the state ends because this routine is finishing by itself and must
    // not be stopped through it later.
    violent_ = 0;
    EndViolentState();
}

// Ends the state ahead of time. The countdown goes first, or it would fire later and empty the
// energy bar again.
void HudStandIn::StopViolentState() {
    StopRoutine(violent_);
    violent_ = 0;
    EndViolentState();
}

void HudStandIn::EndViolentState() {
    if (PlayerController* hero = PlayerController::Instance()) hero->StopViolentState();
    // Energy falls back to 0, so the bar has to fill from the start before the next violent state.
    if (GameData* data = GameData::Instance()) data->curMp(0.0f);
}

// Acts only at 0 bullets or below, and not while bullets are unlimited. With gun 305 in hand the
// hero switches; with 150 or 700 nothing happens.
void HudStandIn::UpdateBulletCount(int value) {
    GameData* data = GameData::Instance();
    if (!data || value > 0 || data->isForeverNoLimitBullet) return;
    const int inHand = data->curUseWeaponId;
    // Pistols never run dry and the violent gun is the run's, not the player's.
    if ((inHand >= 100 && inHand <= 199) || (inHand >= kFirstViolentWeapon && inHand <= kLastViolentWeapon))
        return;
    if (PlayerController* hero = PlayerController::Instance()) hero->ChangeUseWeapon(-1);
}

void HudStandIn::ChangePauseState(bool state) {
    if (PlayerController* hero = PlayerController::Instance()) {
        if (state)
            hero->PauseGame();
        else
            hero->ResumeGame();
    }
    // Outside the hero check, so the enemies are paused and resumed even when there is no hero.
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->SetZombiePause(state);
}

void HudStandIn::ShowBossComing(std::string tipType) {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Warning);
    // A new warning replaces one still running, so two approaches never overlap. A tip other than
    // "BossComing" plays the sound and waits, but changes nothing in the run.
    StopRoutine(bossComing_);
    bossComing_ = StartRoutine(BossComing(tipType == "BossComing"));
}

Routine HudStandIn::BossComing(bool isBoss) {
    co_await RunClock::Wait(kBossComingShowTime);
    if (!isBoss) co_return;
    co_await RunClock::Wait(2.0f);
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        // Spawning is switched off along with the clear-out, so that no new enemies take the place
        // of those removed.
        sections->stopCreateZombie = true;
        sections->RecycleAllZombieWithoutBoss();
    }
    PlayerController* hero = PlayerController::Instance();
    if (hero) {
        // Both walk buttons are let go so that the hero does not keep walking on an earlier press.
        hero->SetLeftButtonPressState(false);
        hero->SetRightButtonPressState(false);
    }
    // From here FixedUpdate looks for the boss at each step.
    fixedUpdateFlag = true;
    if (GameData* data = GameData::Instance(); data && data->isViolentState) StopViolentState();
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(14.0f);
    // A hero facing left is turned by a tap of the right button lasting 0.1 seconds.
    if (hero && hero->curFaceDirection == FaceDirection::Left) {
        hero->SetRightButtonPressState(true);
        co_await RunClock::Wait(0.1f);
        hero->SetRightButtonPressState(false);
    }
}

// Keeps checking until the boss exists, is active and is near; until then the flag stays set. Only
// the horizontal distance counts, on either side: with the hero at x 40, a boss at 55 is stopped
// and one at 57 is not yet.
void HudStandIn::FixedUpdate() {
    GameData* data = GameData::Instance();
    if (!fixedUpdateFlag || !data || data->isPause) return;
    CreateSectionManager* sections = CreateSectionManager::Instance();
    Transform* hero = HeroLocator::Get();
    GameObject* bossObject = sections ? sections->GetBossTran() : nullptr;
    ZombieObs* boss = bossObject ? bossObject->GetComponent<ZombieObs>() : nullptr;
    if (!boss || !boss->isActive || !hero) return;
    const float dx = bossObject->transform()->position().x - hero->position().x;
    if (std::fabs(dx) > kBossNearDistance) return;
    boss->SetZombieIdle();
    boss->isCanBeAttacke = true;
    // Cleared before the text starts, so the boss is stopped and its text shown once per approach.
    fixedUpdateFlag = false;
    StartRoutine(BossText(boss));
}

// The boss stands for 3.5 seconds here and 1 more in BossWalkAgain, so it walks 4.5 seconds after
// it was stopped.
Routine HudStandIn::BossText(ZombieObs* boss) {
    co_await RunClock::Wait(0.5f);
    Log::Info("HUD boss text: {}", BossDescData::Instance().GetDescStr(static_cast<int>(boss->zombieType)));
    co_await RunClock::Wait(3.0f);
    ResumeGame();
}

void HudStandIn::ResumeGame() {
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(15.0f);
    CreateSectionManager* sections = CreateSectionManager::Instance();
    // The boss is looked up afresh, as this can also be called from outside the routine. With no
    // boss only the camera changes.
    GameObject* bossObject = sections ? sections->GetBossTran() : nullptr;
    if (ZombieObs* boss = bossObject ? bossObject->GetComponent<ZombieObs>() : nullptr)
        StartRoutine(BossWalkAgain(boss));
}

Routine HudStandIn::BossWalkAgain(ZombieObs* boss) {
    co_await RunClock::Wait(1.0f);
    // The boss may have stopped being active during the wait, and then it must not be set walking.
    if (boss->isActive) boss->SetZombieWalk();
}

}  // namespace hl
