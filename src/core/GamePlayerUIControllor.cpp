/*
 * Connects a run to its on-screen controls: values from GameData go to labels and bars, touches go
 * to the hero, and items, the transformation and the boss entrance run as coroutines. Awake finds
 * the parts and wires the buttons; Init then fills them and subscribes to the change events that
 * drive later updates. Each timed state keeps a routine handle (0 when none runs), the time left
 * and the last second shown, and has one End method that undoes it. The boss entrance passes from
 * warning to approach, text and return of the controls.
 */
#include "core/GamePlayerUIControllor.h"

#include "combat/DropItemManage.h"
#include "combat/FlyBombManager.h"
#include "combat/WeaponData.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/DialogBox.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "core/MissionBox.h"
#include "core/PlayerController.h"
#include "core/PlayerParticleControllor.h"
#include "core/PlayerSkillItemData.h"
#include "core/RunClock.h"
#include "data/BossDescData.h"
#include "frontend/UIGuideControllor.h"
#include "data/ModelData.h"
#include "frontend/GameUIManager.h"
#include "frontend/PublicSceneObject.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/AchievementCheckManager.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hl {

namespace {

// Ids 700 to 799, both ends included, are the guns of the transformation: they show no bullet
// count, and their icon is kept off the buy button.
constexpr int kFirstViolentWeapon = 700;
constexpr int kLastViolentWeapon = 799;
// The layer the UI camera has to answer before SlideBetweenDirections tests any finger against the
// direction buttons.
constexpr int kUiLayer = 5;
// Below a microsecond left counts as done (frame times do not add up exactly in floats).
constexpr float kTolerance = 1e-6f;

// Ids 100 to 199, both ends included. BuyBullet also reads a pistol in hand as the sign that the
// bullets are meant for the other gun.
bool IsPistol(int id) {
    return id >= 100 && id <= 199;
}
bool IsViolentWeapon(int id) {
    return id >= kFirstViolentWeapon && id <= kLastViolentWeapon;
}

void PlayClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
}

// A missing hero or GameData counts as dead, so a false result also promises that both exist.
bool HeroDeadOrWon() {
    PlayerController* hero = PlayerController::Instance();
    GameData* data = GameData::Instance();
    return !hero || hero->isDead || !data || data->IsWin;
}

// Accepts null, so a part the template lacks is skipped, and makes no SetActive call when the
// object already has the wanted state.
void SetActiveIfChanged(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Looked up anew on every call; null when there is no section manager, no boss object, or no
// ZombieObs on it.
ZombieObs* Boss() {
    CreateSectionManager* sections = CreateSectionManager::Instance();
    GameObject* bossObject = sections ? sections->GetBossTran() : nullptr;
    return bossObject ? bossObject->GetComponent<ZombieObs>() : nullptr;
}

// The four analytics parameters of a purchase in a run.
void SendBuyEvent(CollectInfoEvent::EventType type) {
    PlayerData& save = PlayerData::Instance();
    // The list alternates a parameter's name and its value; with level 3 selected the last value
    // is "Level_3".
    CollectInfoEvent::SendEvent(type, {"关卡模式", save.GetGameMode(), "选择关卡",
                                       "Level_" + std::to_string(save.GetSelectedLevel())});
}

}  // namespace

// ---- counters ----

void GamePlayerUIControllor::SetLabelNumber(UiLabel* label, int value) {
    if (!label) return;
    // A 32-bit int takes at most 11 characters, sign included, so 16 are enough. to_chars writes
    // no terminating zero, which is why the text's length is taken from the end pointer.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return;
    const std::string_view text(buf, static_cast<size_t>(end - buf));
    // Short numbers fit the string's own buffer: assigning allocates nothing.
    if (label->text != text) label->text.assign(text);
}

// Counts from the number on screen, not from the previous target, so a change in mid-count causes
// no jump. If the label has reached 150 on its way from 100 to 200 and the target becomes 250, it
// goes on from 150 to 250 with the full time again.
void GamePlayerUIControllor::Counter::Start(int target) {
    from = shown ? *shown : 0;
    to = target;
    elapsed = 0.0f;
    running = from != to;
    if (!running && shown) SetLabelNumber(label, *shown);
}

void GamePlayerUIControllor::Counter::Step(float dt) {
    if (!running || !shown) return;
    elapsed += dt;
    const float t = std::min(1.0f, elapsed / kCountUpTime);
    // Straight-line interpolation, rounded to the nearest whole number: from 100 to 200 with t at
    // 0.5 gives 150. Since t is capped at 1, the last step gives the target itself, however long
    // the frame was.
    const int value = from + static_cast<int>(std::lround(static_cast<double>(to - from) * t));
    if (value != *shown) {
        *shown = value;
        SetLabelNumber(label, value);
    }
    // Tested after the write above, so the final number is on the label before the counter stops.
    if (t >= 1.0f) running = false;
}

// Fractions outside 0 to 1 are pulled back in. The transformation's countdown needs this, as its
// last frame can take the time left below zero.
void GamePlayerUIControllor::SetFill(UiSprite* sprite, float fraction) {
    if (!sprite) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    sprite->fillAmount = fraction;
    // An empty bar shows nothing at all, not a sliver of its rounded end.
    sprite->SetEnabled(fraction > 0.0f);
}

// Rounds up, so a started second still shows: 2.3 s reads 3, and 0 appears only when the time is
// used up. The tolerance keeps a float just above 2 from reading 3. The caller keeps shownSeconds
// and sets it to -1 before a new countdown; no shown value is negative, so the first call then
// writes the label.
void GamePlayerUIControllor::SetCountdownText(UiLabel* label, float seconds, int& shownSeconds) {
    if (!label) return;
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds - kTolerance)));
    if (whole == shownSeconds) return;
    shownSeconds = whole;
    SetLabelNumber(label, whole);
}

// ---- life cycle ----

void GamePlayerUIControllor::Awake() {
    instance_ = this;
    FindParts();
}

// The instance pointer is cleared only if it still names this object, so destroying an old HUD
// does not unset a newer one. The events were handed this object, so they have to let go of it
// first.
void GamePlayerUIControllor::OnDestroy() {
    Unsubscribe();
    if (instance_ == this) instance_ = nullptr;
}

// An object the template lacks is logged and its member stays null, so code that uses these
// members has to test them. An object that exists without the wanted component also gives null,
// but the lookup helpers log nothing for that.
void GamePlayerUIControllor::FindParts() {
    GameObject* root = gameObject();
    auto go = [root](const char* name) {
        GameObject* found = root->FindDeep(name);
        if (!found) Log::Error("HUD template 'GamePlayerUI': no object '{}'", name);
        return found;
    };
    auto sprite = [&](const char* name) -> UiSprite* {
        GameObject* g = go(name);
        return g ? g->GetComponent<UiSprite>() : nullptr;
    };
    auto label = [&](const char* name) -> UiLabel* {
        GameObject* g = go(name);
        return g ? g->GetComponent<UiLabel>() : nullptr;
    };
    auto touch = [&](const char* name) -> UiTouchable* {
        GameObject* g = go(name);
        return g ? g->GetComponent<UiTouchable>() : nullptr;
    };
    auto item = [&](const char* name) -> PlayerSkillItemData* {
        GameObject* g = go(name);
        return g ? g->GetComponent<PlayerSkillItemData>() : nullptr;
    };
    IconSprite = sprite("IconSprite");
    coinText = label("coinText");
    scoreText = label("scoreText");
    bulletCountText = label("bulletCountText");
    buyBulletCostText = label("buyBulletCostText");
    weaponImage = sprite("weaponImage");
    weaponSprite = sprite("weaponSprite");
    bulletSprite = sprite("bulletSprite");
    noLimitImage = go("noLimitImage");
    hpProgress = sprite("hpProgress");
    mpProgress = sprite("mpProgress");
    buyBulletButtonGO = go("BuyBulletButton");
    buyBulletPS = go("buyBulletPS");
    goGetInjuredEffect = go("GetInjuredEffect");
    imageGetInjuredEffectTop = sprite("GetInjuredEffectTop");
    imageGetInjuredEffectBottom = sprite("GetInjuredEffectBottom");
    ArrowSprite = go("ArrowSprite");
    missionBox = go("MissionBox");
    protectShieldItemData = item("ProtectShieldButton");
    flyBombItemData = item("FlyBombButton");
    bulletTimeItemData = item("BulletTimeButton");
    protectShieldMask = sprite("protectShieldMask");
    bulletTimeMask = sprite("bulletTimeMask");
    protectShieldTimeText = label("protectShieldTimeText");
    bulletTimeTimeText = label("bulletTimeTimeText");
    protectShieldCollider = touch("ProtectShieldButton");
    bulletTimeCollider = touch("BulletTimeButton");
    LeftButton = go("LeftButton");
    RightButton = go("RightButton");
    SkillContent = go("SkillContent");
    FireContent = go("FireContent");
    TopContent = go("TopContent");
    BottomContent = go("BottomContent");
    hitControlGO = go("HitControl");
    // The arrow's x is stored as laid out, before any fitting. FitToWidth scales this stored
    // value; scaling the current position instead would shrink it again at each new width.
    if (ArrowSprite) arrowAuthoredX_ = ArrowSprite->transform()->localPosition().x;
    // No canvas has a negative width, so no width counts as fitted yet.
    fittedWidth_ = -1.0f;
    BossComing = go("BossComing");
    MPPS = go("MPPS");
    violentTimeText = label("violentTimeText");
    leftBtnUIItem = LeftButton ? LeftButton->GetComponent<UiTouchable>() : nullptr;
    rightBtnUIItem = RightButton ? RightButton->GetComponent<UiTouchable>() : nullptr;
    // The counters write through these pointers, so coinCount and scoreCount hold the number on
    // screen, which trails GameData's value while a count is running.
    coinCounter_.label = coinText;
    coinCounter_.shown = &coinCount;
    scoreCounter_.label = scoreText;
    scoreCounter_.shown = &scoreCount;

    ConnectButton("LeftButton", &GamePlayerUIControllor::LeftButtonOnDown,
                  &GamePlayerUIControllor::LeftButtonOnUp);
    ConnectButton("RightButton", &GamePlayerUIControllor::RightButtonOnDown,
                  &GamePlayerUIControllor::RightButtonOnUp);
    ConnectButton("FireButton", &GamePlayerUIControllor::FireButtonOnDown,
                  &GamePlayerUIControllor::FireButtonOnUp);
    ConnectClick("PauseButton", &GamePlayerUIControllor::PuaseButtonOnClick);
    ConnectClick("BuyBulletButton", &GamePlayerUIControllor::BuyBulletOnClick);
    ConnectClick("ProtectShieldButton", &GamePlayerUIControllor::ProtectShieldOnClick);
    ConnectClick("FlyBombButton", &GamePlayerUIControllor::FlyBombOnClick);
    ConnectClick("BulletTimeButton", &GamePlayerUIControllor::BulletTimeOnClick);
}

void GamePlayerUIControllor::ConnectButton(const char* name, void (GamePlayerUIControllor::*onDown)(),
                                           void (GamePlayerUIControllor::*onUp)()) {
    GameObject* go = gameObject()->FindDeep(name);
    UiTouchable* t = go ? go->GetComponent<UiTouchable>() : nullptr;
    if (!t) {
        Log::Error("HUD template 'GamePlayerUI': '{}' is not a touchable button", name);
        return;
    }
    t->onPress.Add(this, onDown);
    t->onRelease.Add(this, onUp);
    // A cancelled press has to end as a released one does, or the hero would go on walking or
    // firing after the touch is gone.
    t->onCancel.Add(this, onUp);
}

void GamePlayerUIControllor::ConnectClick(const char* name, void (GamePlayerUIControllor::*onClick)()) {
    GameObject* go = gameObject()->FindDeep(name);
    UiTouchable* t = go ? go->GetComponent<UiTouchable>() : nullptr;
    if (!t) {
        Log::Error("HUD template 'GamePlayerUI': '{}' is not a touchable button", name);
        return;
    }
    t->onClick.Add(this, onClick);
}

// Needs the parts that FindParts collected in Awake. Without GameData it logs and stops early,
// leaving the screen as the template has it and no event subscribed.
void GamePlayerUIControllor::Init() {
    instance_ = this;
    // The camera may be a scene root itself or lie anywhere below one; the first match ends the
    // search. If none is found, uiCamera stays as it was, and with a null one sliding between the
    // direction buttons does nothing.
    for (GameObject* root : Engine::Get().roots()) {
        GameObject* cam = root->name == "UICamera" ? root : root->FindDeep("UICamera");
        if (cam) {
            uiCamera = cam->GetComponent<UiEventCamera>();
            break;
        }
    }
    GameData* data = GameData::Instance();
    if (!data) {
        Log::Error("HUD: the game scene has no GameData");
        return;
    }
    PlayerData& save = PlayerData::Instance();
    // The boss warning's text table is read now, not in the middle of the fight when a boss appears.
    BossDescData::Instance();
    if (IconSprite) IconSprite->sprite.SetName(ModelData::Instance().GetPlayerIcon(data->selectedModelId));
    // The opening numbers are written directly instead of through the counters, so the run does
    // not begin with coins and score counting up.
    coinCount = data->curCoin();
    scoreCount = static_cast<int>(data->curScore());
    SetLabelNumber(coinText, coinCount);
    SetLabelNumber(scoreText, scoreCount);
    SetLabelNumber(buyBulletCostText, buyBulletCoinCost);
    // Remembers the icon of the gun in hand. At the next change UpdateWeaponIcon moves this
    // remembered icon to the buy button and stores the new one.
    weaponSpriteName = WeaponData::Instance().GetSpriteName(data->curUseWeaponId);
    if (weaponImage) weaponImage->sprite.SetName(weaponSpriteName);
    if (weaponSprite) weaponSprite->sprite.SetName(weaponSpriteName);

    // The subscription comes further down, so the handlers are called by hand for the first
    // values. They react as to a real change: hp at 0 would call NoHP, and a full mp bar would
    // start the transformation.
    UpdateBulletCount(data->bulletCount());
    UpdateHP(data->curHp());
    UpdateMP(data->curMp());

    // Buying refills the gun that is swapped with the pistol, so the button needs at least two
    // equipped weapons, and it has no use when bullets are unlimited.
    SetActiveIfChanged(buyBulletButtonGO, save.GetEquipWeaponState().size() >= 2 && !data->isForeverNoLimitBullet);
    // The mission box's contents come with the level's missions; the endless road has none.
    SetActiveIfChanged(missionBox, !save.IsWuJinGameMode());
    if (missionBox && !save.IsWuJinGameMode())
        if (MissionBox* box = missionBox->GetComponent<MissionBox>()) box->Init();

    if (protectShieldItemData) protectShieldItemData->InitData(PlayerSkillItemType::ProtectShield);
    if (flyBombItemData) flyBombItemData->InitData(PlayerSkillItemType::FlyBomb);
    if (bulletTimeItemData) bulletTimeItemData->InitData(PlayerSkillItemType::BulletTime);
    // Masks, effects and warnings start hidden and the item buttons start usable, whatever state
    // the template or an earlier run left them in.
    if (protectShieldMask) SetActiveIfChanged(protectShieldMask->gameObject(), false);
    if (bulletTimeMask) SetActiveIfChanged(bulletTimeMask->gameObject(), false);
    if (protectShieldCollider) protectShieldCollider->interactable = true;
    if (bulletTimeCollider) bulletTimeCollider->interactable = true;
    SetActiveIfChanged(MPPS, false);
    SetActiveIfChanged(BossComing, false);
    SetActiveIfChanged(goGetInjuredEffect, false);
    SetActiveIfChanged(ArrowSprite, false);

    Subscribe();

    // A new player's first level reveals the controls one by one through the tutorial.
    const bool tutorial = InNewPlayerTutorial();
    SetActiveIfChanged(LeftButton, !tutorial);
    SetActiveIfChanged(RightButton, !tutorial);
    SetActiveIfChanged(SkillContent, !tutorial);
    SetActiveIfChanged(FireContent, !tutorial);
}

// All four conditions must hold: a save still marked as new, level 1, the level mode and a UIGuide
// template. Without the last one the controls would be hidden for a tutorial that does not come.
bool GamePlayerUIControllor::InNewPlayerTutorial() {
    PlayerData& save = PlayerData::Instance();
    // The overlay is made after the HUD, so its template tells whether the scene will have it.
    return save.GetNewPlayerState() && save.GetSelectedLevel() == 1 && save.IsLevelGameMode() &&
           Templates::Has("UIGuide");
}

// Undoes the hiding at the end of Init for all four groups at once; groups already visible are
// left alone.
void GamePlayerUIControllor::ShowTutorialControls() {
    SetActiveIfChanged(LeftButton, true);
    SetActiveIfChanged(RightButton, true);
    SetActiveIfChanged(SkillContent, true);
    SetActiveIfChanged(FireContent, true);
}

// The flag keeps a second Init from adding the handlers twice. Without GameData it stays false, so
// a later call can try again. The boss and arrow events are connected only if the section manager
// exists at this moment, so it has to be there before Init runs.
void GamePlayerUIControllor::Subscribe() {
    if (subscribed_) return;
    GameData* data = GameData::Instance();
    if (!data) return;
    data->HpChangeEvent.Add(this, &GamePlayerUIControllor::UpdateHP);
    data->MpChangeEvent.Add(this, &GamePlayerUIControllor::UpdateMP);
    data->CoinChangeEvnet.Add(this, &GamePlayerUIControllor::UpdateCoin);
    data->ScoreChangeEvnet.Add(this, &GamePlayerUIControllor::UpdateScore);
    data->BulletCountChangeEvent.Add(this, &GamePlayerUIControllor::UpdateBulletCount);
    data->IsPauseChangeEvent.Add(this, &GamePlayerUIControllor::ChangePauseState);
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        sections->HudShowBossComing.Add(this, &GamePlayerUIControllor::ShowBossComing);
        sections->HudShowArrow.Add(this, &GamePlayerUIControllor::ShowArrow);
        sections->HudHideArrow.Add(this, &GamePlayerUIControllor::HideArrow);
    }
    subscribed_ = true;
}

// Has to mirror Subscribe: an event added there needs its Remove here. The two sources are looked
// up separately because either may already be gone when the scene is torn down.
void GamePlayerUIControllor::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GameData* data = GameData::Instance()) {
        data->HpChangeEvent.Remove(this, &GamePlayerUIControllor::UpdateHP);
        data->MpChangeEvent.Remove(this, &GamePlayerUIControllor::UpdateMP);
        data->CoinChangeEvnet.Remove(this, &GamePlayerUIControllor::UpdateCoin);
        data->ScoreChangeEvnet.Remove(this, &GamePlayerUIControllor::UpdateScore);
        data->BulletCountChangeEvent.Remove(this, &GamePlayerUIControllor::UpdateBulletCount);
        data->IsPauseChangeEvent.Remove(this, &GamePlayerUIControllor::ChangePauseState);
    }
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        sections->HudShowBossComing.Remove(this, &GamePlayerUIControllor::ShowBossComing);
        sections->HudShowArrow.Remove(this, &GamePlayerUIControllor::ShowArrow);
        sections->HudHideArrow.Remove(this, &GamePlayerUIControllor::HideArrow);
    }
}

void GamePlayerUIControllor::Hide() {
    gameObject()->SetActive(false);
    if (GameUIManager::Instance) GameUIManager::Instance->HideModule(UISceneModuleType::GamePlayerUI);
}

void GamePlayerUIControllor::Back() {
    PlayClick();
    ShowPause();
}

void GamePlayerUIControllor::ShowPause() {
    GameUIManager* ui = GameUIManager::Instance;
    if (!ui) return;
    // Without a pause screen the front would move to a module that is not there: the touch layer would
    // leave the HUD's buttons and nothing would bring it back.
    if (!ui->Module(UISceneModuleType::GamePause)) {
        Log::Info("HUD: no pause screen in this scene; the run goes on");
        return;
    }
    // Nothing here pauses the run; GamePauseControllor does that in its own Show.
    ui->ShowModule(UISceneModuleType::GamePause);
}

void GamePlayerUIControllor::Update() {
    // Unscaled time, so the coin and score counters run at the same speed whatever the time scale
    // is.
    const float dt = Time::unscaledDeltaTime();
    coinCounter_.Step(dt);
    scoreCounter_.Step(dt);
}

// ---- run state ----

void GamePlayerUIControllor::UpdateHP(float value) {
    // Without GameData, or with a maxHp of 0, the bar keeps its last fill, but the test for zero
    // hp below still runs.
    GameData* data = GameData::Instance();
    if (data && data->maxHp > 0.0f) SetFill(hpProgress, value / data->maxHp);
    if (value > 0.0f) return;
    if (GameController* game = GameController::Instance()) game->NoHP();
}

void GamePlayerUIControllor::UpdateMP(float value) {
    GameData* data = GameData::Instance();
    // During the transformation ViolentCountdown draws its remaining time on this same bar, so mp
    // values must not touch it. The test also keeps a full bar from starting a second
    // transformation on top of the first.
    if (!data || data->isViolentState) return;
    if (data->maxMp > 0.0f) SetFill(mpProgress, value / data->maxMp);
    // Only a full bar goes further. With a dead hero the bar is drawn full but nothing starts.
    if (value < data->maxMp) return;
    PlayerController* hero = PlayerController::Instance();
    if (!hero || hero->isDead) return;
    if (AudioManger::HasInstance()) {
        const std::string sound = ModelData::Instance().GetZorvanShowSound(data->selectedModelId);
        if (!sound.empty()) AudioManger::Instance().PlaySoundByName(sound);
    }
    DropItemManage::Instance().DropText("ViolentText");
    // The transformation takes the shield's place.
    if (shield_) StopProtectShield();
    hero->StartViolentState();
    // The weapon id is read after StartViolentState, so the icon matches whichever gun is in hand
    // by then.
    UpdateWeaponIcon(data->curUseWeaponId);
    StopRoutine(violent_);
    violent_ = StartRoutine(ViolentCountdown());
}

Routine GamePlayerUIControllor::ViolentCountdown() {
    GameData* data = GameData::Instance();
    const float total = data ? data->violentTime : 0.0f;
    violentLeft_ = total;
    violentShown_ = -1;
    SetActiveIfChanged(MPPS, true);
    SetCountdownText(violentTimeText, violentLeft_, violentShown_);
    SetFill(mpProgress, 1.0f);
    // Counted frame by frame in run time, as every wait of the run: a pause holds it.
    co_await WaitUntil([this, total] {
        // With a total of 10 s and 3.5 s left, the bar stands at 0.35 and the label reads 4. A
        // total of 0 skips the bar and ends the wait at the first check.
        violentLeft_ -= RunClock::DeltaTime();
        if (total > 0.0f) SetFill(mpProgress, violentLeft_ / total);
        SetCountdownText(violentTimeText, violentLeft_, violentShown_);
        return violentLeft_ <= kTolerance;
    });
    // The handle is cleared before the clean-up, so whatever EndViolentState sets off no longer
    // finds this routine registered.
    violent_ = 0;
    EndViolentState();
}

// The early end, used when a boss arrives: the countdown is dropped and the same clean-up runs as
// at its natural end.
void GamePlayerUIControllor::StopViolentState() {
    StopRoutine(violent_);
    violent_ = 0;
    EndViolentState();
}

void GamePlayerUIControllor::EndViolentState() {
    // The hero leaves the state first. The icon then shows the gun he holds afterwards, and the
    // emptied mp can reach the bar, since UpdateMP ignores values while isViolentState is set.
    if (PlayerController* hero = PlayerController::Instance()) hero->StopViolentState();
    if (GameData* data = GameData::Instance()) {
        UpdateWeaponIcon(data->curUseWeaponId);
        data->curMp(0.0f);
    }
    SetActiveIfChanged(MPPS, false);
}

void GamePlayerUIControllor::UpdateCoin(int value) {
    coinCounter_.Start(value);
}

void GamePlayerUIControllor::UpdateScore(float value) {
    // The fraction is cut off, not rounded: a score of 99.9 counts up to 99.
    scoreCounter_.Start(static_cast<int>(value));
}

// The bullet number and the no-limit sign share one role, so turning one on turns the other off.
void GamePlayerUIControllor::ShowNoLimit(bool noLimit) {
    if (bulletCountText) SetActiveIfChanged(bulletCountText->gameObject(), !noLimit);
    SetActiveIfChanged(noLimitImage, noLimit);
}

// The buy button shows the bullet while the gun in hand can be refilled, and the other gun's icon
// once that gun ran dry and the pistol took over.
void GamePlayerUIControllor::SetBuyFace(bool showBullet) {
    if (bulletSprite) SetActiveIfChanged(bulletSprite->gameObject(), showBullet);
    if (weaponSprite) SetActiveIfChanged(weaponSprite->gameObject(), !showBullet);
}

void GamePlayerUIControllor::SetAttention(bool on) {
    SetActiveIfChanged(buyBulletPS, on);
}

// The order of the cases matters: unlimited bullets, then pistol or transformation gun, then a
// positive count, and last the gun that ran dry. The second case leaves the button's face and its
// attention effect alone, so the offer made when a gun ran dry stays up while the player fights on
// with the pistol.
void GamePlayerUIControllor::UpdateBulletCount(int value) {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (data->isForeverNoLimitBullet) {
        ShowNoLimit(true);
        SetActiveIfChanged(buyBulletButtonGO, false);
        return;
    }
    const int inHand = data->curUseWeaponId;
    // Pistols never run dry and the violent gun is the run's, not the player's.
    if (IsPistol(inHand) || IsViolentWeapon(inHand)) {
        ShowNoLimit(true);
        return;
    }
    if (value > 0) {
        ShowNoLimit(false);
        SetLabelNumber(bulletCountText, value);
        SetAttention(false);
        SetBuyFace(true);
        return;
    }
    // The gun in hand ran dry: back to the other one; the buy button offers the dry gun's bullets.
    if (PlayerController* hero = PlayerController::Instance()) hero->ChangeUseWeapon(-1);
    ShowNoLimit(true);
    // curUseWeaponId is read again because the weapon was just switched; inHand still holds the id
    // from before.
    if (weaponImage) weaponImage->sprite.SetName(WeaponData::Instance().GetSpriteName(data->curUseWeaponId));
    SetAttention(true);
    SetBuyFace(false);
    PlayerData& save = PlayerData::Instance();
    // The coins have to cover the price because the guide leads up to a purchase. A run already
    // won is not interrupted.
    if (!data->IsWin && save.GetUIGuideState(UIGuideType::GamePlayerUIBulletGuide) &&
        save.GetItemNum(PlayerData::ItemType::Coin) >= buyBulletCoinCost) {
        // The tutorial's step that shows the pistol coming back, then the one that buys bullets.
        if (UIGuideControllor* guide = UIGuideControllor::Instance) {
            data->IsPause(true);
            guide->ShowBubbleTip(DirectionType::LeftDown, "当子弹用完时，会\n自动切换回手枪哦", {40, 50, 0});
            guide->Show(UIGuideType::ChangeUseWeaponGuide);
            // The hero is highlighted only if the guide really opened.
            if (guide->IsShowing())
                if (PlayerController* hero = PlayerController::Instance()) hero->HighlightForGuide(true);
        }
    }
}

// Going from a rifle to the pistol puts the pistol on weaponImage and the rifle's icon on
// weaponSprite, then remembers the pistol. A transformation gun changes weaponImage only, so it is
// neither remembered nor offered for bullets.
void GamePlayerUIControllor::UpdateWeaponIcon(int id) {
    const std::string& name = WeaponData::Instance().GetSpriteName(id);
    if (weaponImage) weaponImage->sprite.SetName(name);
    if (IsViolentWeapon(id)) return;
    if (!weaponSpriteName.empty() && weaponSprite) weaponSprite->sprite.SetName(weaponSpriteName);
    weaponSpriteName = name;
}

// Runs on GameData's pause event, so whoever changes that flag gets the music, the hero and the
// zombies held or released together. Each of them is skipped if it does not exist.
void GamePlayerUIControllor::ChangePauseState(bool state) {
    if (AudioManger::HasInstance()) {
        if (state)
            AudioManger::Instance().PauseMusic();
        else
            AudioManger::Instance().UnPauseMusic();
    }
    if (PlayerController* hero = PlayerController::Instance()) {
        if (state)
            hero->PauseGame();
        else
            hero->ResumeGame();
    }
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->SetZombiePause(state);
}

// ---- buttons ----

void GamePlayerUIControllor::LeftButtonOnDown() {
    leftDown_ = true;
    if (PlayerController* hero = PlayerController::Instance()) hero->SetLeftButtonPressState(true);
}

void GamePlayerUIControllor::LeftButtonOnUp() {
    // leftDown_ records what the hero was last told by this button. A release, a cancel, a slide
    // and the boss entrance can all end up here, and only the first of them after a press reaches
    // the hero. The right button works the same way.
    if (!leftDown_) return;
    leftDown_ = false;
    if (PlayerController* hero = PlayerController::Instance()) hero->SetLeftButtonPressState(false);
}

void GamePlayerUIControllor::RightButtonOnDown() {
    rightDown_ = true;
    if (PlayerController* hero = PlayerController::Instance()) hero->SetRightButtonPressState(true);
}

void GamePlayerUIControllor::RightButtonOnUp() {
    if (!rightDown_) return;
    rightDown_ = false;
    if (PlayerController* hero = PlayerController::Instance()) hero->SetRightButtonPressState(false);
}

void GamePlayerUIControllor::FireButtonOnDown() {
    if (PlayerController* hero = PlayerController::Instance()) hero->SetFireButtonPressState(true);
}

void GamePlayerUIControllor::FireButtonOnUp() {
    if (PlayerController* hero = PlayerController::Instance()) hero->SetFireButtonPressState(false);
}

void GamePlayerUIControllor::LateUpdate() {
    // The layout is fitted before the fingers are tested, so the buttons are tested where they
    // stand in this frame.
    if (const auto width = UiCanvas::NewWidth(fittedWidth_)) FitToWidth(*width);
    SlideBetweenDirections();
}

void GamePlayerUIControllor::FitToWidth(float width) {
    const float scale = UiCanvas::FitScale(width, kContentLeft, kContentRight, kEdgeGap);
    const float edge = 0.5f * UiCanvas::kHeight;
    // Scaled about the top edge and the bottom edge: what touched an edge as laid out still does.
    auto fit = [scale, edge](GameObject* group, float towards) {
        if (!group) return;
        Transform* t = group->transform();
        t->SetLocalScale(glm::vec3(scale, scale, 1.0f));
        const glm::vec3 p = t->localPosition();
        // Scaling about the group's centre pulls an edge inwards, and the shift puts it back: with
        // an edge at 100 and a scale of 0.8, the top lands at 80 and moves up by 20. The position
        // is set outright, not added to, so repeated fits do not pile up; this takes groups laid
        // out around x and y of 0.
        t->SetLocalPosition(glm::vec3(0.0f, towards * edge * (1.0f - scale), p.z));
    };
    fit(TopContent, 1.0f);
    fit(hitControlGO, 1.0f);
    fit(BottomContent, -1.0f);
    if (ArrowSprite) {
        glm::vec3 p = ArrowSprite->transform()->localPosition();
        // Only the arrow's distance from the centre is scaled, its size is not: 300 as laid out
        // becomes 240 at a scale of 0.8.
        p.x = arrowAuthoredX_ * scale;
        ArrowSprite->transform()->SetLocalPosition(p);
    }
}

void GamePlayerUIControllor::SlideBetweenDirections() {
    if (!uiCamera || !uiCamera->AnswersLayer(kUiLayer) || !uiCamera->camera()) return;
    // Only the two direction buttons matter here, so the finger is tested against them alone: a plain
    // rectangle test each frame, while the input router owns what the finger first pressed.
    auto over = [](UiTouchable* t, glm::vec2 world) { return t && t->Visible() && t->Contains(world); };
    bool held = false;
    UiTouchable* hit = nullptr;
    for (const Pointer& p : Input::pointers()) {
        // A finger in its Up phase is leaving in this frame and no longer holds anything.
        if (p.phase == PointerPhase::Up) continue;
        held = true;
        const glm::vec2 world(uiCamera->camera()->ScreenToWorldPoint(glm::vec3(p.screen, 0.0f)));
        if (over(leftBtnUIItem, world))
            hit = leftBtnUIItem;
        else if (over(rightBtnUIItem, world))
            hit = rightBtnUIItem;
        // The first finger found on a direction button decides; further fingers are not looked at.
        if (hit) break;
    }
    // With no finger left, the direction reached by sliding is ended here. The router's release
    // goes to the button that was pressed first, which after a slide is not the one the hero is
    // following.
    if (!held) {
        if (!btnName.empty()) {
            btnName.clear();
            LeftButtonOnUp();
            RightButtonOnUp();
        }
        return;
    }
    if (!hit) {
        btnName.clear();
        return;
    }
    // The old direction is released before the new one is pressed, so the hero is not told to go
    // both ways at once. The flag test keeps a resting finger, or a press the router already
    // reported, from being sent again each frame.
    if (hit == leftBtnUIItem) {
        btnName = "LeftButton";
        if (!leftDown_) {
            RightButtonOnUp();
            LeftButtonOnDown();
        }
    } else {
        btnName = "RightButton";
        if (!rightDown_) {
            LeftButtonOnUp();
            RightButtonOnDown();
        }
    }
}

void GamePlayerUIControllor::PuaseButtonOnClick() {
    GameData* data = GameData::Instance();
    if (HeroDeadOrWon() || !data || data->isPause) return;
    PlayClick();
    ShowPause();
}

void GamePlayerUIControllor::OnApplicationPause(bool paused) {
    GameData* data = GameData::Instance();
    // Only losing the foreground matters, not coming back, and a run that is over or already
    // paused needs no pause screen.
    if (!paused || HeroDeadOrWon() || !data || data->isPause) return;
    ShowPause();
}

void GamePlayerUIControllor::BuyBulletOnClick() {
    if (HeroDeadOrWon()) return;
    PlayClick();
    // The price is checked here and not in BuyBullet, so another caller has to check the coins
    // first. With too few coins the tap only clicks.
    if (PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin) >= buyBulletCoinCost) BuyBullet();
}

void GamePlayerUIControllor::BuyBullet() {
    GameData* data = GameData::Instance();
    if (!data) return;
    AudioManger::Play(SoundName::BuyBullet);
    PlayerData::Instance().ReduceItemNum(PlayerData::ItemType::Coin, buyBulletCoinCost);
    if (IsPistol(data->curUseWeaponId)) {
        // Back to the gun that ran dry.
        if (PlayerController* hero = PlayerController::Instance()) hero->ChangeUseWeapon(-1);
        const std::string& name = WeaponData::Instance().GetSpriteName(data->curUseWeaponId);
        if (weaponImage) weaponImage->sprite.SetName(name);
        if (weaponSprite) weaponSprite->sprite.SetName(name);
        SetAttention(false);
        SetBuyFace(true);
    }
    // Bullets are added after the switch back from the pistol. If the pistol were still in hand
    // when the count's event arrives, UpdateBulletCount would show the no-limit sign instead of
    // the new number.
    data->bulletCount(data->bulletCount() + buyBulletAdd);
    AchievementCheckManager::Instance().Check(AchievementType::Buy_Bullet, 1);
    SendBuyEvent(CollectInfoEvent::EventType::Bullet_Buy);
}

// The item handlers use GameData without testing it, which holds only because this check fails
// when there is none.
bool GamePlayerUIControllor::ItemTapAllowed() const {
    return !HeroDeadOrWon();
}

// Stock goes first: with itemCount at 2, one is used up and no purchase is reported. With none in
// stock and a costCount of 50, a balance of 60 pays 50 and sends the event, while a balance of 40
// returns false and changes nothing. analyticsEvent has to be a value of
// CollectInfoEvent::EventType.
bool GamePlayerUIControllor::PayItem(PlayerSkillItemData* item, int analyticsEvent) {
    if (!item) return false;
    PlayerData& save = PlayerData::Instance();
    if (item->itemCount > 0) {
        save.ReduceItemNum(item->itemType, 1);
        return true;
    }
    if (save.GetItemNum(item->costType) < item->costCount) return false;
    save.ReduceItemNum(item->costType, item->costCount);
    SendBuyEvent(static_cast<CollectInfoEvent::EventType>(analyticsEvent));
    return true;
}

void GamePlayerUIControllor::ProtectShieldOnClick() {
    if (!ItemTapAllowed()) return;
    PlayClick();
    GameData* data = GameData::Instance();
    // Refused before paying: StartProtectShield does nothing during the transformation, and a
    // second shield would only replace the first, so the item would be spent for little or
    // nothing.
    if (data->IsProtectShield() || data->isViolentState) return;
    if (!PayItem(protectShieldItemData, static_cast<int>(CollectInfoEvent::EventType::ProtectShield_Buy)))
        return;
    StartProtectShield();
    AchievementCheckManager::Instance().Check(AchievementType::Use_Prop, 1);
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
}

void GamePlayerUIControllor::FlyBombOnClick() {
    if (!ItemTapAllowed()) return;
    PlayClick();
    // Unlike the timed items, the bomb has no running state to wait for, so every paid tap
    // launches.
    if (!PayItem(flyBombItemData, static_cast<int>(CollectInfoEvent::EventType::FlyBomb_Buy))) return;
    FlyBombManager::Instance().Launch();
    AchievementCheckManager::Instance().Check(AchievementType::Use_Prop, 1);
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
}

void GamePlayerUIControllor::BulletTimeOnClick() {
    if (!ItemTapAllowed()) return;
    PlayClick();
    // Tested before PayItem, so a tap while bullet time is already running costs nothing.
    if (GameData::Instance()->IsBulletTime()) return;
    if (!PayItem(bulletTimeItemData, static_cast<int>(CollectInfoEvent::EventType::BulletTime_Buy))) return;
    StartBulletTime();
    AchievementCheckManager::Instance().Check(AchievementType::Use_Prop, 1);
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
}

// ---- timed items ----

void GamePlayerUIControllor::StartProtectShield() {
    GameData* data = GameData::Instance();
    if (!data || data->isViolentState) return;
    // Starting again while a shield is up replaces the old countdown without ending the shield in
    // between, so the time simply begins anew at its full length.
    StopRoutine(shield_);
    shield_ = StartRoutine(ProtectShieldCountdown());
}

Routine GamePlayerUIControllor::ProtectShieldCountdown() {
    GameData* data = GameData::Instance();
    AudioManger::Play(SoundName::ProtectShield);
    if (protectShieldMask) SetActiveIfChanged(protectShieldMask->gameObject(), true);
    if (protectShieldCollider) protectShieldCollider->interactable = false;
    data->IsProtectShield(true);
    if (PlayerParticleControllor* fx = PlayerParticleControllor::Instance())
        fx->Show(PlayerParticleType::ProtectShield);
    const float total = data->protectShieldValue;
    protectShieldValue = total;
    shieldShown_ = -1;
    SetFill(protectShieldMask, 1.0f);
    SetCountdownText(protectShieldTimeText, protectShieldValue, shieldShown_);
    co_await WaitUntil([this, total] {
        const float dt = RunClock::DeltaTime();
        if (RunClock::IsPaused()) return false;
        // Ends as soon as the time left fits into this frame; otherwise the frame is subtracted.
        // With 5 s in total and a frame of 0.02 s, 4.98 s are left, the mask stands at 0.996 and
        // the label still reads 5. The pause test comes first so that a held run cannot end the
        // shield.
        if (protectShieldValue <= dt) return true;
        protectShieldValue -= dt;
        if (total > 0.0f) SetFill(protectShieldMask, protectShieldValue / total);
        SetCountdownText(protectShieldTimeText, protectShieldValue, shieldShown_);
        return false;
    });
    shield_ = 0;
    EndProtectShield();
}

void GamePlayerUIControllor::StopProtectShield() {
    StopRoutine(shield_);
    shield_ = 0;
    EndProtectShield();
}

// Both the natural end and StopProtectShield pass through here, so whatever ProtectShieldCountdown
// switches on has to be switched off again in this method.
void GamePlayerUIControllor::EndProtectShield() {
    protectShieldValue = 0.0f;
    if (GameData* data = GameData::Instance()) data->IsProtectShield(false);
    if (PlayerParticleControllor* fx = PlayerParticleControllor::Instance())
        fx->Hide(PlayerParticleType::ProtectShield);
    if (protectShieldMask) SetActiveIfChanged(protectShieldMask->gameObject(), false);
    if (protectShieldCollider) protectShieldCollider->interactable = true;
}

void GamePlayerUIControllor::StartBulletTime() {
    StopRoutine(bulletTime_);
    bulletTime_ = StartRoutine(BulletTimeCountdown());
}

Routine GamePlayerUIControllor::BulletTimeCountdown() {
    GameData* data = GameData::Instance();
    AudioManger::Play(SoundName::BulletTime);
    // View 14 goes with bullet time and 15 is the value EndBulletTime returns to; the boss
    // entrance uses the same pair.
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(14.0f);
    if (bulletTimeMask) SetActiveIfChanged(bulletTimeMask->gameObject(), true);
    if (bulletTimeCollider) bulletTimeCollider->interactable = false;
    data->IsBulletTime(true);
    // Two fields with similar names: bulletTime is the value lowered to 0.3 now and put back to 1
    // at the end, while bulletTimeValue in GameData is how long the effect lasts. The HUD's own
    // bulletTimeValue is the time left.
    data->bulletTime = 0.3f;
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->SetZombieBulletTime();
    const float total = data->bulletTimeValue;
    bulletTimeValue = total;
    bulletTimeShown_ = -1;
    SetFill(bulletTimeMask, 1.0f);
    SetCountdownText(bulletTimeTimeText, bulletTimeValue, bulletTimeShown_);
    co_await WaitUntil([this, total] {
        const float dt = RunClock::DeltaTime();
        if (RunClock::IsPaused()) return false;
        // The same rule as for the shield: the last piece of time is not subtracted, and
        // EndBulletTime sets the remainder to 0.
        if (bulletTimeValue <= dt) return true;
        bulletTimeValue -= dt;
        if (total > 0.0f) SetFill(bulletTimeMask, bulletTimeValue / total);
        SetCountdownText(bulletTimeTimeText, bulletTimeValue, bulletTimeShown_);
        return false;
    });
    bulletTime_ = 0;
    EndBulletTime();
}

// Has to undo each step of BulletTimeCountdown: the flag, the 0.3 value, the zombies' state, the
// camera view, the mask and the locked button.
void GamePlayerUIControllor::EndBulletTime() {
    bulletTimeValue = 0.0f;
    if (GameData* data = GameData::Instance()) {
        data->IsBulletTime(false);
        data->bulletTime = 1.0f;
    }
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->StopZombieBulletTime();
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(15.0f);
    if (bulletTimeMask) SetActiveIfChanged(bulletTimeMask->gameObject(), false);
    if (bulletTimeCollider) bulletTimeCollider->interactable = true;
}

// ---- boss and wave warning ----

void GamePlayerUIControllor::ShowBossComing(std::string tipType) {
    AudioManger::Play(SoundName::Warning);
    // Any text other than "BossComing" is treated as a wave warning, so exactly one of the two
    // effects is asked for.
    bossComingFlag = tipType == "BossComing";
    if (BossComing) {
        SetActiveIfChanged(BossComing->FindDeep("BossPS"), bossComingFlag);
        SetActiveIfChanged(BossComing->FindDeep("WavePS"), !bossComingFlag);
    }
    SetActiveIfChanged(BossComing, true);
    // One warning at a time: a new one drops whatever remained of the previous routine.
    StopRoutine(bossComing_);
    bossComing_ = StartRoutine(BossComingRoutine(bossComingFlag));
}

// A wave warning ends once its sign is hidden. A boss warning goes on for another 2 s of run time,
// then clears the field, takes the controls away and leaves the rest of the entrance to
// FixedUpdate.
Routine GamePlayerUIControllor::BossComingRoutine(bool isBoss) {
    co_await RunClock::Wait(bossComingShowTime);
    SetActiveIfChanged(BossComing, false);
    if (!isBoss) co_return;
    co_await RunClock::Wait(2.0f);
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        // Creation is stopped before the clearing, or new zombies could still appear after the
        // others are gone.
        sections->stopCreateZombie = true;
        sections->RecycleAllZombieWithoutBoss();
    }
    SetContentState(false);
    LeftButtonOnUp();
    RightButtonOnUp();
    PlayerController* hero = PlayerController::Instance();
    if (hero) {
        // The hero is told directly as well, because the OnUp methods stay silent when the HUD's
        // own flags are not set, and a direction may have reached him another way.
        hero->SetLeftButtonPressState(false);
        hero->SetRightButtonPressState(false);
    }
    // Arms the distance check in FixedUpdate, which clears the flag again when the boss is near.
    fixedUpdateFlag = true;
    if (GameData* data = GameData::Instance(); data && data->isViolentState) StopViolentState();
    // The back key stays off until BossWalkAgain turns it on, so the pause menu cannot be opened
    // with it in the middle of the entrance.
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(14.0f);
    if (hero && hero->curFaceDirection == FaceDirection::Left) {
        // A hero facing left gets a right press of 0.1 s, as if the player had tapped that button.
        hero->SetRightButtonPressState(true);
        co_await RunClock::Wait(0.1f);
        hero->SetRightButtonPressState(false);
    }
}

// Waits for the boss after BossComingRoutine has armed it. Only the horizontal distance counts, on
// either side of the hero. Once it is within kBossNearDistance the boss stands still, can be
// attacked, and his text begins.
void GamePlayerUIControllor::FixedUpdate() {
    GameData* data = GameData::Instance();
    if (!fixedUpdateFlag || !data || data->isPause) return;
    Transform* hero = HeroLocator::Get();
    ZombieObs* boss = Boss();
    if (!boss || !boss->isActive || !hero) return;
    const float dx = boss->transform()->position().x - hero->position().x;
    if (std::fabs(dx) > kBossNearDistance) return;
    boss->SetZombieIdle();
    boss->isCanBeAttacke = true;
    // Cleared before the text starts, or each further physics step would start another BossText.
    fixedUpdateFlag = false;
    StartRoutine(BossText(boss));
}

Routine GamePlayerUIControllor::BossText(ZombieObs* boss) {
    co_await RunClock::Wait(0.5f);
    const std::string text = BossDescData::Instance().GetDescStr(static_cast<int>(boss->zombieType));
    DialogBox* box = nullptr;
    if (GameUIManager::Instance && GameUIManager::Instance->dialogBox)
        box = GameUIManager::Instance->dialogBox->gameObject()->GetComponent<DialogBox>();
    // The scene's own dialog box is preferred, and the shared instance is the fallback when the UI
    // manager has none.
    if (!box) box = DialogBox::Instance();
    if (box) {
        box->ShowBoss(text);  // it calls ResumeGame when it closes
        co_return;
    }
    // Without a box nobody would call ResumeGame, and the controls would stay hidden. The text
    // goes to the log, and the routine waits as long as a box would show it before going on by
    // itself.
    Log::Info("HUD boss text: {}", text);
    co_await RunClock::Wait(DialogBox::kBossShowTime);
    ResumeGame();
}

// Continues the fight after the boss text and has nothing to do with the pause menu. The view
// returns to 15 at once, the boss and the controls after BossWalkAgain's delay.
void GamePlayerUIControllor::ResumeGame() {
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(15.0f);
    if (ZombieObs* boss = Boss()) StartRoutine(BossWalkAgain(boss));
}

Routine GamePlayerUIControllor::BossWalkAgain(ZombieObs* boss) {
    co_await RunClock::Wait(1.0f);
    // Asked after the wait because the boss may have become inactive during that second; the
    // controls and the back key come back either way.
    if (boss->isActive) boss->SetZombieWalk();
    SetContentState(true);
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(true);
}

void GamePlayerUIControllor::ShowArrow() {
    SetActiveIfChanged(ArrowSprite, true);
}

void GamePlayerUIControllor::HideArrow() {
    SetActiveIfChanged(ArrowSprite, false);
}

void GamePlayerUIControllor::SetContentState(bool state) {
    SetActiveIfChanged(TopContent, state);
    SetActiveIfChanged(BottomContent, state);
}

// ---- injury flash ----

void GamePlayerUIControllor::ShowGetInjuredEffect() {
    // The parent object is shown before the routine runs, and a hit during a flash starts all
    // three pulses over.
    SetActiveIfChanged(goGetInjuredEffect, true);
    StopRoutine(flash_);
    flash_ = StartRoutine(InjuredFlash());
}

Routine GamePlayerUIControllor::InjuredFlash() {
    // White to full alpha over 0.4 s, three times from the start; hidden again at the end.
    constexpr int kRepeats = 3;
    float t = 0.0f;
    auto apply = [this](float alpha) {
        for (UiSprite* s : {imageGetInjuredEffectTop, imageGetInjuredEffectBottom})
            if (s) s->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    };
    apply(0.0f);
    // Capturing t and apply by reference works because both live in the coroutine's frame, which
    // lasts through the wait.
    co_await WaitUntil([&t, &apply] {
        t += Time::deltaTime();
        // The remainder restarts the fade in every cycle: at 0.5 s with cycles of 0.4 s, 0.1 s of
        // the second one has passed, which gives an alpha of 0.25. The final frame asks for 1
        // outright, since the remainder there would be near 0.
        const float cycle = std::fmod(t, showEffectTime) / showEffectTime;
        apply(t >= showEffectTime * kRepeats ? 1.0f : cycle);
        return t >= showEffectTime * kRepeats;
    });
    apply(0.0f);
    SetActiveIfChanged(goGetInjuredEffect, false);
    flash_ = 0;
}

}  // namespace hl
