/*
 * Fills the level screen and starts a run from it. Init finds the parts in the template and
 * remembers where the level icon rests; InitData(level) then fills title, missions and rewards,
 * and Show rebuilds the hero carousel. The caller has to run InitData(level) before Show, because
 * Show does not touch the level's part. StartOnClick pays the stamina, writes the choice to the
 * save data and flies the icon, whose end calls LoadScene. The flags shown_, starting_ and
 * playable_ decide which presses count.
 */
#include "frontend/LevelInfoControllor.h"

#include "core/MissionType.h"
#include "data/IDTool.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "frontend/EventLayerController.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/SceneChange.h"
#include "frontend/TaskItem.h"
#include "frontend/GlobalConst.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <cmath>
#include <cstdio>

namespace hl {

namespace {
constexpr const char* kIconTweenId = "LevelInfoIcon";
const glm::vec3 kIconFrom{-572.0f, 400.0f, 0.0f};

std::string Number(float v) {
    if (std::fabs(v - std::round(v)) < 1e-4f) return std::to_string(static_cast<long long>(std::lround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
}  // namespace

std::string LevelInfoControllor::MissionLine(const std::string& desc, float target, bool percent) {
    // A fraction is scaled and rounded to a whole number, so 0.5 is written as "50"; a percent
    // sign has to come from the table's text.
    const std::string value = percent ? std::to_string(std::lround(target * 100.0f)) : Number(target);
    std::string out = desc;
    // Every capital N is replaced, even one inside a word. The search goes on behind the inserted
    // value, so "N of N" with 30 becomes "30 of 30".
    for (size_t at = out.find('N'); at != std::string::npos; at = out.find('N', at + value.size()))
        out.replace(at, 1, value);
    return out;
}

void LevelInfoControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    auto find = [&](const std::string& name) { return root->FindDeep(name); };
    // A missing button is logged and skipped, so the rest of the screen still gets its handlers.
    auto bind = [&](const char* name, void (LevelInfoControllor::*handler)()) {
        GameObject* go = find(name);
        auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
        if (t) t->onClick.Add(this, handler);
        else Log::Error("LevelInfo: the template has no button '{}'", name);
    };
    if (GameObject* go = find("Title")) textTitle = go->GetComponent<UiLabel>();
    // Rows and icons that are not found stay null, and InitData(level) tests for that before it
    // uses them.
    for (int k = 0; k < 3; ++k) {
        if (GameObject* go = find("TaskItem" + std::to_string(k))) taskItems[k] = go->GetComponent<TaskItem>();
        if (GameObject* go = find("DropItem" + std::to_string(k)))
            if (GameObject* icon = go->FindDeep("IconImage")) rewardIcons[k] = icon->GetComponent<UiSprite>();
        if (!taskItems[k]) Log::Error("LevelInfo: the template has no mission row 'TaskItem{}'", k);
    }
    if (GameObject* go = find("ModelIcon")) modelIcon = go->GetComponent<UiSprite>();
    if (GameObject* go = find("ModelName")) textModelName = go->GetComponent<UiLabel>();
    EventMask = find("EventMask");
    if (EventMask) EventMask->SetActive(false);
    if (GameObject* go = find("LevelIcon")) {
        IconImageTran = go->transform();
        // The rest pose is read here, before StartOnClick first moves the icon, because the flight
        // needs it as its goal.
        iconRest_ = IconImageTran->localPosition();
        iconScale_ = IconImageTran->localScale();
        go->SetActive(false);
    }
    bind("StartButton", &LevelInfoControllor::StartOnClick);
    if (GameObject* go = find("StartButton")) startButton_ = go->GetComponent<UiTouchable>();
    bind("CloseButton", &LevelInfoControllor::CloseOnClick);
    bind("LeftButton", &LevelInfoControllor::LeftOnClick);
    bind("RightButton", &LevelInfoControllor::RightOnClick);
}

void LevelInfoControllor::OnDestroy() {
    // The pointer is cleared only if it still names this screen, so a newer screen that has
    // registered itself stays reachable.
    if (Instance == this) Instance = nullptr;
}

bool LevelInfoControllor::IsPlayable(int level) {
    // A level without a row and a level with an empty mission list both count as not playable.
    const auto ids = LevelData::Instance().GetMissionIdList(level);
    return ids && !ids->empty();
}

void LevelInfoControllor::InitData(int level) {
    levelId = level;
    if (textTitle) textTitle->text = "第" + std::to_string(level) + "关";
    const LevelData& levels = LevelData::Instance();
    const MissionData& missions = MissionData::Instance();
    // A level missing from the table gives empty lists, so the loops below hide the rows and icons
    // instead of failing.
    const std::vector<int> ids = levels.GetMissionIdList(level).value_or(std::vector<int>{});
    const std::vector<float> targets = levels.GetMissionNumList(level).value_or(std::vector<float>{});
    const std::vector<int> rewards = levels.GetDropItemRewardIdList(level).value_or(std::vector<int>{});
    playable_ = !ids.empty();
    if (!playable_) Log::Warning("LevelInfo: level {} is not in the level table; it cannot be started", level);
    if (startButton_) startButton_->interactable = playable_;
    PlayerData& save = PlayerData::Instance();
    for (int k = 0; k < 3; ++k) {
        TaskItem* row = taskItems[k];
        if (!row) continue;
        // The id must also exist in the mission table; a row without a valid mission is hidden so
        // that no earlier level's text stays visible.
        const bool has = k < static_cast<int>(ids.size()) && missions.HasMission(ids[k]);
        row->gameObject()->SetActive(has);
        if (!has) continue;
        const int id = ids[k];
        // The targets are a separate list matched by position; if it is shorter than the missions,
        // the target is shown as 0.
        const float target = k < static_cast<int>(targets.size()) ? targets[k] : 0.0f;
        // WinHp targets are stored as fractions, so MissionLine has to turn them into percentages.
        const bool percent = missions.GetMissionType(id) == MissionType::WinHp;
        row->SetContentText(MissionLine(missions.GetDesc(id), target, percent));
        row->SetGetImage(save.GetLevelMissionState(level, id));
    }
    const RewardData& rewardTable = RewardData::Instance();
    for (int k = 0; k < 3; ++k) {
        UiSprite* icon = rewardIcons[k];
        if (!icon) continue;
        const bool has = k < static_cast<int>(rewards.size()) && rewardTable.HasReward(rewards[k]);
        icon->gameObject()->SetActive(has);
        if (has) icon->sprite.SetName(rewardTable.GetIconName(rewards[k]));
    }
}

void LevelInfoControllor::InitData() {
    const ModelData& models = ModelData::Instance();
    modelCount = models.GetUseModelDataCount();
    playerModelStateIds = PlayerData::Instance().GetModelState();
    const int keep = modelIndex;
    // The list has one entry per hero type, with type k at index k - 1; a negative count is
    // treated as zero.
    modelAllStateIds.assign(static_cast<size_t>(std::max(0, modelCount)), 0);
    for (int k = 1; k <= modelCount; ++k) {
        // An id is type x 100 plus a part from 1 up when owned. For type 2 the entry starts as 200
        // and becomes 203 if the save holds 203; if the save holds several ids of one type, the
        // last one wins.
        int entry = k * 100;
        for (int id : playerModelStateIds)
            if (id / 100 == k && id % 100 > 0) entry = id;
        modelAllStateIds[k - 1] = entry;
    }
    modelIndex = keep;
    // The range tests must come before the list is read, since PresetModelIndex sets no upper
    // limit. An index out of range or on a hero not owned moves to the first owned hero, or stays
    // at 0 if there is none.
    if (modelIndex < 0 || modelIndex >= modelCount || modelAllStateIds[modelIndex] % 100 == 0) {
        modelIndex = 0;
        for (int k = 0; k < modelCount; ++k)
            if (modelAllStateIds[k] % 100 > 0) {
                modelIndex = k;
                break;
            }
    }
    ShowModel();
}

void LevelInfoControllor::PresetModelIndex(int modelId) {
    // Id 302 gives index 2, and an id below 100 gives 0 instead of -1. The upper end is checked in
    // InitData, once the number of types is known.
    modelIndex = std::max(0, modelId / 100 - 1);
}

int LevelInfoControllor::selectedModelId() const {
    // Before InitData has filled the list there is no hero, and the 0 makes ShowModel leave the
    // picture and name alone.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(modelAllStateIds.size())) return 0;
    return modelAllStateIds[modelIndex];
}

void LevelInfoControllor::ShowModel() {
    const int id = selectedModelId();
    if (id == 0) return;
    const ModelData& models = ModelData::Instance();
    const int shown = IDTool::GetShowModelId(id);
    if (modelIcon) modelIcon->sprite.SetName(models.GetPlayerIcon(shown));
    if (textModelName) textModelName->text = models.GetName(shown);
}

void LevelInfoControllor::Turn(int step) {
    // Only the owned heroes can be played: the carousel steps over the others.
    if (modelCount <= 0) return;
    // The last try, n equal to modelCount, lands on the current hero again, so with a single owned
    // hero the carousel stays put.
    for (int n = 1; n <= modelCount; ++n) {
        // The second modulo brings negative remainders back into range: with 4 types, index 0 and
        // step -1, -1 becomes 3.
        const int k = ((modelIndex + step * n) % modelCount + modelCount) % modelCount;
        if (modelAllStateIds[k] % 100 > 0) {
            // The click is heard only when the hero really changes.
            if (k != modelIndex && AudioManger::HasInstance())
                AudioManger::Instance().PlaySound(SoundName::ButtonClick);
            modelIndex = k;
            break;
        }
    }
    ShowModel();
}

void LevelInfoControllor::LeftOnClick() {
    if (!starting_) Turn(-1);
}

void LevelInfoControllor::RightOnClick() {
    if (!starting_) Turn(1);
}

void LevelInfoControllor::StartOnClick() {
    if (!shown_ || starting_) return;  // a second press while the run is being started
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    // The button is already switched off for such a level; this test also covers calls that do not
    // come from the button.
    if (!playable_) return;
    PlayerData& save = PlayerData::Instance();
    const int strength = save.GetItemNum(PlayerData::ItemType::Strength);
    // Leaving before starting_ is set keeps the start button usable once there is stamina again.
    if (strength < 1) {
        if (UIManager::Instance) UIManager::Instance->ShowModule(UISceneModuleType::Strength);
        return;
    }
    // The owned heroes are read again: one may have been upgraded while this screen was open.
    InitData();
    const int hero = selectedModelId();
    // Set before the stamina is paid, so a further press cannot pay twice. Show is the only place
    // that resets it.
    starting_ = true;
    save.SetItemNum(PlayerData::ItemType::Strength, strength - 1);
    save.SetSelectedLevel(levelId);
    save.SetGameMode("Level");
    // An entry such as 200 means the hero is not owned; the hero already selected in the save data
    // then stays.
    if (hero % 100 > 0) save.SetSelectedModel(hero);
    Log::Info("LevelInfo: level {} started with hero {}", levelId, save.GetSelectedModel());
    // From here the screen should take no more input while the icon flies, so the mask goes up,
    // the back key is switched off and the event layer becomes Nothing.
    if (EventMask) EventMask->SetActive(true);
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    if (EventLayerController::Instance) EventLayerController::Instance->SetEventLayer(EventLayer::Nothing);
    // The scene is loaded when the flight ends, so without an icon it must be loaded here or the
    // run would never begin.
    if (!IconImageTran) {
        LoadScene();
        return;
    }
    IconImageTran->gameObject()->SetActive(true);
    IconImageTran->SetLocalPosition(kIconFrom);
    IconImageTran->SetLocalScale(iconScale_ * kIconStartScale);
    // Both tweens share one id, so this removes what an earlier flight left before the new pair is
    // added.
    Tweens::Kill(kIconTweenId);
    Tweens::LocalMove(IconImageTran, iconRest_, kIconFlyTime).SetId(kIconTweenId).SetEase(Ease::OutQuad);
    // Move and scale last equally long, and only this one carries the callback, so the scene is
    // requested once per flight.
    Tweens::Scale(IconImageTran, iconScale_, kIconFlyTime)
        .SetId(kIconTweenId)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { LoadScene(); });
}

void LevelInfoControllor::LoadScene() {
    if (!SceneChange::Load(SceneType::GameScene)) Log::Error("LevelInfo: the run cannot be loaded");
}

void LevelInfoControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    // A screen opened again must be startable, so the traces of an earlier start are cleared here:
    // the flag, the mask and the icon.
    starting_ = false;
    if (EventMask) EventMask->SetActive(false);
    if (IconImageTran) IconImageTran->gameObject()->SetActive(false);
    InitData();
    if (GlobalConst::LeftRoleGuideEnabled() && UIGuideControllor::Instance) {
        UIGuideControllor::Instance->ShowBubbleTip(DirectionType::RightDown, UIGuideControllor::newRoleTip2, {-15, -30, 0});
        UIGuideControllor::Instance->Show(UIGuideType::LevelInfoGuide);
    }
}

void LevelInfoControllor::Hide() {
    // Cleared first, so that presses arriving after this point are ignored by the start and close
    // handlers.
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::LevelInfo);
}

void LevelInfoControllor::CloseOnClick() {
    // Once a run is starting the screen can no longer be closed, since the stamina is paid and the
    // scene is about to load.
    if (!shown_ || starting_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    Hide();
}

void LevelInfoControllor::Back() {
    CloseOnClick();
}

}  // namespace hl
