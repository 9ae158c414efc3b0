/*
 * Turns the finished run held in GameData into lasting gains in PlayerData and shows the result.
 * Init finds the template's nodes and binds the buttons; Show then picks the endless or the
 * campaign layout and lets ClassicResult or LevelResult fill it. Those two grant only while
 * applied_ is false and keep the amounts in granted_, so a later Show repeats the same figures;
 * Show raises the flag and saves after they return. After a won level the buttons stay disabled
 * until StarAnimation ends. The button handlers and Back check Leaving first, so a way out is
 * taken once.
 */
#include "core/GameEndingScoreControllor.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GamePassedGfitControllor.h"
#include "data/RewardData.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/PublicSceneObject.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/QualitySetting.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/AchievementCheckManager.h"
#include "progress/DailyMissionCheckManager.h"

#include <cmath>
#include <limits>

namespace hl {

namespace {

// Lets StarAnimation kill a big-star tween that is still running before it starts a new one.
constexpr const char* kStarTweenId = "StarEffectTween";
// Local positions of the level restart button: centred when it stands alone after a loss, 85 units
// to the left when the next-level button is shown after a win.
const glm::vec3 kRestartAlonePos{0.0f, -166.0f, 0.0f};
const glm::vec3 kRestartBesideNextPos{-85.0f, -166.0f, 0.0f};

// Accepts null because Init leaves a pointer null when the template lacks the node; that element
// is then simply not shown. SetText treats labels the same way.
void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(UiLabel* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// With halves going to the even neighbour, 2.5 gives 2 and 3.5 gives 4. NaN and both infinities
// give 0, so an infinite value does not reach the clamps below.
int GameEndingScoreControllor::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    // The default rounding mode rounds halves to the even neighbour.
    const double r = std::nearbyint(value);
    // Clamped before the cast, since converting a double outside the range of int is undefined
    // behaviour.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// A score of 101500 gives 10 + 98500 * 80 / 197000 = 50. The line meets its limits without a jump:
// 3000 gives 10, and 199999 gives 89.9996, which rounds to 90.
int GameEndingScoreControllor::RankPercent(double score) {
    if (score < 3000.0) return 10;
    if (score > 199999.0) return 90;
    // 10 + (s - 3000) / 197000 x 0.8 x 100, with the factors taken together so that an exact half stays
    // exact before it is rounded.
    return RoundHalfEven(10.0 + (score - 3000.0) * 80.0 / 197000.0);
}

std::string GameEndingScoreControllor::RankText(double score) {
    return "超过全球" + std::to_string(RankPercent(score)) + "%玩家";
}

// Must run before Show, which uses the pointers and lists gathered here. A missing node is logged
// and skipped, so one gap in the template does not stop the rest from being set up.
void GameEndingScoreControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    auto find = [root](const char* path) {
        GameObject* go = root->Find(path);
        if (!go) Log::Error("GameEndingScore: the template has no '{}'", path);
        return go;
    };
    // Returns null both for a missing node and for a node without a UiLabel; only the first case
    // is logged.
    auto label = [&](const char* path) -> UiLabel* {
        GameObject* go = find(path);
        return go ? go->GetComponent<UiLabel>() : nullptr;
    };
    // Returns the node even when it has no UiTouchable, so it can still be shown, hidden and moved
    // although it has no click handler.
    auto button = [&](const char* path, void (GameEndingScoreControllor::*handler)()) {
        GameObject* go = find(path);
        if (go) {
            if (auto* t = go->GetComponent<UiTouchable>())
                t->onClick.Add(this, handler);
            else
                Log::Error("GameEndingScore: '{}' is not a button", path);
        }
        return go;
    };
    goLevelMode = find("LevelMode");
    goClassicMode = find("ClassicMode");
    goLevelModeCloseBtn = button("LevelMode/CloseBtn", &GameEndingScoreControllor::CloseOnClick);
    goLevelModeRestartBtn = button("LevelMode/RestartBtn", &GameEndingScoreControllor::RestartOnClick);
    goNextLevelBtn = button("LevelMode/NextLevelBtn", &GameEndingScoreControllor::NextLevelOnClick);
    goClassicModeCloseBtn = button("ClassicMode/CloseBtn", &GameEndingScoreControllor::CloseOnClick);
    goClassicModeRestartBtn =
        button("ClassicMode/RestartBtn", &GameEndingScoreControllor::ClassicRestartOnClick);
    winTitle = find("LevelMode/WinTitle");
    loseTitle = find("LevelMode/LoseTitle");
    textNextLevelBtn = label("LevelMode/NextLevelBtn/Text");
    textLevelScoreCount = label("LevelMode/Score/Count");
    textLevelCoinCount = label("LevelMode/Coin/Count");
    textLevelJewelCount = label("LevelMode/Jewel/Count");
    textClassicScoreCount = label("ClassicMode/Score/Count");
    textClassicCoinCount = label("ClassicMode/Coin/Count");
    textClassicJewelCount = label("ClassicMode/Jewel/Count");
    textRankHint = label("ClassicMode/RankHint");
    WinPS = find("LevelMode/WinPS");
    if (GameObject* go = find("LevelMode/Stars/BigStar")) {
        tranFronStarTemp = go->transform();
        FronStarParticle = go->GetComponentInChildren<ParticleSystem>(true);
    }
    // Missing stars are left out and not stored as null, so the list may be shorter than three and
    // its entries can be used without a check.
    transArrStarsFront.clear();
    for (const char* path :
         {"LevelMode/Stars/Star1/Front", "LevelMode/Stars/Star2/Front", "LevelMode/Stars/Star3/Front"}) {
        if (GameObject* go = find(path)) transArrStarsFront.push_back(go->transform());
    }
    // The three lists are filled in step: index i means the same slot in each. A missing slot is
    // skipped in all of them, while a missing icon or count is stored as null to keep the indices
    // aligned.
    tranArrProps.clear();
    imageArrPropsIcon.clear();
    textPropsCount.clear();
    for (const char* path :
         {"Props/Prop1", "Props/Prop2", "Props/Prop3", "Props/Prop4", "Props/Prop5", "Props/Prop6"}) {
        GameObject* go = find(path);
        if (!go) continue;
        GameObject* icon = go->Find("Icon");
        GameObject* count = go->Find("Count");
        tranArrProps.push_back(go->transform());
        imageArrPropsIcon.push_back(icon ? icon->GetComponent<UiSprite>() : nullptr);
        textPropsCount.push_back(count ? count->GetComponent<UiLabel>() : nullptr);
    }
}

void GameEndingScoreControllor::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so that a newer screen that has
    // already registered itself in Init stays reachable.
    if (Instance == this) Instance = nullptr;
}

void GameEndingScoreControllor::Show() {
    UIBoxBase::Show();
    // Reset on each showing, unlike applied_: the screen can settle and be left again, but the
    // gains are not granted again.
    settled_ = false;
    left_ = false;
    GameData* data = GameData::Instance();
    // LevelResult, ClassicResult, SetProps and SetLevelMissionState dereference GameData without a
    // check and rely on this one.
    if (!data) {
        Log::Error("GameEndingScore: the game scene has no GameData; nothing to show");
        return;
    }
    // Both layouts are switched each time, so the state left in the template or by an earlier
    // showing does not matter.
    if (PlayerData::Instance().IsWuJinGameMode()) {
        SetActive(goClassicMode, true);
        SetActive(goLevelMode, false);
        ClassicResult();
        if (!applied_) {
            CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::WuJin_End,
                                        {"选择模式", PlayerData::Instance().GetGameMode()});
            AchievementCheckManager::Instance().Check(AchievementType::Endless_Score, static_cast<int>(data->curScore()));
        }
    } else {
        SetActive(goLevelMode, true);
        SetActive(goClassicMode, false);
        LevelResult();
    }
    if (!applied_) {
        AchievementCheckManager& achievements = AchievementCheckManager::Instance();
        achievements.Check(AchievementType::Kill_Zombie, static_cast<int>(data->curKillCount()));
        achievements.Check(AchievementType::Kill_Boss, static_cast<int>(data->curKillBossCount()));
        achievements.Check(AchievementType::Total_CollectionCoin, data->curCoin());
        // Raised only after the result methods have run, because they read it to decide whether to
        // grant. It is set before the save, so a failed save is logged but does not cause a second
        // grant on the next showing.
        applied_ = true;
        // A lost level run grants nothing, so it has nothing to write.
        if (outcome_ != Outcome::Lost && !PlayerData::Instance().SaveData())
            Log::Error("GameEndingScore: the result could not be saved");
    }
}

void GameEndingScoreControllor::LevelResult() {
    GameData& data = *GameData::Instance();
    PlayerData& save = PlayerData::Instance();
    // Taken once, before anything is written: the code below changes the challenge level and the
    // level's stars in the save data, and later steps need the values from before the win.
    if (!applied_) {
        iCurLevel = save.GetSelectedLevel();
        iOldChallengeLevel = save.GetCurrentChallengeLevel();
        iStarCount = data.curStarCount();
        iOldStarCount = save.GetLevelStarState(iCurLevel);
        outcome_ = data.IsWin ? Outcome::Won : Outcome::Lost;
    }
    // A loss is complete in this branch: nothing animates, so the buttons answer at once, and the
    // return keeps it clear of the granting code below.
    if (outcome_ == Outcome::Lost) {
        SetActive(winTitle, false);
        SetActive(loseTitle, true);
        if (goLevelModeRestartBtn) goLevelModeRestartBtn->transform()->SetLocalPosition(kRestartAlonePos);
        SetActive(goNextLevelBtn, false);
        SetActive(WinPS, false);
        if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Lose);
        // Zeros are shown whatever the run collected, because none of it is granted. granted_
        // keeps its empty defaults.
        ShowNumbers(textLevelScoreCount, textLevelCoinCount, textLevelJewelCount, 0, 0, 0);
        for (Transform* slot : tranArrProps)
            slot->gameObject()->SetActive(false);
        for (Transform* star : transArrStarsFront)
            star->gameObject()->SetActive(false);
        SetActive(tranFronStarTemp ? tranFronStarTemp->gameObject() : nullptr, false);
        if (!applied_) {
            CollectInfoEvent::SendEventWithCount(
                CollectInfoEvent::EventType::Level_, iCurLevel,
                {"关卡结果", "失败", "星星数目", std::to_string(iStarCount)});
            CollectInfoEvent::FailLevel(iCurLevel);
            ADInterface::SendPointType(ADPointType::LevelGameFailed);
        }
        SetButtonsEnabled(true);
        settled_ = true;
        return;
    }

    // The buttons are locked until StarAnimation unlocks them at its end. A routine left from an
    // earlier showing is stopped first, or two would switch the same stars and the older one could
    // unlock the buttons too early.
    SetButtonsEnabled(false);
    if (starRoutine_) StopRoutine(starRoutine_);
    starRoutine_ = StartRoutine(StarAnimation());
    SetActive(winTitle, true);
    SetActive(loseTitle, false);
    if (goLevelModeRestartBtn) goLevelModeRestartBtn->transform()->SetLocalPosition(kRestartBesideNextPos);
    SetActive(goNextLevelBtn, true);
    SetText(textNextLevelBtn, "下一关");
    SetActive(WinPS, QualitySetting::Level() != DeviceQualityLevel::Low);
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Win);

    if (applied_) {
        // Shown again: the same figures, nothing granted twice.
        ShowNumbers(textLevelScoreCount, textLevelCoinCount, textLevelJewelCount, granted_.score,
                    granted_.coin, granted_.jewel);
        SetProps(false);
        return;
    }
    // A win at the current challenge level opens the next one: with the challenge at 7, winning
    // level 7 sets it to 8. Level 30 is the last, so it has no next level to open.
    if (iCurLevel == iOldChallengeLevel && iCurLevel < iMaxLevel) {
        save.SetCurrentChallengeLevel(iCurLevel + 1);
        save.SetPassedLevel(iCurLevel);
    } else {
        save.SetPassedLevel(iMaxLevel);
    }
    // Compares with the value read at the start, since the saved challenge level may just have
    // moved on. The flag stays set for later showings and sends Close, Next and Restart to the
    // lock tip; Back ignores it.
    showLockTip = iCurLevel == iOldChallengeLevel && GlobalConst::IsUnlockWujinLevel();
    if (showLockTip) save.SetIsUnlockWuJinState(true);
    SetLevelMissionState();

    granted_.coin = data.curCoin();
    granted_.jewel = data.curJewel();
    granted_.score = RoundHalfEven(data.curScore());
    save.AddItemNum(PlayerData::ItemType::Coin, granted_.coin);
    save.AddItemNum(PlayerData::ItemType::Jewel, granted_.jewel);
    save.AddItemNum(PlayerData::ItemType::Score, granted_.score);
    ShowNumbers(textLevelScoreCount, textLevelCoinCount, textLevelJewelCount, granted_.score, granted_.coin,
                granted_.jewel);
    SetProps(true);
    // Needs the star count from before this win next to the new one. The rewards it returns are
    // kept in granted_ for display.
    granted_.starRewards = GamePassedGfitControllor::SaveData(iCurLevel, iOldStarCount, iStarCount);

    CollectInfoEvent::SendEventWithCount(CollectInfoEvent::EventType::Level_, iCurLevel,
                                         {"关卡结果", "胜利", "星星数目", std::to_string(iStarCount)});
    CollectInfoEvent::FinishLevel(iCurLevel);
    DailyMissionCheckManager::Instance().Check(DailyMissionType::LevelFinish, 1);
    if (save.GetNewPlayerState()) save.SetNewPlayerToFalse();
}

// Stores the missions completed in this run for iCurLevel. A run that completed none leaves the
// stored entry as it is.
void GameEndingScoreControllor::SetLevelMissionState() {
    const std::vector<int>& ids = GameData::Instance()->completeMissionIdList;
    if (ids.empty()) return;
    PlayerData& save = PlayerData::Instance();
    // One entry per level in order: a level reached out of order gets empty entries before its own.
    std::vector<std::string> entries = save.GetLevelMissionState();
    // Entry n - 1 belongs to level n. With 2 entries and level 5 won, the list grows to 4 and the
    // new entry becomes the fifth; with 4 or more entries the per-level setter at the end is used
    // instead.
    if (static_cast<int>(entries.size()) < iCurLevel - 1) {
        entries.resize(static_cast<size_t>(iCurLevel - 1));
        std::string mine;
        // Joins the ids with an asterisk between them, so ids 1 and 3 become "1*3".
        for (size_t i = 0; i < ids.size(); ++i)
            mine += (i ? "*" : "") + std::to_string(ids[i]);
        entries.push_back(mine);
        save.SetLevelMissionState(entries);
        return;
    }
    save.SetLevelMissionState(iCurLevel, ids);
}

// Has no star animation, so the buttons are enabled and the screen is settled before it returns.
void GameEndingScoreControllor::ClassicResult() {
    outcome_ = Outcome::Endless;
    SetButtonsEnabled(true);
    if (!applied_) {
        GameData& data = *GameData::Instance();
        PlayerData& save = PlayerData::Instance();
        granted_.coin = data.curCoin();
        granted_.jewel = data.curJewel();
        granted_.score = RoundHalfEven(data.curScore());
        save.AddItemNum(PlayerData::ItemType::Coin, granted_.coin);
        save.AddItemNum(PlayerData::ItemType::Jewel, granted_.jewel);
        save.AddItemNum(PlayerData::ItemType::Score, granted_.score);
        SetProps(true);
        // Endless mode has no level number, so it is reported as level 0.
        CollectInfoEvent::FinishLevel(0);
        DailyMissionCheckManager::Instance().Check(DailyMissionType::Score, granted_.score);
        ADInterface::SendPointType(ADPointType::ClassicGameFinish);
    } else {
        SetProps(false);
    }
    ShowNumbers(textClassicScoreCount, textClassicCoinCount, textClassicJewelCount, granted_.score,
                granted_.coin, granted_.jewel);
    // Ranks the rounded, granted score, so the percentage matches the number on screen, also when
    // it is shown again.
    SetText(textRankHint, RankText(granted_.score));
    settled_ = true;
}

// The slots are laid out from the run's own fruit on each showing; only the granting depends on
// the flag. AddItemNum changes the amounts here, and Show saves them later.
void GameEndingScoreControllor::SetProps(bool grant) {
    GameData& data = *GameData::Instance();
    const std::vector<FruitSlots::Slot> slots = FruitSlots::Layout(data.RewardDictionary);
    firstItemPosX = FruitSlots::FirstItemPosX(static_cast<int>(slots.size()));
    FruitSlots::Show(slots, tranArrProps, imageArrPropsIcon, textPropsCount);
    if (slots.size() > tranArrProps.size())
        Log::Warning("GameEndingScore: {} fruit kinds but {} slots; the rest is granted unseen", slots.size(),
                     tranArrProps.size());
    if (!grant) return;
    granted_.fruits.clear();
    // Goes over all fruit kinds, not just those with a visible slot: with 8 kinds and 6 slots, all
    // 8 are granted.
    for (const FruitSlots::Slot& slot : slots) {
        PlayerData::Instance().AddItemNum(slot.type, slot.count);
        granted_.fruits.emplace_back(slot.type, slot.count);
    }
}

void GameEndingScoreControllor::ShowNumbers(UiLabel* score, UiLabel* coin, UiLabel* jewel, int s, int c,
                                            int j) {
    SetText(score, std::to_string(s));
    SetText(coin, std::to_string(c));
    SetText(jewel, std::to_string(j));
}

Routine GameEndingScoreControllor::StarAnimation() {
    for (Transform* star : transArrStarsFront)
        star->gameObject()->SetActive(false);
    if (tranFronStarTemp) {
        tranFronStarTemp->gameObject()->SetActive(true);
        tranFronStarTemp->SetLocalScale(glm::vec3(FronStarTempScale));
        Tweens::Kill(kStarTweenId);
        Tweens::Scale(tranFronStarTemp, glm::vec3(1.0f), kBigStarTime)
            .SetEase(Ease::InOutBack)
            .SetId(kStarTweenId);
    }
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Star);
    if (FronStarParticle && QualitySetting::Level() != DeviceQualityLevel::Low) FronStarParticle->Play();
    co_await Wait(kStarDelay);
    // Limited to the stars the template really has, so a higher count cannot index past the list.
    const int earned = std::min<int>(iStarCount, static_cast<int>(transArrStarsFront.size()));
    for (int i = 0; i < earned; ++i) {
        // The first star has already waited kStarDelay, so the gap applies from the second on.
        if (i > 0) co_await Wait(kStarGap);
        Transform* star = transArrStarsFront[static_cast<size_t>(i)];
        star->gameObject()->SetActive(true);
        star->SetLocalScale(glm::vec3(1.6f));
        Tweens::Scale(star, glm::vec3(1.0f), 0.18f).SetEase(Ease::OutBack);
        if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Star);
    }
    SetButtonsEnabled(true);
    settled_ = true;
}

// Covers the buttons of both layouts, since the hidden ones do no harm. Enabling also turns on the
// Android back key; disabling does not turn it off, which is why Back checks settled_ itself.
void GameEndingScoreControllor::SetButtonsEnabled(bool enabled) {
    for (GameObject* go : {goLevelModeCloseBtn, goLevelModeRestartBtn, goNextLevelBtn, goClassicModeCloseBtn,
                           goClassicModeRestartBtn}) {
        if (!go) continue;
        if (auto* t = go->GetComponent<UiTouchable>()) t->interactable = enabled;
    }
    if (enabled && PublicSceneObject::HasInstance())
        PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(true);
}

// left_ covers exits taken from this screen; the active loading page also covers a load that was
// started elsewhere.
bool GameEndingScoreControllor::Leaving() const {
    return left_ || (LoadingPage::Instance && LoadingPage::Instance->gameObject()->activeSelf());
}

void GameEndingScoreControllor::PlayClick(bool close) {
    if (AudioManger::HasInstance())
        AudioManger::Instance().PlaySound(close ? SoundName::CloseBtClick : SoundName::ButtonClick);
}

void GameEndingScoreControllor::HideLevelLayout() {
    SetActive(goLevelMode, false);
}

// The target scene and module are set before LoadScene so that they are in place when loading
// starts. left_ is raised only if there is a loading page; otherwise a later attempt is still
// accepted.
void GameEndingScoreControllor::LoadMenu(UISceneModuleType module) {
    GlobalConst::SceneName = SceneType::UIScene;
    GlobalConst::ShowModuleType = module;
    if (LoadingPage* page = LoadingPage::Ensure()) {
        left_ = true;
        page->LoadScene();
    } else {
        Log::Error("GameEndingScore: there is no loading page to load the menu scene");
    }
}

// Serves both layouts. Only LevelResult sets showLockTip, so from the endless layout this leads to
// the main interface.
void GameEndingScoreControllor::CloseOnClick() {
    if (Leaving()) return;
    PlayClick(true);
    HideLevelLayout();
    LoadMenu(showLockTip ? UISceneModuleType::LockTip : UISceneModuleType::MainInterface);
}

void GameEndingScoreControllor::Back() {
    // The back key does not pass through the disabled buttons, so it must wait for settled_ on its
    // own.
    if (Leaving() || !settled_) return;
    PlayClick(true);
    LoadMenu(UISceneModuleType::MainInterface);
}

void GameEndingScoreControllor::NextLevelOnClick() {
    if (Leaving()) return;
    PlayClick(false);
    HideLevelLayout();
    LoadMenu(showLockTip ? UISceneModuleType::LockTip : UISceneModuleType::LevelInfo);
}

void GameEndingScoreControllor::RestartOnClick() {
    if (Leaving()) return;
    PlayClick(false);
    // A newly unlocked endless mode comes first: the press leads to the lock tip and no stamina is
    // spent.
    if (showLockTip) {
        HideLevelLayout();
        LoadMenu(UISceneModuleType::LockTip);
        return;
    }
    if (GameController* gc = GameController::Instance()) {
        // With stamina this spends one and reloads; without, the stamina screen decides, and the result
        // stays in view behind it.
        gc->RestartWithStrength();
        // left_ was false on entry, so this is true only if the restart has brought up the loading
        // page. Otherwise it stays false and the buttons keep answering behind the stamina screen.
        left_ = Leaving();
        if (left_) HideLevelLayout();
    }
}

void GameEndingScoreControllor::ClassicRestartOnClick() {
    if (Leaving()) return;
    PlayClick(false);
    if (GameController* gc = GameController::Instance()) {
        gc->RestartGame();
        // Blocks further presses once the reload is under way; if no loading page came up, the
        // screen stays usable.
        left_ = Leaving();
    }
}

void GameEndingScoreControllor::Hide() {
    UIBoxBase::Hide();
    // The manager is addressed by module type and may already be gone, so it is checked first.
    if (GameUIManager::Instance) GameUIManager::Instance->HideModule(UISceneModuleType::GameEndingScore);
}

}  // namespace hl
