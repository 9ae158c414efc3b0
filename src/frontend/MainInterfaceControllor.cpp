/*
 * Runs the menu's hub: a carousel of heroes with their bars, the equipped weapon, the count badges
 * and the buttons to other screens. Init finds the parts by name, ties the buttons from one table
 * and subscribes to the save data's hero and weapon events. Arrows, swipes and upgrades change
 * carousel_ and end in SetButtonData, which redraws hero, lock and buttons from it. Browsing does
 * not select a hero: within this class only the two run buttons write the shown hero to the save,
 * and only if it is owned. LateUpdate refits the hub when the canvas width changes.
 */
#include "frontend/MainInterfaceControllor.h"

#include "combat/ToolController.h"
#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "frontend/CharacterDetailControllor.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "frontend/ZorvanZhaohuanControllor.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/host/HostButtonVisibility.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/engine/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PagePoint.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <algorithm>

namespace hl {

namespace {

using T = UISceneModuleType;

constexpr float kSwipePixels = 30.0f;
// Stored as the selected level for an endless run, far above the 30 levels of the map.
constexpr int kEndlessLevelId = 10000;

void Click() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
}

// Finds a child by name and takes its component. A miss is logged and gives nullptr instead of
// stopping the menu, so code that uses the result has to check it.
template <typename C>
C* Part(GameObject* root, const char* name) {
    GameObject* go = root->FindDeep(name);
    C* c = go ? go->GetComponent<C>() : nullptr;
    if (!c) Log::Error("MainInterface: the template has no '{}' with the expected part", name);
    return c;
}

}  // namespace

const std::vector<MainInterfaceControllor::NavButton>& MainInterfaceControllor::NavButtons() {
    using M = MainInterfaceControllor;
    // Each row holds the object name, the screen it opens, whether the host may hide the button,
    // and the press handler. Init fills navObjects_ in this same order, and ApplyButtonVisibility
    // pairs the two by index. The screen type is used for visibility only; what a press opens is
    // decided in the handler, as with ClassicGameButton, which may open LockTip or start a run.
    static const std::vector<NavButton> buttons{
        {"LevelGameButton", T::LevelSelect, false, &M::LevelGameOnClick},
        {"ClassicGameButton", T::LockTip, false, &M::ClassicGameOnClick},
        {"MaxLevelButton", T::CharacterDetail, false, &M::MaxLevelOnClick},
        {"ZaohuanButton", T::CharacterDetail, false, &M::ZaohuanOnClick},
        {"WeaponButton", T::WeaponDetail, false, &M::WeaponOnClick},
        {"MissionButton", T::DailyMission, false, &M::MissionOnClick},
        {"AchieveButton", T::Achievement, false, &M::AchieveOnClick},
        {"SettingButton", T::Setting, false, &M::SettingOnClick},
        {"SignInButton", T::SignIn, false, &M::SignInOnClick},
        {"ShopButton", T::Shop, false, &M::ShopOnClick},
        {"ActivityButton", T::Activity, true, &M::ActivityOnClick},
        {"ConversionButton", T::ConvertCenter, true, &M::ConversionOnClick},
        {"ComplainButton", T::Complain, true, &M::ComplainOnClick},
        {"TurnplateButton", T::Turnplate, true, &M::TurnplateOnClick},
        {"SmashEggButton", T::SmashEgg, true, &M::SmashEggOnClick},
        {"ExchangeActivityButton", T::ExchangeActivity, true, &M::ExchagneActivityOnClick},
    };
    return buttons;
}

const std::vector<std::pair<const char*, const char*>>& MainInterfaceControllor::RequiredParts() {
    // Names and types that Init looks up through Part; keep the two in step. HeroLock is absent
    // because Init accepts a template without it and logs nothing.
    static const std::vector<std::pair<const char*, const char*>> parts = [] {
        std::vector<std::pair<const char*, const char*>> p{
            {"HpBar", "UiSprite"},          {"SpeedBar", "UiSprite"},      {"ViolentBar", "UiSprite"},
            {"HeroName", "UiLabel"},        {"HeroImage", "UiSprite"},     {"WeaponName", "UiLabel"},
            {"WeaponImage", "UiSprite"},    {"AchievementCount", "UiLabel"}, {"DailyCount", "UiLabel"},
            {"ConvertCount", "UiLabel"},    {"UpgradeCount", "UiLabel"},   {"ExchangeActivityCount", "UiLabel"},
            {"SmashEggCount", "UiLabel"},   {"EndlessLock", "UiLabel"},    {"PagePoint", "PagePoint"},
            {"LeftButton", "UiTouchable"},  {"RightButton", "UiTouchable"}, {"SlideArea", "UiTouchable"},
        };
        // Taken from the button table, so a button added there becomes a required part without a
        // second entry here.
        for (const NavButton& b : NavButtons()) p.emplace_back(b.objectName, "UiTouchable");
        return p;
    }();
    return parts;
}

float MainInterfaceControllor::BarRatio(float c, float m) {
    // A maximum of 0 or below, or one that is not a number, gives a full bar instead of a
    // division. Otherwise 30 of 120 gives 0.25, and a negative value gives 0.
    if (!(m > 0.0f) || c >= m) return 1.0f;
    return std::clamp(c / m, 0.0f, 1.0f);
}

bool MainInterfaceControllor::ButtonAvailable(UISceneModuleType type, bool hostControlled) {
    const std::string name(UISceneModuleTypeName(type));
    // The screen's type name serves both as its template name and as the key for the host's
    // setting. Without a template the button is hidden whatever the host says, and the host's
    // setting counts only for rows marked hostControlled.
    if (!Templates::Has(name)) return false;
    return !hostControlled || HostButtonVisibility::IsVisible(name);
}

ModuleManager* MainInterfaceControllor::manager() const {
    // May be null: Open logs that, while Hide skips its report.
    return UIManager::Instance;
}

void MainInterfaceControllor::Bind(const char* name, void (MainInterfaceControllor::*handler)()) {
    if (auto* t = Part<UiTouchable>(gameObject(), name)) t->onClick.Add(this, handler);
}

void MainInterfaceControllor::Init() {
    Instance = this;
    transform()->SetLocalPosition(glm::vec3(0.0f));
    LateUpdate();  // fitted to the window from the first frame it is drawn in
    GameObject* root = gameObject();
    hpProgress = Part<UiSprite>(root, "HpBar");
    speedProgress = Part<UiSprite>(root, "SpeedBar");
    shieldProgress = Part<UiSprite>(root, "ViolentBar");
    heroNameText = Part<UiLabel>(root, "HeroName");
    heroImage = Part<UiSprite>(root, "HeroImage");
    heroLock = root->FindDeep("HeroLock");
    weaponNameText = Part<UiLabel>(root, "WeaponName");
    selectWeaponImage = Part<UiSprite>(root, "WeaponImage");
    AchievementCountText = Part<UiLabel>(root, "AchievementCount");
    DailyCountText = Part<UiLabel>(root, "DailyCount");
    ConvertCountText = Part<UiLabel>(root, "ConvertCount");
    UpgradeCountText = Part<UiLabel>(root, "UpgradeCount");
    ExchangeActivityCountText = Part<UiLabel>(root, "ExchangeActivityCount");
    SmashEggCountText = Part<UiLabel>(root, "SmashEggCount");
    endlessLockText = Part<UiLabel>(root, "EndlessLock");
    pagePoint = Part<PagePoint>(root, "PagePoint");
    for (const NavButton& b : NavButtons()) {
        Bind(b.objectName, b.handler);
        // A null is pushed as well, to keep the indices in line with NavButtons; Bind has already
        // logged the miss.
        navObjects_.push_back(root->FindDeep(b.objectName));
    }
    Bind("LeftButton", &MainInterfaceControllor::TurnToLeft);
    Bind("RightButton", &MainInterfaceControllor::TurnToRight);
    if (auto* slide = Part<UiTouchable>(root, "SlideArea")) {
        slide->onPress.Add(this, &MainInterfaceControllor::SlidePressed);
        slide->onRelease.Add(this, &MainInterfaceControllor::SlideReleased);
    }
    // Taken before the first AnimateHero moves the picture. Read during a drop, the height could
    // be up to 60 units too high.
    if (heroImage) restHeroY_ = heroImage->transform()->localPosition().y;
    for (UiLabel* badge : {AchievementCountText, DailyCountText, ConvertCountText, UpgradeCountText,
                           ExchangeActivityCountText, SmashEggCountText})
        SetBadge(badge, 0);

    PlayerData& save = PlayerData::Instance();
    save.UpdateModelChangeEvent.Add(this, &MainInterfaceControllor::UpgradeModel);
    save.UpdateWeaponEquipChangeEvent.Add(this, &MainInterfaceControllor::WeaponChange);
    // The events report later changes only, so the weapon equipped now is drawn by a direct call.
    // The 0 has no meaning, since WeaponChange ignores its argument and reads the save.
    WeaponChange(0);
    InitData();
}

void MainInterfaceControllor::OnDestroy() {
    // The events refer to this object, so the handlers must go before it does; the check skips
    // this when there is no save data any more.
    if (PlayerData::HasInstance()) {
        PlayerData& save = PlayerData::Instance();
        save.UpdateModelChangeEvent.Remove(this, &MainInterfaceControllor::UpgradeModel);
        save.UpdateWeaponEquipChangeEvent.Remove(this, &MainInterfaceControllor::WeaponChange);
    }
    if (Instance == this) Instance = nullptr;
}

void MainInterfaceControllor::InitData() {
    PlayerData& save = PlayerData::Instance();
    // Rebuilds the carousel from the save and turns it to the selected hero. The match is by hero
    // type, so the level within the id does not matter, and a type that is not found falls back to
    // the first entry. As Show calls this, a hero that was only browsed to is left again when the
    // hub reopens.
    playerModelStateIds = save.GetModelState();
    modelCount = ModelData::Instance().GetUseModelDataCount();
    carousel_.Build(modelCount, playerModelStateIds);
    const int selected = carousel_.IndexOfType(IDTool::GetModelType(save.GetSelectedModel()));
    carousel_.SetIndex(selected < 0 ? 0 : selected);
    modelAllStateIds = carousel_.ids();
    modelIndex = carousel_.index();
    if (pagePoint && modelCount > 0) pagePoint->Init(modelCount, modelIndex, !built_);
    built_ = true;
    SetButtonData();
}

void MainInterfaceControllor::Show() {
    UIBoxBase::Show();
    // The common show puts the hub back at full size: fit it again.
    fittedWidth_ = 0.0f;
    LateUpdate();
    InitData();
    AnimateHero();
    ADInterface::SendPointType(ADPointType::MainStart);
    ShowGuide();
}

void MainInterfaceControllor::ShowGuide() {
    UIGuideControllor* guide = UIGuideControllor::Instance;
    // The hub's tutorial steps wait while the menus open on a screen over the hub.
    if (!guide || GlobalConst::ShowModuleType != T::MainInterface) return;
    // The start step goes first: the weapon tip is considered only while the start step is not
    // enabled, even if that step is then held back by its saved state. The LeftRoleGuide test
    // below stands apart and can follow either branch.
    if (GlobalConst::StartGameGuideEnabled()) {
        // A skipped tutorial shows no start step either.
        if (PlayerData::Instance().GetUIGuideState(UIGuideType::MainInterfaceStartGameGuide))
            guide->Show(UIGuideType::MainInterfaceStartGameGuide);
    } else if (GlobalConst::WeaponDetailGuideEnabled()) {
        guide->ShowBubbleTip(DirectionType::RightDown, UIGuideControllor::newWeaponTip1, {80, 80, 0});
        guide->Show(UIGuideType::MainInterfaceWeaponGuide);
    }
    if (GlobalConst::LeftRoleGuideEnabled()) guide->Show(UIGuideType::LeftRoleGuide);
}

void MainInterfaceControllor::Hide() {
    UIBoxBase::Hide();
    if (ModuleManager* m = manager()) m->HideModule(T::MainInterface);
}

void MainInterfaceControllor::Back() {
    // The back key does not close the hub; it only saves the progress and reports the press.
    PlayerData::Instance().SaveData();
    ADInterface::SendPointType(ADPointType::MainBack);
}

void MainInterfaceControllor::ApplyButtonVisibility() {
    const auto& buttons = NavButtons();
    // The second bound covers a call made before Init has filled navObjects_.
    for (size_t i = 0; i < buttons.size() && i < navObjects_.size(); ++i) {
        if (!navObjects_[i]) continue;
        const NavButton& b = buttons[i];
        // Begins with the general rule for the row; the handler tests below then adjust it for
        // single buttons. Comparing handlers tells the two CharacterDetail buttons apart, which
        // their screen type cannot.
        bool available = ButtonAvailable(b.opens, b.hostControlled);
        // The two run buttons are always there: the endless one explains its lock itself.
        if (b.handler == &MainInterfaceControllor::ClassicGameOnClick) available = true;
        if (b.handler == &MainInterfaceControllor::LevelGameOnClick) available = true;
        // One hero button at a time: unlock for a hero not owned, details for an owned one.
        if (b.handler == &MainInterfaceControllor::ZaohuanOnClick) available = available && !ShownOwned();
        if (b.handler == &MainInterfaceControllor::MaxLevelOnClick) available = available && ShownOwned();
        navObjects_[i]->SetActive(available);
    }
    // Packing comes after the loop because PackRow gives places only to children that are active
    // by then.
    PackRow("NavRow");
    PackRow("HostRow");
}

void MainInterfaceControllor::PackRow(const char* rowName) {
    GameObject* row = gameObject()->FindDeep(rowName);
    if (!row) return;
    std::vector<Transform*> shown;
    for (Transform* child : row->transform()->children())
        if (child->gameObject()->activeSelf()) shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i) {
        glm::vec3 p = shown[i]->localPosition();
        // The last shown child sits at rowRight and each one before it rowStep further left, so
        // hidden buttons leave no gap. With rowRight 300, rowStep 70 and three shown, x becomes
        // 160, 230 and 300; y and z stay.
        p.x = rowRight - rowStep * static_cast<float>(shown.size() - 1 - i);
        shown[i]->SetLocalPosition(p);
    }
}

float MainInterfaceControllor::FitScale(float width, float left, float right, float gap) {
    return UiCanvas::FitScale(width, left, right, gap);
}

void MainInterfaceControllor::FitToWidth(float width) {
    // The shift cancels the scaled middle of the content. With contentLeft -400, contentRight 300
    // and a scale of 0.5, the middle at -50 lands at -25, and x is 25 to bring it back to 0.
    const float scale = FitScale(width, contentLeft, contentRight, edgeGap);
    // Shrunk, the content's middle goes to the screen's middle; at full size the authored place stays.
    const float x = scale < 1.0f ? -0.5f * (contentLeft + contentRight) * scale : 0.0f;
    transform()->SetLocalPosition(glm::vec3(x, 0.0f, 0.0f));
    transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

void MainInterfaceControllor::LateUpdate() {
    // NewWidth yields a value only when a new fit is due; Show sets fittedWidth_ to 0 to force
    // one.
    if (const auto width = UiCanvas::NewWidth(fittedWidth_)) FitToWidth(*width);
}

void MainInterfaceControllor::Load(const Fields& fields) {
    fields.Get("rowRight", rowRight);
    fields.Get("rowStep", rowStep);
    fields.Get("contentLeft", contentLeft);
    fields.Get("contentRight", contentRight);
    fields.Get("edgeGap", edgeGap);
}

void MainInterfaceControllor::SetBadge(UiLabel* label, int count) {
    if (!label) return;
    // The badge is the label's parent (the red disc); a count below 1 hides it.
    GameObject* badge = label->gameObject();
    if (Transform* parent = badge->transform()->parent()) badge = parent->gameObject();
    // Below 1 the old number stays in the hidden label and is overwritten before the badge shows
    // again.
    if (count >= 1) label->text = std::to_string(count);
    badge->SetActive(count >= 1);
}

void MainInterfaceControllor::SetAchievementCount(int count) { SetBadge(AchievementCountText, count); }
void MainInterfaceControllor::SetTaskCount(int count) { SetBadge(DailyCountText, count); }
void MainInterfaceControllor::SetConvertCount(int count) { SetBadge(ConvertCountText, count); }
void MainInterfaceControllor::SetExchangeActivityCount(int count) { SetBadge(ExchangeActivityCountText, count); }
void MainInterfaceControllor::SetSmashEggCount(int count) { SetBadge(SmashEggCountText, count); }

void MainInterfaceControllor::SetUpgradeCount() {
    // An empty carousel has no current hero to ask about, so the badge gets 0 and hides.
    SetBadge(UpgradeCountText, carousel_.count() > 0 ? ToolController::GetTipCounnt(carousel_.current()) : 0);
}

void MainInterfaceControllor::SetModelInfo(int id) {
    const ModelData& table = ModelData::Instance();
    modelLevel = IDTool::GetModelLevel(id);
    modelType = IDTool::GetModelType(id);
    // The bars compare the hero as it is now with the same hero at its top level. The entry is
    // turned into a table row, the row gives the highest level, and type and level together give
    // the id to compare with. A hero with 300 hit points out of 600 at the top level gets a
    // half-filled bar.
    const int row = IDTool::GetShowModelId(id);
    maxLevel = table.GetMaxLevel(row);
    maxModelId = IDTool::GetMaxModelId(modelType, maxLevel);
    auto fill = [](UiSprite* bar, float c, float m) {
        if (bar) bar->fillAmount = BarRatio(c, m);
    };
    fill(hpProgress, table.GetHP(row), table.GetHP(maxModelId));
    fill(speedProgress, table.GetSpeed(row), table.GetSpeed(maxModelId));
    fill(shieldProgress, table.GetViolentTime(row), table.GetViolentTime(maxModelId));
}

void MainInterfaceControllor::SetButtonData() {
    // The list and index are copied from the carousel even when it is empty. Everything after the
    // check needs a current hero, so an empty carousel leaves the texts, the picture and the
    // buttons as they were.
    modelAllStateIds = carousel_.ids();
    modelIndex = carousel_.index();
    if (carousel_.count() == 0) return;
    const int entry = carousel_.current();
    showModelId = IDTool::GetShowModelId(entry);
    SetModelInfo(entry);
    modelLevel = IDTool::GetModelLevel(entry);
    const ModelData& table = ModelData::Instance();
    if (heroNameText) {
        heroNameText->text = ShownOwned() ? table.GetName(showModelId) + " " + std::to_string(modelLevel) + "级"
                                          : table.GetName(showModelId) + "（未解锁）";
    }
    if (heroImage) {
        heroImage->sprite.SetName(table.GetPlayerIcon(showModelId));
        // A hero not owned appears in three ways at once: darkened here, marked in the name above
        // and covered by HeroLock below.
        heroImage->color = ShownOwned() ? glm::vec4(1.0f) : glm::vec4(0.45f, 0.45f, 0.5f, 1.0f);
    }
    if (heroLock) heroLock->SetActive(!ShownOwned());
    if (endlessLockText) {
        const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
        // This is the same comparison as in ClassicGameOnClick, so the label and the press agree.
        // The text names the level before the unlock level, the one still to be passed.
        const bool locked = challenge < GlobalConst::UnlockWujinLevel;
        endlessLockText->text = locked ? "第" + std::to_string(GlobalConst::UnlockWujinLevel - 1) + "关后开放" : "";
        endlessLockText->gameObject()->SetActive(locked);
    }
    SetUpgradeCount();
    ApplyButtonVisibility();
}

void MainInterfaceControllor::WeaponChange(int /*weaponId*/) {
    const std::vector<int> equipped = PlayerData::Instance().GetEquipWeaponState();
    if (equipped.empty()) return;
    // The last equipped weapon whose type is not 1 wins; the first in the list is shown only if
    // they are all of type 1. Types 1, 3, 2 in that order show the weapon of type 2. With nothing
    // equipped, the earlier name and picture stay.
    int shown = equipped.front();
    for (int id : equipped)
        if (IDTool::GetModelType(id) != 1) shown = id;
    const WeaponData& weapons = WeaponData::Instance();
    if (weaponNameText) weaponNameText->text = weapons.GetWeaponName(shown);
    if (selectWeaponImage) selectWeaponImage->sprite.SetName(weapons.GetSpriteName(shown));
}

void MainInterfaceControllor::UpgradeModel(int modelId) {
    // Redraws only when Replace returns true, and without going through InitData, which would turn
    // the carousel back to the selected hero.
    if (carousel_.Replace(modelId)) SetButtonData();
}

void MainInterfaceControllor::ShowCurrent() {
    // Both turns end here after moving the carousel: the page dots, the hero's data and the drop
    // all follow its new index.
    if (pagePoint && modelCount > 0) pagePoint->Init(modelCount, carousel_.index(), false);
    SetButtonData();
    AnimateHero();
}

void MainInterfaceControllor::AnimateHero() {
    // The hero drops in from above.
    if (heroImage) {
        Transform* t = heroImage->transform();
        // The end point uses the stored height, not the present one: a quick second turn can catch
        // the picture in mid-drop, and it would then come to rest too high. The running tween is
        // killed first so that two of them do not move the same picture.
        const glm::vec3 rest(t->localPosition().x, restHeroY_, t->localPosition().z);
        Tweens::KillTarget(t);
        t->SetLocalPosition(rest + glm::vec3(0.0f, 60.0f, 0.0f));
        Tweens::LocalMove(t, rest, 0.12f);
    }
}

void MainInterfaceControllor::TurnToLeft() {
    Click();
    carousel_.TurnLeft();
    ShowCurrent();
}

void MainInterfaceControllor::TurnToRight() {
    Click();
    carousel_.TurnRight();
    ShowCurrent();
}

void MainInterfaceControllor::SlideOnDown(glm::vec2 screen) {
    downPos = screen;
}

void MainInterfaceControllor::SlideOnUp(glm::vec2 screen) {
    upPos = screen;
    // Only the sideways distance counts. A drag from x 400 to 450 gives 50 and calls TurnToLeft,
    // the same drag backwards calls TurnToRight, and a move of 30 pixels or less turns nothing.
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipePixels) TurnToLeft();
    else if (dx < -kSwipePixels) TurnToRight();
}

// The pointer that has just gone down or up, in screen pixels.
static bool PointerIn(PointerPhase phase, glm::vec2& screen) {
    // The first pointer in the wanted phase is taken when several match. If none does, `screen` is
    // left unset, so callers must look at the result before using it.
    for (const Pointer& p : Input::pointers()) {
        if (p.phase == phase) {
            screen = p.screen;
            return true;
        }
    }
    return false;
}

void MainInterfaceControllor::SlidePressed() {
    glm::vec2 at;
    // The press event brings no position, so it is read from the input's pointers. Without a match
    // downPos keeps its earlier value.
    if (PointerIn(PointerPhase::Down, at)) SlideOnDown(at);
}

void MainInterfaceControllor::SlideReleased() {
    glm::vec2 at;
    if (PointerIn(PointerPhase::Up, at)) SlideOnUp(at);
}

// Returns true when the press was used up by opening the unlock screen for a hero not owned. The
// run buttons must stop then, or they would store that hero as the selected one. The unlock screen
// is given the hero before it is shown.
bool MainInterfaceControllor::OfferUnlock() {
    if (ShownOwned()) return false;
    if (ZorvanZhaohuanControllor::Instance) ZorvanZhaohuanControllor::Instance->InitData(carousel_.current());
    Open(T::ZorvanZhaohuan);
    return true;
}

void MainInterfaceControllor::Open(UISceneModuleType type) {
    ModuleManager* m = manager();
    if (!m) {
        Log::Error("MainInterface: no module manager to open {}", UISceneModuleTypeName(type));
        return;
    }
    m->ShowModule(type);
}

void MainInterfaceControllor::LevelGameOnClick() {
    Click();
    if (OfferUnlock()) return;
    PlayerData::Instance().SetSelectedModel(carousel_.current());
    Open(T::LevelSelect);
}

void MainInterfaceControllor::ClassicGameOnClick() {
    Click();
    if (OfferUnlock()) return;
    PlayerData& save = PlayerData::Instance();
    if (save.GetCurrentChallengeLevel() < GlobalConst::UnlockWujinLevel) {
        Open(T::LockTip);
        return;
    }
    // Sent before SetSelectedLevel, so the event names the level that was selected until now and
    // not kEndlessLevelId.
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::WuJin_Start,
                                {"选择关卡", "Level_" + std::to_string(save.GetSelectedLevel())});
    save.SetGameMode("WuJin");
    save.SetSelectedLevel(kEndlessLevelId);
    save.SetSelectedModel(carousel_.current());
    save.SaveData();
    // LoadScene reads SceneName for the scene to load, so it is set first. Mode, level and hero
    // are already in the save by this point. Ensure makes a loading page if the run never had one,
    // and gives null only when that fails.
    GlobalConst::SceneName = SceneType::GameScene;
    if (LoadingPage* page = LoadingPage::Ensure()) page->LoadScene();
    else Log::Error("MainInterface: no loading page to start the endless run");
}

// Both hero buttons lead to the same screen; ApplyButtonVisibility shows at most one of them,
// depending on whether the hero is owned.
void MainInterfaceControllor::MaxLevelOnClick() { Click(); OpenCharacterDetail(); }
void MainInterfaceControllor::ZaohuanOnClick() { Click(); OpenCharacterDetail(); }

// If the character screen's controller does not exist yet, the choice of hero is skipped and the
// screen is still asked for.
void MainInterfaceControllor::OpenCharacterDetail() {
    // The character screen opens on the hero shown here.
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance)
        detail->SetModelIndex(detail->IndexOfModel(carousel_.current()));
    Open(T::CharacterDetail);
}
// These handlers do not pass through OfferUnlock, so the other screens stay within reach while a
// locked hero is in view.
void MainInterfaceControllor::WeaponOnClick() { Click(); Open(T::WeaponDetail); }
void MainInterfaceControllor::MissionOnClick() { Click(); Open(T::DailyMission); }
void MainInterfaceControllor::AchieveOnClick() { Click(); Open(T::Achievement); }
void MainInterfaceControllor::ActivityOnClick() { Click(); Open(T::Activity); }
void MainInterfaceControllor::SettingOnClick() { Click(); Open(T::Setting); }
void MainInterfaceControllor::SignInOnClick() { Click(); Open(T::SignIn); }
void MainInterfaceControllor::ShopOnClick() {
    Click();
    Open(T::Shop);
    ADInterface::SendPointType(ADPointType::ShopStart);
}
void MainInterfaceControllor::ConversionOnClick() { Click(); Open(T::ConvertCenter); }
void MainInterfaceControllor::ComplainOnClick() { Click(); Open(T::Complain); }
void MainInterfaceControllor::TurnplateOnClick() { Click(); Open(T::Turnplate); }
void MainInterfaceControllor::SmashEggOnClick() { Click(); Open(T::SmashEgg); }
void MainInterfaceControllor::ExchagneActivityOnClick() { Click(); Open(T::ExchangeActivity); }

}  // namespace hl
