/*
 * Runs the revive offer that opens when the hero dies: it works out whether this revive is free,
 * fills the box to match, and turns the player's answer into either a revived hero or the ending
 * score. Init binds the buttons and display parts once; each Show then settles the price and has
 * FillContent draw it. Reviving goes from RebornOnClick through an optional payment to RebornCall,
 * while closing, cancelling and Back all meet in CloseOnClick. The shared flags shown_ and
 * decided_ let a showing end in one outcome at most, and Show must set them again before the
 * buttons respond.
 */
#include "core/GameRebornControllor.h"
#include "frontend/UIGuideControllor.h"

#include "combat/ToolController.h"

#include "core/FruitSlots.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/RunSettings.h"
#include "data/ModelData.h"
#include "frontend/CharacterDetailControllor.h"
#include "frontend/GameUIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <cctype>
#include <cmath>

namespace hl {

namespace {

// The bound is exclusive: level 2 still revives for free, level 3 does not.
constexpr int kAlwaysFreeBelowLevel = 3;

// Looks up a named object and its component, logging whichever is missing. The result may be null,
// so a template lacking a part loses that part of the display and callers must test the pointer.
template <typename T>
T* RebornPart(GameObject* root, const std::string& name) {
    GameObject* go = root->FindDeep(name);
    if (!go) {
        Log::Error("GameReborn: the template has no '{}'", name);
        return nullptr;
    }
    T* c = go->GetComponent<T>();
    if (!c) Log::Error("GameReborn: '{}' has no {}", name, typeid(T).name());
    return c;
}

// Builds the sprite name by lowercasing the currency's name and adding a suffix, so Coin gives
// "coin_icon". Every type other than Coin gets "jewel_icon".
std::string PriceIcon(PlayerData::ItemType type) {
    std::string name = type == PlayerData::ItemType::Coin ? "Coin" : "Jewel";
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name + "_icon";
}

}  // namespace

// Any one of three grounds is enough: free revives left, a low level outside WuJin mode, or the
// tutorial. With 1 used of 1 allowed, level 2 is still free in the level mode but must be paid for
// in WuJin mode.
bool GameRebornControllor::IsFreeReborn(int usedFree, int allowedFree, int level, bool wuJin, bool guide) {
    return usedFree < allowedFree || (level < kAlwaysFreeBelowLevel && !wuJin) || guide;
}

// Tells whether a free revive uses up the allowance. Tutorial and low-level revives are free
// anyway and leave it untouched. What remains can only have been free because usedFree was below
// allowedFree, so the count does not pass the limit here.
bool GameRebornControllor::CountsAsFreeReborn(bool free, bool guide, int level, bool wuJin) {
    return free && !guide && !(level < kAlwaysFreeBelowLevel && !wuJin);
}

void GameRebornControllor::Bind(const char* name, void (GameRebornControllor::*handler)(), GameObject** out) {
    GameObject* go = gameObject()->FindDeep(name);
    // Written before the missing check, so the caller's pointer becomes null when the object is
    // absent, and later code can test it.
    if (out) *out = go;
    if (!go) {
        Log::Error("GameReborn: the template has no '{}'", name);
        return;
    }
    if (auto* t = go->GetComponent<UiTouchable>()) t->onClick.Add(this, handler);
    else Log::Error("GameReborn: '{}' has no UiTouchable", name);
}

void GameRebornControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    Bind("RebornButton", &GameRebornControllor::RebornOnClick, &goRebornBtn);
    Bind("CloseButton", &GameRebornControllor::CloseOnClick, &goCloseBtn);
    Bind("CancelButton", &GameRebornControllor::CloseOnClick, &goCancelBtn);
    Bind("UpgradeButton", &GameRebornControllor::UpgradeOnClick, &goUpgradeBtn);
    LevelContent = root->FindDeep("LevelContent");
    WuJinContent = root->FindDeep("WuJinContent");
    goPrice = root->FindDeep("Price");
    textHint1 = RebornPart<UiLabel>(root, "Hint1");
    textHint2 = RebornPart<UiLabel>(root, "Hint2");
    textPayBt = RebornPart<UiLabel>(root, "RebornText");
    textCostCount = RebornPart<UiLabel>(root, "CostCount");
    textUpgradeTipCount = RebornPart<UiLabel>(root, "UpgradeTipCount");
    imageCloseBt = RebornPart<UiSprite>(root, "CloseButton");
    imageCostType = RebornPart<UiSprite>(root, "CostIcon");
    textLevelCoinCount = RebornPart<UiLabel>(root, "CoinCount");
    textWuJinScoreCount = RebornPart<UiLabel>(root, "ScoreCount");
    nameText = RebornPart<UiLabel>(root, "NameText");
    // Slots are numbered from 0 without gaps: with Prop0, Prop1 and Prop3 in the template, the
    // search stops at 2 and keeps two slots. The three vectors grow together, with null for a
    // missing icon or count, so one index means the same slot in each.
    for (int i = 0;; ++i) {
        GameObject* slot = root->FindDeep("Prop" + std::to_string(i));
        if (!slot) break;
        tranArrProps.push_back(slot->transform());
        GameObject* icon = slot->FindDeep("Icon");
        GameObject* count = slot->FindDeep("Count");
        imageArrPropsIcon.push_back(icon ? icon->GetComponent<UiSprite>() : nullptr);
        textPropsCount.push_back(count ? count->GetComponent<UiLabel>() : nullptr);
    }
    if (tranArrProps.empty()) Log::Error("GameReborn: the template has no fruit slots 'Prop0'...");

    PlayerData& save = PlayerData::Instance();
    save.UpdateModelChangeEvent.Add(this, &GameRebornControllor::OnUpdateModelChange);
    subscribed_ = true;
    const bool wuJin = save.IsWuJinGameMode();
    if (LevelContent) LevelContent->SetActive(!wuJin);
    if (WuJinContent) WuJinContent->SetActive(wuJin);

    // The configured line carries the placeholder "NameStr", which is replaced by the hero's name
    // wherever it occurs. The model comes from the run when there is one, otherwise from the save.
    descTextStr = RunSettings::Instance().rebornNameText;
    if (nameText) {
        const int modelId = GameData::Instance() ? GameData::Instance()->selectedModelId : save.GetSelectedModel();
        std::string line = descTextStr;
        const std::string name = ModelData::Instance().GetName(modelId);
        // The search resumes after the inserted name, not at its start. A name that itself
        // contained "NameStr" would otherwise be replaced again without end.
        for (size_t at = line.find("NameStr"); at != std::string::npos; at = line.find("NameStr", at + name.size()))
            line.replace(at, 7, name);
        nameText->text = line;
    }
    if (textHint2) textHint2->text = RunSettings::Instance().rebornHintEffect;
}

void GameRebornControllor::OnDestroy() {
    // The save may already be gone at shutdown, and Instance() is called only once HasInstance()
    // confirms it is still there.
    if (subscribed_ && PlayerData::HasInstance())
        PlayerData::Instance().UpdateModelChangeEvent.Remove(this, &GameRebornControllor::OnUpdateModelChange);
    // Cleared only if it still points here, so destroying an old box does not unregister a newer
    // one.
    if (Instance == this) Instance = nullptr;
}

void GameRebornControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    decided_ = false;
    PlayerData& save = PlayerData::Instance();
    // Read before the price is decided, because the tutorial makes the revive free.
    isGuideReborn = save.GetUIGuideState(UIGuideType::GameRebornGuide);
    if (isGuideReborn && goRebornBtn) {
        if (GameObject* finger = goRebornBtn->FindDeep("FingerGuide")) finger->SetActive(false);
    }
    AudioManger::Play(SoundName::ZorvanDeath);
    const RunSettings& settings = RunSettings::Instance();
    // Decided once per showing and kept in bIsFreeReborn, so the text, the charge and the
    // allowance count all follow the same answer.
    bIsFreeReborn = IsFreeReborn(save.GetFreeRebornTimes(), settings.freeRebornTimes, save.GetSelectedLevel(),
                                 save.IsWuJinGameMode(), isGuideReborn);
    FillContent();
    ADInterface::SendPointType(ADPointType::RebornStart);
    // The tutorial's revive: its step points at the (free) revive button.
    if (isGuideReborn && UIGuideControllor::Instance) UIGuideControllor::Instance->Show(UIGuideType::GameRebornGuide);
}

// Fills everything that depends on this showing. The upgrade button is switched before
// RefreshTipsNum, which reads its active state. The reward part needs a run; without GameData it
// stays as it was.
void GameRebornControllor::FillContent() {
    const RunSettings& settings = RunSettings::Instance();
    if (textHint1) textHint1->text = bIsFreeReborn ? settings.rebornHintFree : settings.rebornHintPaid;
    if (textPayBt) textPayBt->text = bIsFreeReborn ? settings.rebornFreeButtonText : settings.rebornButtonText;
    if (goPrice) goPrice->SetActive(!bIsFreeReborn);
    if (!bIsFreeReborn) {
        if (imageCostType) imageCostType->sprite.SetName(PriceIcon(settings.rebornCostType));
        if (textCostCount) textCostCount->text = std::to_string(settings.rebornCostCount);
    }
    // Upgrading the hero needs the hero screen; without it the button is not offered.
    if (goUpgradeBtn) {
        GameUIManager* ui = GameUIManager::Instance;
        goUpgradeBtn->SetActive(ui && ui->Module(UISceneModuleType::CharacterDetail));
    }
    RefreshTipsNum();
    GameData* data = GameData::Instance();
    if (!data) return;
    if (!PlayerData::Instance().IsWuJinGameMode()) {
        if (textLevelCoinCount) textLevelCoinCount->text = std::to_string(data->curCoin());
        // The slots are laid out from the run's rewards, and the first item's position follows
        // from how many there are.
        auto slots = FruitSlots::Layout(data->RewardDictionary);
        firstItemPosX = FruitSlots::FirstItemPosX(static_cast<int>(slots.size()));
        FruitSlots::Show(slots, tranArrProps, imageArrPropsIcon, textPropsCount);
    } else if (textWuJinScoreCount) {
        // Rounds the score to a whole number; in the default rounding mode halves go to the even
        // neighbour, so 2.5 shows as 2 and 3.5 as 4.
        textWuJinScoreCount->text = std::to_string(static_cast<long long>(std::nearbyint(data->curScore())));
    }
}

// The guard comes before any payment, so a second tap after the decision cannot charge again. A
// balance equal to the price is enough. When it falls short, only the hint changes and decided_
// stays false, leaving the player free to try again or close.
void GameRebornControllor::RebornOnClick() {
    if (!shown_ || decided_) return;
    AudioManger::Play(SoundName::ButtonClick);
    if (bIsFreeReborn) {
        RebornCall("Success");
    } else {
        const RunSettings& settings = RunSettings::Instance();
        PlayerData& save = PlayerData::Instance();
        if (save.GetItemNum(settings.rebornCostType) >= settings.rebornCostCount) {
            save.ReduceItemNum(settings.rebornCostType, settings.rebornCostCount);
            RebornCall("Success");
        } else if (textHint1) {
            textHint1->text = settings.rebornCostType == PlayerData::ItemType::Coin ? "金币不足，无法复活"
                                                                                    : "钻石不足，无法复活";
        }
    }
    ADInterface::SendPointType(ADPointType::RebornClick);
}

// Completes a revive that is free or already paid for; any result but "Success" is ignored. The
// guard has to run before Hide, which clears shown_. The allowance is counted before the run
// resumes.
void GameRebornControllor::RebornCall(const std::string& result) {
    if (result != "Success" || !shown_ || decided_) return;
    decided_ = true;
    Hide();
    PlayerData& save = PlayerData::Instance();
    if (CountsAsFreeReborn(bIsFreeReborn, isGuideReborn, save.GetSelectedLevel(), save.IsWuJinGameMode()))
        save.AddFreeRebornTimes();
    if (GameController* gc = GameController::Instance()) gc->Reborn();
    else Log::Error("GameReborn: no GameController to revive the hero");
}

// Declining is final for this showing: the box hides first, then the ending score opens.
void GameRebornControllor::CloseOnClick() {
    if (!shown_ || decided_) return;
    decided_ = true;
    AudioManger::Play(SoundName::CloseBtClick);
    Hide();
    if (GameUIManager* ui = GameUIManager::Instance) ui->ShowModule(UISceneModuleType::GameEndingScore);
}

void GameRebornControllor::Back() {
    CloseOnClick();
}

// Clears shown_ first, so button handlers that check it do nothing from here on. The death sound
// started by Show is cut off here, whichever way the box closes.
void GameRebornControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (AudioManger::HasInstance()) AudioManger::Instance().StopSound(SoundName::ZorvanDeath);
    if (GameUIManager* ui = GameUIManager::Instance) ui->HideModule(UISceneModuleType::GameReborn);
    ADInterface::SendPointType(ADPointType::RebornEnd);
}

// Opens the hero screen over the offer without deciding it: neither flag changes, so the player
// can still revive or decline afterwards.
void GameRebornControllor::UpgradeOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    GameUIManager* ui = GameUIManager::Instance;
    if (!ui || !ui->Module(UISceneModuleType::CharacterDetail)) {
        Log::Warning("GameReborn: there is no hero screen to open");
        return;
    }
    // Only the played hero: the screen cannot turn to another in a run.
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance) {
        const int played = GameData::Instance() ? GameData::Instance()->selectedModelId
                                                : PlayerData::Instance().GetSelectedModel();
        detail->SetModelIndex(detail->IndexOfModel(played));
    }
    ui->ShowModule(UISceneModuleType::CharacterDetail);
}

// Shows the number of upgrade tips for the played hero. The count is taken as 0 when the upgrade
// button is not offered, which hides the badge.
void GameRebornControllor::RefreshTipsNum() {
    if (!textUpgradeTipCount) return;
    const GameData* data = GameData::Instance();
    const int hero = data ? data->selectedModelId : PlayerData::Instance().GetSelectedModel();
    const bool offered = goUpgradeBtn && goUpgradeBtn->activeSelf();
    const int count = offered ? ToolController::GetTipCounnt(hero) : 0;
    // The badge is the label's parent, the red disc.
    GameObject* badge = textUpgradeTipCount->gameObject();
    // Without a parent, the label's own object is switched instead.
    if (Transform* parent = badge->transform()->parent()) badge = parent->gameObject();
    if (count >= 1) textUpgradeTipCount->text = std::to_string(count);
    badge->SetActive(count >= 1);
}

// Keeps the run's hero in step with an upgrade bought while it is going on. A model id holds the
// hero's type in the hundreds and the level in the last two digits: 305 is type 3, level 5. A
// selectedModelType of 0 matches no particular hero, so any change is then accepted.
void GameRebornControllor::OnUpdateModelChange(int modelId) {
    GameData* data = GameData::Instance();
    if (!data) return;
    // Only the played hero's own upgrade renames this run's hero; another hero's leaves it alone.
    if (data->selectedModelType != 0 && modelId / 100 != data->selectedModelType) return;
    data->selectedModelId = modelId;
    data->selectedModelLevel = modelId % 100;
}

}  // namespace hl
