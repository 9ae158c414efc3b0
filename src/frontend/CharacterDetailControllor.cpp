/*
 * Runs the hero detail screen from the bound template nodes, the save and the ModelData table.
 * Init finds the nodes, subscribes to model changes, fills the list of hero ids and spawns their
 * figures; openers then choose an entry with SetModelIndex and call Show. modelIndex addresses
 * three parallel arrays: ids, figures and animators. SetButtonData turns the current entry into
 * title, price and levels, then passes on to SetModelInfo for stats and skills. ZaohuanEvent later
 * spends that cached price, so SetButtonData has to run after each change of entry.
 */
#include "frontend/CharacterDetailControllor.h"

#include "combat/ToolController.h"
#include "core/AnimatorManager.h"
#include "core/GameRebornControllor.h"
#include "data/ConvertTool.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/HeroCarousel.h"
#include "frontend/ModuleLookup.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/UIManager.h"
#include "frontend/UIParticleController.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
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

constexpr const char* kCharactersPool = "CharactersPool";
// Invoke and CancelInvoke are matched by this name, so scheduling and cancelling the delayed
// animation have to use the same constant.
constexpr const char* kPlayModelAnim = "PlayModelAnim";
// The achievement table's CheckType values this screen reports.
constexpr int kRoleCount = 3;
constexpr int kFullLevelRoleCount = 6;
// Resting places of the two panels while the screen is open; the hidden places they slide from and
// back to are in GlobalConst.
const glm::vec3 kShownLeft(-200.0f, 0.0f, 0.0f);
const glm::vec3 kShownRight(200.0f, 0.0f, 0.0f);
const glm::vec4 kGreyed(0.5f, 0.5f, 0.5f, 1.0f);

// Logs a missing node and returns null instead of stopping, so one absent part costs only its own
// feature. Code using the results has to keep its null checks.
GameObject* Object(GameObject* root, const char* name) {
    GameObject* go = root->FindDeep(name);
    if (!go) Log::Error("CharacterDetail: the template has no '{}'", name);
    return go;
}

// Recurses through the children, because a figure is a tree of objects and each carries its own
// layer.
void SetLayer(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

// A row counts as present when its HP text is not empty, so a row added to the table without HP is
// treated as missing here.
bool HasRow(const ModelData& table, int id) {
    return !table.GetProperty("HP", id).empty();
}

// The pointer that has just gone down or up, in screen pixels.
bool DetailPointerIn(PointerPhase phase, glm::vec2& screen) {
    // The first pointer in the wanted phase wins when several match. With no match, screen is left
    // unwritten, so callers must test the result before reading it.
    for (const Pointer& p : Input::pointers()) {
        if (p.phase == phase) {
            screen = p.screen;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string CharacterDetailControllor::StatText(float c, float n, bool atMax) {
    return atMax ? ConvertTool::ToText(c) : ConvertTool::ToText(c) + "->" + ConvertTool::ToText(n);
}

std::pair<float, float> CharacterDetailControllor::BarRatios(float c, float n, float m, bool atMax) {
    // The base is taken from the current value, which keeps a short stretch of bar visible at low
    // levels. With c 100, n 110 and m 200, b is 90 and the bars are 10/110, about 0.09, and
    // 20/110, about 0.18. The clamp holds a next value above the top at a full bar.
    const float b = 0.9f * c;
    if (atMax || !(m - b > 0.0f)) return {1.0f, 1.0f};
    return {std::clamp((c - b) / (m - b), 0.0f, 1.0f), std::clamp((n - b) / (m - b), 0.0f, 1.0f)};
}

std::pair<std::string, std::string> CharacterDetailControllor::SkillLabels(int level, int mid, int max) {
    // With mid 5 and max 10, level 3 gives "5级激活" and "满级激活", level 5 gives "已激活" and "满级激活", and
    // level 10 gives "已激活" twice. SetModelInfo compares against the exact text "已激活" to pick a
    // colour, so both places must change together.
    if (level < mid) return {std::to_string(mid) + "级激活", "满级激活"};
    return {"已激活", level < max ? "满级激活" : "已激活"};
}

std::string CharacterDetailControllor::PriceIcon(const std::string& costType) {
    std::string lower = costType;
    // "Coin" becomes "coin_icon". The lambda takes an unsigned char because std::tolower is
    // undefined for negative values other than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower + "_icon";
}

void CharacterDetailControllor::Load(const Fields& fields) {
    // The scale has to be loaded before Init, since BuildModels applies it once when it spawns the
    // figures.
    fields.Get("modelScale", modelScale);
}

// Looks up the template's nodes by name once and hooks up the touch handlers. A part that is not
// found stays null, and the drawing code skips it.
void CharacterDetailControllor::BindParts() {
    GameObject* root = gameObject();
    auto node = [&](const char* name) -> Transform* {
        GameObject* go = Object(root, name);
        return go ? go->transform() : nullptr;
    };
    LeftContent = node("LeftContent");
    RightContent = node("RightContent");
    modelContainer = node("ModelContainer");
    SlideArea = Object(root, "SlideArea");
    leftButton = ModuleLookup::Part<UiTouchable>(root, "LeftButton", "CharacterDetail");
    rightButton = ModuleLookup::Part<UiTouchable>(root, "RightButton", "CharacterDetail");
    goZaohuanButton = Object(root, "ZaohuanButton");
    UpgradeContent = Object(root, "UpgradeContent");
    goMaxLevelButton = Object(root, "MaxLevelButton");
    UpgradeCountText = ModuleLookup::Part<UiLabel>(root, "UpgradeCount", "CharacterDetail");
    ZaohuanCountText = ModuleLookup::Part<UiLabel>(root, "ZaohuanCount", "CharacterDetail");
    titleText = ModuleLookup::Part<UiLabel>(root, "Title", "CharacterDetail");
    pagePoint = ModuleLookup::Part<PagePoint>(root, "PagePoint", "CharacterDetail");
    auto price = [&](const char* group) {
        PriceGroup p;
        p.group = Object(root, group);
        if (p.group) {
            // Icon and Count are searched inside the group, not from the root, because the four
            // price groups use the same child names.
            if (GameObject* icon = p.group->FindDeep("Icon")) p.icon = icon->GetComponent<UiSprite>();
            if (GameObject* count = p.group->FindDeep("Count")) p.count = count->GetComponent<UiLabel>();
            if (!p.icon || !p.count) Log::Error("CharacterDetail: the price '{}' needs an 'Icon' and a 'Count'", group);
        }
        return p;
    };
    zaohuanCoin = price("ZaohuanCoinPrice");
    zaohuanJewel = price("ZaohuanJewelPrice");
    upgradeCoin = price("UpgradeCoinPrice");
    upgradeJewel = price("UpgradeJewelPrice");
    const char* statNames[3] = {"Hp", "Speed", "Violent"};
    for (int i = 0; i < 3; ++i) {
        // Each stat name is a prefix: "Hp" leads to HpText, HpBar and HpNextBar. The order of the
        // names fixes the stat index that SetModelInfo reads its values by.
        const std::string base = statNames[i];
        stats[i].text = ModuleLookup::Part<UiLabel>(root, (base + "Text").c_str(), "CharacterDetail");
        stats[i].curBar = ModuleLookup::Part<UiSprite>(root, (base + "Bar").c_str(), "CharacterDetail");
        stats[i].nextBar = ModuleLookup::Part<UiSprite>(root, (base + "NextBar").c_str(), "CharacterDetail");
    }
    const char* skillNames[2] = {"MidSkill", "MaxSkill"};
    for (int i = 0; i < 2; ++i) {
        GameObject* block = Object(root, skillNames[i]);
        if (!block) continue;
        // The component type is deduced from the pointer passed in, so one lambda serves both
        // labels and sprites. A missing child or component gives null and a log line.
        auto find = [&]<typename C>(const char* name, C*& out) {
            GameObject* go = block->FindDeep(name);
            out = go ? go->GetComponent<C>() : nullptr;
            if (!out) Log::Error("CharacterDetail: the skill block '{}' has no '{}'", skillNames[i], name);
        };
        find("Name", skills[i].name);
        find("Desc", skills[i].desc);
        find("State", skills[i].label);
        find("Icon", skills[i].icon);
    }
    auto bind = [&](const char* name, void (CharacterDetailControllor::*handler)()) {
        if (auto* t = ModuleLookup::Part<UiTouchable>(root, name, "CharacterDetail")) t->onClick.Add(this, handler);
    };
    bind("ZaohuanButton", &CharacterDetailControllor::ZaohuanOnClick);
    bind("UpgradeButton", &CharacterDetailControllor::UpgradeOnClick);
    bind("LeftButton", &CharacterDetailControllor::LeftOnClick);
    bind("RightButton", &CharacterDetailControllor::RightOnClick);
    bind("CloseButton", &CharacterDetailControllor::BackOnClick);
    // The touchable on this node reports presses and releases, while the SlideArea object kept
    // above is for switching the whole area on or off in Show.
    if (auto* slide = ModuleLookup::Part<UiTouchable>(root, "SlideArea", "CharacterDetail")) {
        slide->onPress.Add(this, &CharacterDetailControllor::SlidePressed);
        slide->onRelease.Add(this, &CharacterDetailControllor::SlideReleased);
    }
}

void CharacterDetailControllor::Init() {
    Instance = this;
    // Decided once here: a GameUIManager present at Init means the screen belongs to a run. Show,
    // Hide and Turn all branch on this flag.
    inGameScene_ = GameUIManager::Instance != nullptr;
    BindParts();
    // Both panels start at their hidden places, so the first Show has somewhere to slide them in
    // from.
    if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
    if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);

    PlayerData& save = PlayerData::Instance();
    save.UpdateModelChangeEvent.Add(this, &CharacterDetailControllor::UpgradeModel);
    subscribed_ = true;

    playerModelStateIds = save.GetModelState();
    modelCount = ModelData::Instance().GetUseModelDataCount();
    HeroCarousel entries;
    entries.Build(modelCount, playerModelStateIds);
    modelAllStateIds = entries.ids();
    // std::clamp needs an upper bound no lower than the lower one, so the inner max turns a
    // modelCount of 0 into the range 0 to 0.
    modelIndex = std::clamp(modelIndex, 0, std::max(0, modelCount - 1));
    iCurModelId = modelAllStateIds.empty() ? 0 : modelAllStateIds[static_cast<size_t>(modelIndex)];
    // Comes after modelAllStateIds is filled, because the figure and animator arrays take their
    // size and order from it.
    BuildModels();
    if (pagePoint && modelCount > 0) pagePoint->Init(modelCount, modelIndex, true);
}

void CharacterDetailControllor::OnDestroy() {
    // HasInstance is asked first so that teardown does not reach for a save object that is already
    // gone, and subscribed_ skips the removal if Init never ran.
    if (subscribed_ && PlayerData::HasInstance())
        PlayerData::Instance().UpdateModelChangeEvent.Remove(this, &CharacterDetailControllor::UpgradeModel);
    // Another screen may have taken over Instance in the meantime; clearing it without the test
    // would wipe that one's pointer.
    if (Instance == this) Instance = nullptr;
}

void CharacterDetailControllor::BuildModels() {
    // One slot per id, filled with null first. A hero whose figure is skipped or fails to spawn
    // keeps its null slot, so the later indices still line up with modelAllStateIds.
    modelTranArr.assign(modelAllStateIds.size(), nullptr);
    modelAnimArr.assign(modelAllStateIds.size(), nullptr);
    if (!modelContainer) return;
    const ModelData& table = ModelData::Instance();
    Pool* pool = PoolManager::Get(kCharactersPool);
    for (size_t i = 0; i < modelAllStateIds.size(); ++i) {
        // An id of a hero not owned has no row of its own, so it is mapped to the row it is
        // displayed with before the table is asked for a prefab.
        const int row = IDTool::GetShowModelId(modelAllStateIds[i]);
        if (!table.GetIsUse(row)) continue;
        const std::string prefab = table.GetPrefabName(row);
        GameObject* model = prefab.empty() || !pool ? nullptr : pool->Spawn(prefab);
        if (!model) {
            Log::Error("CharacterDetail: no hero figure '{}' for ModelData row {}", prefab, row);
            continue;
        }
        Transform* t = model->transform();
        t->SetParent(modelContainer, false);
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalEulerAngles(glm::vec3(0.0f));
        t->SetLocalScale(glm::vec3(modelScale));
        model->SetActive(true);
        // Figures wait inactive until ActivateModel or Turn switches one on, so they do not all
        // stand in the container together.
        model->SetActive(false);
        SetLayer(model, gameObject()->layer);
        auto* anim = model->GetComponent<AnimatorManager>();
        if (anim) {
            anim->Init();
            anim->IsShowIdle(true);
        }
        modelTranArr[i] = model;
        modelAnimArr[i] = anim;
    }
}

int CharacterDetailControllor::IndexOfModel(int modelId) const {
    // Compares hero types, not ids, because the id changes with the level: an opener's id still
    // finds the entry when the two hold different levels of the same hero.
    const int type = IDTool::GetModelType(modelId);
    for (size_t i = 0; i < modelAllStateIds.size(); ++i)
        if (IDTool::GetModelType(modelAllStateIds[i]) == type) return static_cast<int>(i);
    return 0;
}

void CharacterDetailControllor::SetModelIndex(int index) {
    // Besides having nothing to select, an empty list would give the clamp below an upper bound of
    // -1, under its lower bound.
    if (modelAllStateIds.empty()) return;
    modelIndex = std::clamp(index, 0, static_cast<int>(modelAllStateIds.size()) - 1);
    iCurModelId = modelAllStateIds[static_cast<size_t>(modelIndex)];
}

// Switches on the figure at index and all others off; an index without a figure leaves none
// showing.
void CharacterDetailControllor::ActivateModel(int index) {
    for (size_t i = 0; i < modelTranArr.size(); ++i)
        if (modelTranArr[i]) modelTranArr[i]->SetActive(static_cast<int>(i) == index);
}

void CharacterDetailControllor::PlayVoice(const std::string& sound) {
    // An empty name means the table gives no voice for that id, and is skipped without a log line.
    if (!sound.empty() && AudioManger::HasInstance()) AudioManger::Instance().PlaySoundByName(sound);
}

void CharacterDetailControllor::StopVoice(const std::string& sound) {
    if (!sound.empty() && AudioManger::HasInstance()) AudioManger::Instance().StopSoundByName(sound);
}

void CharacterDetailControllor::Show() {
    UIBoxBase::Show();
    PropertyDisplayControllor::ChangeLayer();
    shown_ = true;
    // A leaving slide started by Hide may still be running. Left alive, it would go on pulling the
    // panels out and, on completion, switch the reopened screen off.
    for (Transform* panel : {LeftContent, RightContent})
        if (panel) Tweens::KillTarget(panel);
    // A run's tweens stand still while the revive offer is up: there the panels are placed at once.
    const bool high = QualitySetting::Level() == DeviceQualityLevel::High && !inGameScene_;
    if (LeftContent) {
        if (high) Tweens::LocalMove(LeftContent, kShownLeft, GlobalConst::PlayTime).SetEase(Ease::OutBack);
        else LeftContent->SetLocalPosition(kShownLeft);
    }
    if (RightContent) {
        if (high) Tweens::LocalMove(RightContent, kShownRight, GlobalConst::PlayTime).SetEase(Ease::OutBack);
        else RightContent->SetLocalPosition(kShownRight);
    }
    // The panels are already in place by now. Without entries there is nothing to index, so the
    // rest is skipped, including the start event.
    if (modelAllStateIds.empty()) return;
    ActivateModel(modelIndex);
    if (pagePoint && modelCount > 0) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    for (AnimatorManager* anim : modelAnimArr)
        if (anim) anim->IsShowIdle(true);
    ShowModelAnim();

    // In a run only the played hero is shown: no swipe, greyed arrows that do not answer.
    if (SlideArea) SlideArea->SetActive(!inGameScene_);
    for (UiTouchable* button : {leftButton, rightButton}) {
        if (!button) continue;
        button->interactable = !inGameScene_;
        if (GameObject* image = button->gameObject()->FindDeep("BtnImage"))
            if (auto* sprite = image->GetComponent<UiSprite>()) sprite->color = inGameScene_ ? kGreyed : glm::vec4(1.0f);
    }
    // The run opens the property bar along with this screen; Hide takes it down again.
    if (inGameScene_ && GameUIManager::Instance) GameUIManager::Instance->ShowModule(T::PropertyDisplay);

    // The stored id: a hero not owned has no voice of its own (its type x 100 row).
    const std::string voice = ModelData::Instance().GetZorvanSound(iCurModelId);
    // Stopped before it is played, so reopening on the same hero starts the voice afresh instead
    // of laying a second copy over the first.
    StopVoice(voice);
    PlayVoice(voice);
    ADInterface::SendPointType(ADPointType::CharacterDetailStart);
}

void CharacterDetailControllor::Hide() {
    // The closing slide leaves the object active for a while, so a second close can arrive during
    // it. This guard keeps the end event and the module calls from being repeated.
    if (!shown_) return;
    shown_ = false;
    UIBoxBase::Hide();
    PropertyDisplayControllor::ChangeLayer();
    // Without this, the animation scheduled by ShowModelAnim could still fire after the screen has
    // closed.
    CancelInvoke(kPlayModelAnim);
    for (Transform* panel : {LeftContent, RightContent})
        if (panel) Tweens::KillTarget(panel);
    GameObject* self = gameObject();
    // The animated path needs both panels, because the object is switched off by the right panel's
    // completion. If either is missing, the else branch places what exists and switches off at
    // once.
    if (QualitySetting::Level() == DeviceQualityLevel::High && !inGameScene_ && LeftContent && RightContent) {
        Tweens::LocalMove(LeftContent, GlobalConst::LeftHidePos, GlobalConst::PlayTime).SetEase(Ease::OutBack);
        Tweens::LocalMove(RightContent, GlobalConst::RightHidePos, GlobalConst::PlayTime)
            .SetEase(Ease::OutBack)
            .OnComplete([self] { self->SetActive(false); });
    } else {
        if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
        if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);
        self->SetActive(false);
    }
    if (inGameScene_) {
        if (GameUIManager* ui = GameUIManager::Instance) {
            ui->HideModule(T::CharacterDetail);
            if (UIBoxBase* bar = ui->Module(T::PropertyDisplay)) {
                bar->Hide();
                bar->gameObject()->SetActive(false);  // the bar has no leaving animation to do it
            }
            // The upgrades just bought change what the revive offer's badge counts.
            if (GameRebornControllor* offer = GameRebornControllor::Instance) offer->RefreshTipsNum();
        }
    } else if (UIManager::Instance) {
        UIManager::Instance->HideModule(T::CharacterDetail);
    }
    StopVoice(ModelData::Instance().GetZorvanSound(iCurModelId));
    ADInterface::SendPointType(ADPointType::CharacterDetailEnd);
}

void CharacterDetailControllor::Back() {
    AudioManger::Play(SoundName::ButtonClick);
    Hide();
}

void CharacterDetailControllor::BackOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    Hide();
}

void CharacterDetailControllor::ShowModelAnim() {
    if (modelIndex < 0 || modelIndex >= static_cast<int>(modelAnimArr.size())) return;
    if (AnimatorManager* anim = modelAnimArr[static_cast<size_t>(modelIndex)]) anim->Show();
    // Drops the timer left by the previous hero, so quick turning leaves one pending replay and
    // not a pile of them.
    CancelInvoke(kPlayModelAnim);
    Invoke(kPlayModelAnim, Random::Range(4.0f, 7.0f), [this] { PlayModelAnim(); });
}

void CharacterDetailControllor::PlayModelAnim() {
    // Runs 4 to 7 after ShowModelAnim, so it checks the index again and plays whichever hero is
    // current at that moment. It does not schedule another replay.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(modelAnimArr.size())) return;
    if (AnimatorManager* anim = modelAnimArr[static_cast<size_t>(modelIndex)]) anim->Show();
}

void CharacterDetailControllor::SetBadges(int count) {
    for (UiLabel* label : {UpgradeCountText, ZaohuanCountText}) {
        if (!label) continue;
        // The badge is the label's parent (the red disc).
        GameObject* badge = label->gameObject();
        // A label without a parent is itself switched on and off.
        if (Transform* parent = badge->transform()->parent()) badge = parent->gameObject();
        // The text is left alone at zero or below, since the badge is hidden then.
        if (count > 0) label->text = std::to_string(count);
        badge->SetActive(count > 0);
    }
}

void CharacterDetailControllor::ShowPrice(PriceGroup& coin, PriceGroup& jewel, const std::string& type, int count) {
    // "Coin" lights the coin group; any other type, an empty one included, lights the jewel group.
    // Icon and amount are written to the lit group alone.
    const bool isCoin = IsCoinPrice(type);
    PriceGroup& shown = isCoin ? coin : jewel;
    if (coin.group) coin.group->SetActive(isCoin);
    if (jewel.group) jewel.group->SetActive(!isCoin);
    if (shown.icon) shown.icon->sprite.SetName(PriceIcon(type));
    if (shown.count) shown.count->text = std::to_string(count);
}

void CharacterDetailControllor::SetButtonData() {
    if (modelAllStateIds.empty()) return;
    const ModelData& table = ModelData::Instance();
    const int entry = modelAllStateIds[static_cast<size_t>(modelIndex)];
    modelLevel = IDTool::GetModelLevel(entry);
    modelType = IDTool::GetModelType(entry);
    // Counted from the stored id, before showModelId replaces it with the displayed row.
    SetBadges(ToolController::GetTipCounnt(entry));
    showModelId = IDTool::GetShowModelId(entry);
    if (!HasRow(table, showModelId)) {
        Log::Error("CharacterDetail: {} has no row {}; the screen keeps the values shown last", table.GetFileName(),
                   showModelId);
        return;
    }
    maxLevel = table.GetMaxLevel(showModelId);
    midLevel = table.GetMidLevel(showModelId);
    const std::string name = table.GetName(showModelId);
    // Level 0 means not owned. The unlock price is read from showModelId itself, since that is the
    // row the hero will reach by being unlocked.
    if (modelLevel == 0) {
        if (titleText) titleText->text = name;
        if (goZaohuanButton) goZaohuanButton->SetActive(true);
        if (UpgradeContent) UpgradeContent->SetActive(false);
        if (goMaxLevelButton) goMaxLevelButton->SetActive(false);
        upgradeType = table.GetUpgradeCostType(showModelId);
        upgradeCount = table.GetUpgradeCostCount(showModelId);
        ShowPrice(zaohuanCoin, zaohuanJewel, upgradeType, upgradeCount);
    } else {
        if (titleText) titleText->text = name + " " + std::to_string(modelLevel) + "级";
        const bool atMax = modelLevel >= maxLevel;
        if (goZaohuanButton) goZaohuanButton->SetActive(false);
        if (UpgradeContent) UpgradeContent->SetActive(!atMax);
        if (goMaxLevelButton) goMaxLevelButton->SetActive(atMax);
        if (!atMax) {
            // The cost of an upgrade is stored in the row of the level being bought: a hero at id
            // 203 pays the cost given in row 204.
            const int next = showModelId + 1;
            if (HasRow(table, next)) {
                upgradeType = table.GetUpgradeCostType(next);
                upgradeCount = table.GetUpgradeCostCount(next);
            } else {
                // Without the next level's row there is no price to pay: the upgrade is not offered.
                Log::Error("CharacterDetail: {} has no row {}; level {} cannot be bought", table.GetFileName(), next,
                           modelLevel + 1);
                if (UpgradeContent) UpgradeContent->SetActive(false);
                // ZaohuanEvent refuses an owned hero with an empty type, so clearing it also
                // blocks a press that still gets through.
                upgradeType.clear();
                upgradeCount = 0;
            }
            ShowPrice(upgradeCoin, upgradeJewel, upgradeType, upgradeCount);
        }
    }
    SetModelInfo(showModelId);
}

void CharacterDetailControllor::SetModelInfo(int id) {
    const ModelData& table = ModelData::Instance();
    if (!HasRow(table, id)) {
        Log::Error("CharacterDetail: {} has no row {}; the stats keep the values shown last", table.GetFileName(), id);
        return;
    }
    // Derived from the id passed in. After SetButtonData shows a hero not owned, this holds the
    // level of the displayed row and no longer the 0 of the stored entry.
    modelLevel = IDTool::GetModelLevel(id);
    maxLevel = table.GetMaxLevel(id);
    maxModelId = IDTool::GetMaxModelId(IDTool::GetModelType(id), maxLevel);
    const bool atMax = modelLevel >= maxLevel;
    // At the top level there is no next row, so the hero is compared with itself.
    int nextId = atMax ? id : id + 1;
    if (!HasRow(table, nextId)) {
        Log::Error("CharacterDetail: {} has no row {}; its stats show as this level's", table.GetFileName(), nextId);
        // Next and current values are then equal, so a stat of 100 reads "100->100" and its two
        // bars have the same length.
        nextId = id;
    }
    int topId = maxModelId;
    if (!HasRow(table, topId)) {
        Log::Error("CharacterDetail: {} has no row {}; the bars measure to this level", table.GetFileName(), topId);
        // With the top equal to the current value the bars come out full: for 100 the base is 90
        // and the ratio 10/10.
        topId = id;
    }
    // Health, speed, violent time.
    auto value = [&table](int stat, int row) {
        return stat == 0 ? table.GetHP(row) : stat == 1 ? table.GetSpeed(row) : table.GetViolentTime(row);
    };
    for (int i = 0; i < 3; ++i) {
        const float c = value(i, id);
        const float n = value(i, nextId);
        const float m = value(i, topId);
        if (stats[i].text) stats[i].text->text = StatText(c, n, atMax);
        const auto [cur, next] = BarRatios(c, n, m, atMax);
        if (stats[i].curBar) stats[i].curBar->fillAmount = cur;
        if (stats[i].nextBar) stats[i].nextBar->fillAmount = next;
    }
    const auto [first, second] = SkillLabels(modelLevel, table.GetMidLevel(id), maxLevel);
    const std::string names[2] = {table.GetMidLevelSkill(id), table.GetMaxLevelSkill(id)};
    const std::string descs[2] = {table.GetMidLevelSkillDesc(id), table.GetMaxLevelSkillDesc(id)};
    const std::string icons[2] = {table.GetMidLevelSkillIcon(id), table.GetMaxLevelSkillIcon(id)};
    const std::string labels[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (skills[i].name) skills[i].name->text = names[i];
        if (skills[i].desc) skills[i].desc->text = descs[i];
        if (skills[i].icon) skills[i].icon->sprite.SetName(icons[i]);
        if (skills[i].label) {
            skills[i].label->text = labels[i];
            // Green for an active skill, amber for one still to be reached, chosen by the label's
            // wording.
            skills[i].label->color = labels[i] == "已激活" ? glm::vec4(0.55f, 0.95f, 0.45f, 1.0f)
                                                          : glm::vec4(1.0f, 0.85f, 0.4f, 1.0f);
        }
    }
}

void CharacterDetailControllor::ZaohuanOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    // Both buttons end in the same purchase. Adding one to the entry's id is an unlock for a hero
    // not owned and an upgrade for an owned one.
    ZaohuanEvent();
}

void CharacterDetailControllor::UpgradeOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    ZaohuanEvent();
}

bool CharacterDetailControllor::ZaohuanEvent() {
    if (modelAllStateIds.empty()) return false;
    // A hero at its top level has nothing more to buy (a press that arrives after the last upgrade).
    if (modelLevel > 0 && modelLevel >= maxLevel) return false;
    if (modelLevel > 0 && upgradeType.empty()) return false;
    PlayerData& save = PlayerData::Instance();
    if (upgradeType == "Coin" || upgradeType == "Jewel") {
        // The balance is tested before anything is changed, so a refusal leaves both save and
        // entry untouched. At a price of 500, a balance of 499 is refused and 500 is accepted.
        if (save.GetItemNum(upgradeType) < upgradeCount) return false;
        save.ReduceItemNum(upgradeType, upgradeCount);
    }
    // A reference, so the step up is written into the carousel's own list: 200 becomes 201 on an
    // unlock, 203 becomes 204 on an upgrade.
    int& entry = modelAllStateIds[static_cast<size_t>(modelIndex)];
    entry += 1;
    const int newId = entry;
    save.UpdateModelState(newId);
    iCurModelId = newId;
    modelLevel = IDTool::GetModelLevel(newId);

    // Compares the new level with the limits cached by SetButtonData. The middle level is tested
    // first, so its sound wins if both limits are equal.
    if (modelLevel == midLevel) AudioManger::Play(SoundName::UpgredeMidLevel);
    else if (modelLevel == maxLevel) AudioManger::Play(SoundName::UpgredeMaxLevel);
    else AudioManger::Play(SoundName::UpgredeUi);

    const std::string name = ModelData::Instance().GetName(newId);
    // Reaching level 1 is the unlock and is reported as such; higher levels get the upgrade
    // effects and the upgrade event.
    if (modelLevel == 1) {
        CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_WakeUp, {"角色召唤", name});
    } else {
        if (GameObject* button = gameObject()->FindDeep("UpgradeButton"))
            UIParticleController::Play(UIParticleType::ButtonClick, button->transform()->position(), transform());
        if (modelContainer)
            UIParticleController::Play(UIParticleType::LevelUpgrade,
                                       modelContainer->position() - glm::vec3(0.0f, 60.0f, 0.0f), transform());
        CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_Upgrade, {name, std::to_string(newId)});
    }
    // The coins and the new level go to the save file together.
    save.SaveData();
    return true;
}

// Listener for the save's model changes. It replaces the id of the matching hero type in place,
// which keeps the carousel order and the figure slots valid, and ignores a type the list does not
// hold.
void CharacterDetailControllor::UpgradeModel(int modelId) {
    const int type = IDTool::GetModelType(modelId);
    bool found = false;
    for (int& id : modelAllStateIds) {
        if (IDTool::GetModelType(id) == type) {
            id = modelId;
            found = true;
            break;
        }
    }
    if (!found) return;
    // The changed hero need not be the one on screen, so the current id is read back from
    // modelIndex and not taken from the argument.
    iCurModelId = modelAllStateIds[static_cast<size_t>(modelIndex)];
    if (IDTool::GetModelType(iCurModelId) == type) iCurModelId = modelId;
    PlayerData::Instance().SetSelectedModel(modelId);
    SetButtonData();
    auto& check = PlayerData::links().achievementCheck;
    // The achievement hook is optional; without one the update ends here, after the screen has
    // been redrawn.
    if (!check) return;
    const int level = IDTool::GetModelLevel(modelId);
    if (level == 1) {
        // Reports the total and not a step of one: entries 201, 300 and 405 count as two owned
        // heroes.
        const auto owned = std::count_if(modelAllStateIds.begin(), modelAllStateIds.end(),
                                         [](int id) { return IDTool::GetModelLevel(id) > 0; });
        check(kRoleCount, static_cast<int>(owned));
    } else if (level == maxLevel) {
        // A local copy lets the lambda capture the level by value without capturing this.
        const int top = maxLevel;
        const auto full = std::count_if(modelAllStateIds.begin(), modelAllStateIds.end(),
                                        [top](int id) { return IDTool::GetModelLevel(id) == top; });
        check(kFullLevelRoleCount, static_cast<int>(full));
    }
}

// Moves the carousel one entry. The old figure and voice are stopped while modelIndex still points
// at them; everything after the index change works on the new hero.
void CharacterDetailControllor::Turn(bool left) {
    if (modelAllStateIds.empty() || inGameScene_) return;
    AudioManger::Play(SoundName::ButtonClick);
    const ModelData& table = ModelData::Instance();
    if (GameObject* model = modelTranArr[static_cast<size_t>(modelIndex)]) model->SetActive(false);
    StopVoice(table.GetZorvanSound(IDTool::GetShowModelId(modelAllStateIds[static_cast<size_t>(modelIndex)])));
    const int count = static_cast<int>(modelAllStateIds.size());
    // Wraps at both ends: with five heroes, left from 0 goes to 4 and right from 4 goes to 0.
    if (left) modelIndex = modelIndex - 1 < 0 ? count - 1 : modelIndex - 1;
    else modelIndex = modelIndex + 1 >= count ? 0 : modelIndex + 1;
    iCurModelId = modelAllStateIds[static_cast<size_t>(modelIndex)];
    if (GameObject* model = modelTranArr[static_cast<size_t>(modelIndex)]) {
        model->SetActive(true);
        Transform* t = model->transform();
        // A drop-in left from an earlier visit to this hero would compete with the new one over
        // the position, so it is ended before the figure is lifted.
        Tweens::KillTarget(t);
        t->SetLocalPosition(glm::vec3(0.0f, 1000.0f, 0.0f));
        Tweens::LocalMove(t, glm::vec3(0.0f), 0.1f);
    }
    PlayVoice(table.GetZorvanSound(IDTool::GetShowModelId(iCurModelId)));
    for (AnimatorManager* anim : modelAnimArr)
        if (anim) anim->IsShowIdle(true);
    ShowModelAnim();
    // The dots move by a relative step, so they stay level with modelIndex only as long as each
    // turn makes exactly one call in the same direction.
    if (pagePoint) {
        if (left) pagePoint->PrePage();
        else pagePoint->NextPage();
    }
    // Reloads price and levels for the new hero; without it, the next purchase would use those of
    // the hero just left.
    SetButtonData();
    UIParticleController::Play(UIParticleType::SelectPlayer, transform()->position() + glm::vec3(200.0f, 0.0f, 0.0f),
                               transform());
}

void CharacterDetailControllor::TurnToLeft() { Turn(true); }
void CharacterDetailControllor::TurnToRight() { Turn(false); }

void CharacterDetailControllor::SlideOnDown(glm::vec2 screen) {
    downPos = screen;
}

void CharacterDetailControllor::SlideOnUp(glm::vec2 screen) {
    upPos = screen;
    // Only horizontal travel counts. From x 100 to 140 gives 40 and shows the previous hero, to 60
    // gives -40 and shows the next, and to 130 gives exactly 30, which does nothing.
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipePixels) TurnToLeft();
    else if (dx < -kSwipePixels) TurnToRight();
}

void CharacterDetailControllor::SlidePressed() {
    glm::vec2 at;
    // The press callback carries no position, so it is looked up among the input pointers. If none
    // is in the Down phase, downPos keeps its earlier value.
    if (DetailPointerIn(PointerPhase::Down, at)) SlideOnDown(at);
}

void CharacterDetailControllor::SlideReleased() {
    glm::vec2 at;
    // A release with no pointer in the Up phase is dropped, so no turn is made from an unknown
    // position.
    if (DetailPointerIn(PointerPhase::Up, at)) SlideOnUp(at);
}

}  // namespace hl
