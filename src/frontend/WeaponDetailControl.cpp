/*
 * Drives the weapon screen from one list of ids, with one slot per weapon type. Init finds the
 * template's parts, reads ownership from the save and spawns the cards; Show and Hide slide the
 * two panels and refresh them. Tapping a card or an arrow moves the current slot, and the panel,
 * button and badges are redrawn from that slot's id. An unlock or upgrade checks the table rows,
 * takes the payment, raises the id by one, tells the save and then writes it out. The current id
 * has to stay equal to the list entry at the current index, since the save's change event reads it
 * back from there.
 */
#include "frontend/WeaponDetailControl.h"

#include "combat/ToolController.h"
#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "frontend/ModuleLookup.h"
#include "frontend/GlobalConst.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "frontend/WeaponItem.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/QualitySetting.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PagePoint.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hl {

namespace {

using T = UISceneModuleType;
using IT = PlayerData::ItemType;

// Logs a missing part and returns null instead of stopping, so an incomplete template still opens;
// code using the result has to check it.
GameObject* ObjectOf(GameObject* root, const char* name) {
    GameObject* go = root->FindDeep(name);
    if (!go) Log::Error("WeaponDetail: the template has no '{}'", name);
    return go;
}

UiLabel* CountLabel(GameObject* group) {
    GameObject* go = group ? group->FindDeep("Count") : nullptr;
    return go ? go->GetComponent<UiLabel>() : nullptr;
}

// The buffer holds the longest finite result: a float near 3.4e38 printed with "%.2f" takes 39
// digits, the point and two decimals, which with a sign and the terminator makes 44 of the 48
// bytes.
std::string Format(const char* format, float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), format, static_cast<double>(value));
    return buffer;
}

}  // namespace

// A value of 30 against a top of 120 fills 0.25 of the bar. The negated test also sends a NaN top
// to the full bar, which a plain "top <= 0" would let through to the division.
float WeaponDetailControl::BarRatio(float value, float top) {
    if (!(top > 0.0f)) return 1.0f;
    return std::clamp(value / top, 0.0f, 1.0f);
}

std::string WeaponDetailControl::DamageText(float damage) {
    return Format("%.7g", damage);
}

std::string WeaponDetailControl::SpeedText(float shotsPerSecond) {
    return Format("%.2f", shotsPerSecond);
}

std::string WeaponDetailControl::CriticalText(float critical) {
    return Format("%.7g", critical) + "%";
}

// A row counts as present when its "damage" cell has text, so a row with that cell left blank is
// treated as missing too.
bool WeaponDetailControl::HasRow(int id) {
    return !WeaponData::Instance().GetProperty("damage", id).empty();
}

// Parts are looked up by name below the screen's root, so renaming an object in the template
// breaks its link here. The two effects are searched for directly, without ObjectOf, so their
// absence is not reported by this class; PlayAt then does nothing.
void WeaponDetailControl::FindParts() {
    GameObject* root = gameObject();
    if (GameObject* go = ObjectOf(root, "LeftContent")) LeftContent = go->transform();
    if (GameObject* go = ObjectOf(root, "RightContent")) RightContent = go->transform();
    scrollArea = ModuleLookup::Part<UiScrollArea>(root, "ScrollArea", "WeaponDetail");
    if (GameObject* go = ObjectOf(root, "itemContainer")) itemContainer = go->transform();
    pagePoint = ModuleLookup::Part<PagePoint>(root, "PagePoint", "WeaponDetail");
    unlockButton = ObjectOf(root, "ZhaohuanButton");
    upgradeContent = ObjectOf(root, "UpgradeContent");
    maxLevelBadge = ObjectOf(root, "MaxLevel");
    coinPrice = ObjectOf(root, "CoinPrice");
    jewelPrice = ObjectOf(root, "JewelPrice");
    upgradeBadgeText = CountLabel(ObjectOf(root, "UpgradeBadge"));
    unlockBadgeText = CountLabel(ObjectOf(root, "UnlockBadge"));
    titleText = ModuleLookup::Part<UiLabel>(root, "Title", "WeaponDetail");
    descText = ModuleLookup::Part<UiLabel>(root, "Desc", "WeaponDetail");
    weaponImage = ModuleLookup::Part<UiSprite>(root, "WeaponImage", "WeaponDetail");
    bulletText = ModuleLookup::Part<UiLabel>(root, "BulletText", "WeaponDetail");
    damageText = ModuleLookup::Part<UiLabel>(root, "DamageText", "WeaponDetail");
    speedText = ModuleLookup::Part<UiLabel>(root, "SpeedText", "WeaponDetail");
    criticalText = ModuleLookup::Part<UiLabel>(root, "CriticalText", "WeaponDetail");
    damageBar = ModuleLookup::Part<UiSprite>(root, "DamageBar", "WeaponDetail");
    speedBar = ModuleLookup::Part<UiSprite>(root, "SpeedBar", "WeaponDetail");
    criticalBar = ModuleLookup::Part<UiSprite>(root, "CriticalBar", "WeaponDetail");
    if (GameObject* go = root->FindDeep("ClickFX")) clickEffect = go->GetComponentInChildren<ParticleSystem>(true);
    if (GameObject* go = root->FindDeep("UpgradeFX")) upgradeEffect = go->GetComponentInChildren<ParticleSystem>(true);

    auto bind = [this, root](const char* name, void (WeaponDetailControl::*handler)()) {
        if (auto* t = ModuleLookup::Part<UiTouchable>(root, name, "WeaponDetail")) t->onClick.Add(this, handler);
    };
    bind("ZhaohuanButton", &WeaponDetailControl::ZhaohuanOnClick);
    bind("UpgradeButton", &WeaponDetailControl::UpgradeOnClick);
    bind("LeftButton", &WeaponDetailControl::LeftOnClick);
    bind("RightButton", &WeaponDetailControl::RightOnClick);
    bind("BackButton", &WeaponDetailControl::BackOnClick);
}

// The order matters: the parts and the pool must be known before BuildList, and ReadOwnership must
// fill the list before the first id is taken from it. With no weapon types the id stays 0 and no
// cards are made.
void WeaponDetailControl::Init() {
    Instance = this;
    FindParts();
    if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
    if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);
    PlayerData& save = PlayerData::Instance();
    save.UpdateWeaponChangeEvent.Add(this, &WeaponDetailControl::UpdateWeapon);
    save.UpdateWeaponEquipChangeEvent.Add(this, &WeaponDetailControl::UpdateWeaponEquip);
    itemPool_ = PoolManager::Get("UIItemsPool");

    weaponIndex = 0;
    ReadOwnership();
    weaponId = weaponAllState.empty() ? 0 : weaponAllState[0];
    BuildList();
}

// The handlers are bound to this object, so they have to be removed before it goes. The save is
// touched only while it still exists, as it may be gone first at shutdown.
void WeaponDetailControl::OnDestroy() {
    if (PlayerData::HasInstance()) {
        PlayerData& save = PlayerData::Instance();
        save.UpdateWeaponChangeEvent.Remove(this, &WeaponDetailControl::UpdateWeapon);
        save.UpdateWeaponEquipChangeEvent.Remove(this, &WeaponDetailControl::UpdateWeaponEquip);
    }
    if (Instance == this) Instance = nullptr;
}

// Builds one slot per type, with type t at index t - 1. An id is the type times 100 plus the
// level: owning 203 puts 203 in slot 1, and an unowned type 3 puts 300, level 0, in slot 2.
void WeaponDetailControl::ReadOwnership() {
    PlayerData& save = PlayerData::Instance();
    weaponEquipState = save.GetEquipWeaponState();
    weaponState = save.GetWeaponState();
    weaponCount = WeaponData::Instance().GetWeaponCount(false);
    // The count is kept from going below 0 because a negative number cast to size_t would ask for
    // an enormous list.
    weaponAllState.assign(static_cast<size_t>(std::max(weaponCount, 0)), 0);
    for (int t = 1; t <= weaponCount; ++t) {
        int id = t * 100;
        for (int owned : weaponState) {
            if (IDTool::GetModelType(owned) == t) {
                id = owned;
                break;
            }
        }
        weaponAllState[static_cast<size_t>(t - 1)] = id;
    }
}

// Card i shows list entry i, and later code relies on the two indices matching. A failed spawn
// ends the loop early and leaves fewer cards than entries, which is why users of the card list
// check its size as well.
void WeaponDetailControl::BuildList() {
    if (!itemPool_ || !itemContainer) return;
    const int selected = PlayerData::Instance().GetSelectWeapon();
    for (size_t i = 0; i < weaponAllState.size(); ++i) {
        const int id = weaponAllState[i];
        GameObject* go = itemPool_->Spawn("WeaponItem", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                          itemContainer);
        if (!go) return;  // the pool logged the missing template
        go->name = "WeaponItem" + std::to_string(i);
        go->transform()->SetParent(itemContainer, false);
        // Cards run downwards one step apart: card 0 sits at y 90, card 1 at -30, card 2 at -150.
        go->transform()->SetLocalPosition(glm::vec3(-140.0f, 90.0f - kItemStep * static_cast<float>(i), 0.0f));
        auto* item = go->GetComponent<WeaponItem>();
        if (!item) {
            Log::Error("WeaponDetail: the template 'WeaponItem' has no WeaponItem");
            itemPool_->Despawn(go);
            return;
        }
        item->SetData(id);
        itemList.push_back(item);
        item->SetSelected(id == selected);
    }
    const int entries = static_cast<int>(weaponAllState.size());
    if (pagePoint && entries > 0) pagePoint->Init(entries, weaponIndex, true);
    if (scrollArea) {
        // Five weapon types give a length of 600 in a window of 360, so three cards fit at a time.
        scrollArea->contentLength = kItemStep * static_cast<float>(entries);
        scrollArea->windowSize.y = kVisibleLength;
    }
}

void WeaponDetailControl::MovePanel(Transform* panel, const glm::vec3& to, bool animated, bool deactivateOnArrival) {
    if (!panel) return;
    // Ends any slide still running on this panel; otherwise reopening during a hide would leave
    // two tweens pulling it to different places.
    Tweens::KillTarget(panel);
    if (!animated) {
        panel->SetLocalPosition(to);
        if (deactivateOnArrival) panel->gameObject()->SetActive(false);
        return;
    }
    auto& tween = Tweens::LocalMove(panel, to, GlobalConst::PlayTime).SetEase(Ease::OutBack);
    if (deactivateOnArrival) {
        // Each panel switches itself off on arrival, and whichever finishes last finds the other
        // one inactive and closes the screen. Closing it on the first arrival would cut the other
        // slide short.
        tween.OnComplete([this, panel] {
            panel->gameObject()->SetActive(false);
            // Both panels gone: the screen itself goes too, unless it was shown again meanwhile.
            if (!shown_ && LeftContent && RightContent && !LeftContent->gameObject()->activeSelf() &&
                !RightContent->gameObject()->activeSelf())
                gameObject()->SetActive(false);
        });
    }
}

void WeaponDetailControl::Show() {
    UIBoxBase::Show();
    PropertyDisplayControllor::ChangeLayer();
    shown_ = true;
    // While the guide is on, the panels are put in place at once, so they already stand at their
    // final positions when the bubble tip is shown at the end of this method.
    const bool animated = QualitySetting::Level() == DeviceQualityLevel::High && !GlobalConst::WeaponDetailGuideEnabled();
    // Hide leaves the panels inactive, so they have to be switched on again before they are moved.
    for (Transform* panel : {LeftContent, RightContent})
        if (panel) panel->gameObject()->SetActive(true);
    MovePanel(LeftContent, kLeftShowPos, animated, false);
    MovePanel(RightContent, kRightShowPos, animated, false);
    SetWeaponInfo(weaponId);
    SetButtonData();
    UpdateItemList();
    ScrollToShown();
    ADInterface::SendPointType(ADPointType::WeaponDetailStart);
    if (GlobalConst::WeaponDetailGuideEnabled() && UIGuideControllor::Instance) {
        UIGuideControllor::Instance->ShowBubbleTip(DirectionType::LeftDown, UIGuideControllor::newWeaponTip2, {-40, 100, 0});
        UIGuideControllor::Instance->Show(UIGuideType::WeaponDetailSelectGuide);
    }
}

void WeaponDetailControl::Hide() {
    // Cleared before the panels move, because the slide's completion reads it to decide whether
    // the screen may close. It also makes a further Back during the slide return at once, without
    // a second click sound or hide.
    shown_ = false;
    UIBoxBase::Hide();
    PropertyDisplayControllor::ChangeLayer();
    const bool animated = QualitySetting::Level() == DeviceQualityLevel::High;
    MovePanel(LeftContent, GlobalConst::LeftHidePos, animated, true);
    MovePanel(RightContent, GlobalConst::RightHidePos, animated, true);
    // Without a slide there is no completion callback to close the screen, so it is done here.
    if (!animated) gameObject()->SetActive(false);
    if (UIManager::Instance) UIManager::Instance->HideModule(T::WeaponDetail);
    ADInterface::SendPointType(ADPointType::WeaponDetailEnd);
}

void WeaponDetailControl::Back() {
    if (!shown_) return;
    AudioManger::Play(SoundName::ButtonClick);
    Hide();
}

void WeaponDetailControl::ZhaohuanOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    Zhaohuan();
}

void WeaponDetailControl::UpgradeOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    UpgradeWeapon();
}

// Fills the detail panel from the row that GetShowModelId gives for the id, while the type and
// level come from the id itself. The row and the id can therefore differ, and an unowned weapon
// still has numbers to show. When the row is missing, the method returns before changing any field
// or label.
void WeaponDetailControl::SetWeaponInfo(int id) {
    const WeaponData& table = WeaponData::Instance();
    const int show = IDTool::GetShowModelId(id);
    if (!HasRow(show)) {
        // A hole in the table: say where once, and keep showing the last good numbers.
        if (missingReported_ != show) {
            Log::Error("WeaponDetail: {} has no row {}; the panel keeps the last weapon's numbers",
                       table.GetFileName().empty() ? "Data/WeaponData" : table.GetFileName(), show);
            missingReported_ = show;
        }
        return;
    }
    showWeaponId = show;
    weaponType = IDTool::GetModelType(id);
    weaponLevel = IDTool::GetModelLevel(id);
    if (titleText) {
        titleText->text = weaponLevel == 0 ? table.GetWeaponName(show)
                                           : table.GetWeaponName(show) + " " + std::to_string(weaponLevel) + "级";
    }
    if (descText) descText->text = table.GetWeaponInfo(show);
    if (weaponImage) {
        weaponImage->sprite.SetName(table.GetSpriteName(show));
        // A level 0 weapon is tinted dark grey to mark it as not owned.
        weaponImage->color = weaponLevel > 0 ? glm::vec4(1.0f) : glm::vec4(0.35f, 0.36f, 0.42f, 1.0f);
    }
    if (bulletText) bulletText->text = std::to_string(table.GetAddBulletCount(show));
    const float d = table.GetDamage(show);
    const float cool = table.GetCoolTime(show);
    // The table stores the pause between shots, so the speed is its inverse: 0.25 s gives 4 shots
    // per second. A pause of 0 or less gives 0 instead of a division by zero.
    const float s = cool > 0.0f ? 1.0f / cool : 0.0f;
    const float k = table.GetCritical(show);
    if (damageText) damageText->text = DamageText(d);
    if (speedText) speedText->text = SpeedText(s);
    if (criticalText) criticalText->text = CriticalText(k);
    if (damageBar) damageBar->fillAmount = BarRatio(d, table.GetMaxDamage(show));
    if (speedBar) speedBar->fillAmount = BarRatio(s, table.GetMaxSpeed(show));
    if (criticalBar) criticalBar->fillAmount = BarRatio(k, table.GetMaxCritical(show));
}

// Both badges get the same count and are shown or hidden together. At 0 or below the old text
// stays in the label, but its disc is hidden.
void WeaponDetailControl::SetBadges(int count) {
    for (UiLabel* label : {upgradeBadgeText, unlockBadgeText}) {
        if (!label) continue;
        if (count > 0) label->text = std::to_string(count);
        // The badge is the label's parent (the red disc).
        if (Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(count > 0);
    }
}

// Records the price on display and shows one of the two currency groups. UpgradeWeapon and
// Zhaohuan read the cost from the table again when paying, so changing these fields does not
// change what is charged.
void WeaponDetailControl::ShowPrice(const std::string& type, int count) {
    upgradeType = type;
    upgradeCount = count;
    const bool coin = type == "Coin";
    if (coinPrice) coinPrice->SetActive(coin);
    if (jewelPrice) jewelPrice->SetActive(!coin);
    if (UiLabel* label = CountLabel(coin ? coinPrice : jewelPrice)) label->text = std::to_string(count);
}

// Chooses between three states from the level: 0 offers the unlock, below the top offers the
// upgrade, and the top shows only the badge with both prices hidden.
void WeaponDetailControl::SetButtonData() {
    const WeaponData& table = WeaponData::Instance();
    weaponType = IDTool::GetModelType(weaponId);
    weaponLevel = IDTool::GetModelLevel(weaponId);
    maxLevel = table.GetMaxLevel(IDTool::GetShowModelId(weaponId));
    SetBadges(ToolController::GetWeaponTipCounnt(weaponId));
    auto show = [](GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    if (weaponLevel == 0) {
        show(unlockButton, true);
        show(upgradeContent, false);
        show(maxLevelBadge, false);
        // The unlock price sits in the level one row, so weapon 300 reads row 301. An upgrade
        // reads the row of the current level instead: going from 302 to 303 is priced in row 302.
        // The payment code follows the same rule, and the two must stay in step or the button
        // shows a price that is not the one charged.
        ShowPrice(table.GetZhaohuanCostType(weaponId + 1), table.GetZhaohuanCost(weaponId + 1));
    } else if (weaponLevel < maxLevel) {
        show(unlockButton, false);
        show(upgradeContent, true);
        show(maxLevelBadge, false);
        ShowPrice(table.GetUpgradeCostType(weaponId), table.GetUpgradeCost(weaponId));
    } else {
        show(unlockButton, false);
        show(upgradeContent, false);
        show(maxLevelBadge, true);
        show(coinPrice, false);
        show(jewelPrice, false);
    }
}

// Redraws the cards in place from the list, with the highlight on the entry whose id is the
// current one. The loop stops at the shorter of the two lists, as BuildList may have made fewer
// cards.
void WeaponDetailControl::UpdateItemList() {
    for (size_t i = 0; i < itemList.size() && i < weaponAllState.size(); ++i) {
        itemList[i]->SetData(weaponAllState[i]);
        itemList[i]->SetSelected(weaponAllState[i] == weaponId);
    }
    if (pagePoint && !weaponAllState.empty()) pagePoint->Init(static_cast<int>(weaponAllState.size()), weaponIndex, false);
}

// Index 3 scrolls to 240, which puts card 2 at the top edge and card 3 below it.
void WeaponDetailControl::ScrollToShown() {
    if (!scrollArea) return;
    // The shown card one step below the top edge where there is room, so its neighbours show too.
    scrollArea->ScrollTo(kItemStep * static_cast<float>(weaponIndex - 1), false);
}

// Finds the tapped id in the list and moves the id and the index together. An id that is not
// listed, for example one from before an upgrade, changes nothing.
void WeaponDetailControl::ShowSelectItem(int id) {
    const auto it = std::find(weaponAllState.begin(), weaponAllState.end(), id);
    if (it == weaponAllState.end()) {
        Log::Warning("WeaponDetail: weapon {} is not in the list", id);
        return;
    }
    weaponId = id;
    weaponIndex = static_cast<int>(it - weaponAllState.begin());
    PlayerData& save = PlayerData::Instance();
    save.ChangeEquipWeapon(weaponId);  // the pistols and weapons not owned leave the equipment as it is
    // Only an owned weapon is stored as the selection; tapping a locked one just shows its details
    // and unlock price.
    if (IDTool::GetModelLevel(weaponId) > 0) save.SetSelectWeapon(weaponId);
    SetButtonData();
    SetWeaponInfo(weaponId);
    UpdateItemList();
}

// The index must already be within the list, which both callers ensure by wrapping it. The
// equipment, the stored selection and the highlighted card are left alone, unlike in
// ShowSelectItem.
void WeaponDetailControl::ShowEntry(int index) {
    if (weaponAllState.empty()) return;
    weaponIndex = index;
    weaponId = weaponAllState[static_cast<size_t>(weaponIndex)];
    SetWeaponInfo(weaponId);
    SetButtonData();
    if (pagePoint) pagePoint->Init(static_cast<int>(weaponAllState.size()), weaponIndex, false);
}

void WeaponDetailControl::TurnToLeft() {
    const int n = static_cast<int>(weaponAllState.size());
    if (n == 0) return;
    // Adding n keeps the result from going negative: from index 0 of 5 it gives 4, where -1 % 5
    // would be -1 in C++.
    ShowEntry((weaponIndex - 1 + n) % n);
}

void WeaponDetailControl::TurnToRight() {
    const int n = static_cast<int>(weaponAllState.size());
    if (n == 0) return;
    ShowEntry((weaponIndex + 1) % n);
}

// Checks the stock before taking anything, so a refusal needs no undo. A price equal to the stock
// is accepted and leaves 0.
bool WeaponDetailControl::Pay(const std::string& type, int count) {
    PlayerData& save = PlayerData::Instance();
    // Any currency but coins is paid in jewels.
    const IT currency = type == "Coin" ? IT::Coin : IT::Jewel;
    if (save.GetItemNum(currency) < count) return false;
    save.ReduceItemNum(currency, count);
    return true;
}

void WeaponDetailControl::PlayAt(ParticleSystem* effect, const Transform* at) {
    if (!effect || !at) return;
    effect->gameObject()->SetActive(true);
    effect->transform()->SetPosition(at->position() + glm::vec3(0.0f, 0.0f, -0.5f));
    // Stopping and clearing first makes a repeated tap start the burst afresh instead of adding to
    // particles still in the air.
    effect->Stop();
    effect->Clear();
    effect->Play();
}

// Every check that can refuse comes before Pay, so no currency is taken for an upgrade that cannot
// happen. The rows of both the current and the next level must exist: the first holds the price,
// the second the new numbers.
void WeaponDetailControl::UpgradeWeapon() {
    if (weaponAllState.empty()) return;
    const WeaponData& table = WeaponData::Instance();
    const int level = IDTool::GetModelLevel(weaponId);
    if (level == 0 || level >= table.GetMaxLevel(IDTool::GetShowModelId(weaponId))) return;
    if (!HasRow(weaponId) || !HasRow(weaponId + 1)) {
        Log::Error("WeaponDetail: Data/WeaponData lacks row {} or {}; weapon {} cannot be upgraded", weaponId,
                   weaponId + 1, weaponId);
        return;
    }
    if (!Pay(table.GetUpgradeCostType(weaponId), table.GetUpgradeCost(weaponId))) return;

    AudioManger::Play(SoundName::UpgredeWeapon);
    // The list entry is raised before the save is told, so 302 is already 303 when UpdateWeapon
    // runs. That handler writes the same id into the slot without resizing the list, so this
    // reference stays valid.
    int& entry = weaponAllState[static_cast<size_t>(weaponIndex)];
    entry += 1;
    weaponId = entry;
    PlayerData& save = PlayerData::Instance();
    save.UpdateWeaponState(weaponId);  // its event brings this screen's lists up to date
    weaponLevel = IDTool::GetModelLevel(weaponId);
    SetWeaponInfo(weaponId);
    SetButtonData();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Weapon_Upgrade,
                                {table.GetWeaponName(weaponId), std::to_string(weaponId)});
    if (GameObject* button = gameObject()->FindDeep("UpgradeButton")) PlayAt(clickEffect, button->transform());
    // The card may not exist if BuildList stopped early, hence the size check.
    if (static_cast<size_t>(weaponIndex) < itemList.size()) PlayAt(upgradeEffect, itemList[weaponIndex]->transform());
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UpgradeWeapon, 1);
    // The payment, the new level and the day's progress go out together.
    if (!save.SaveData()) Log::Error("WeaponDetail: the upgrade could not be saved yet; it is kept for the next save");
}

// Unlocks the current weapon by taking it from level 0 to level 1, for example 300 to 301. A
// second tap finds level 1 and returns, so the unlock is not charged twice.
void WeaponDetailControl::Zhaohuan() {
    if (weaponAllState.empty()) return;
    const WeaponData& table = WeaponData::Instance();
    if (IDTool::GetModelLevel(weaponId) != 0) return;
    const int levelOne = weaponId + 1;
    if (!HasRow(levelOne)) {
        Log::Error("WeaponDetail: Data/WeaponData has no row {}; the weapon cannot be unlocked", levelOne);
        return;
    }
    if (!Pay(table.GetZhaohuanCostType(levelOne), table.GetZhaohuanCost(levelOne))) return;

    int& entry = weaponAllState[static_cast<size_t>(weaponIndex)];
    entry += 1;
    weaponId = entry;
    PlayerData& save = PlayerData::Instance();
    // Ownership has to be recorded before the weapon is equipped, because ChangeEquipWeapon
    // ignores a weapon that is not owned.
    save.UpdateWeaponState(weaponId);
    save.ChangeEquipWeapon(weaponId);  // the new weapon is the hero's second weapon
    // The id is already the level one id here, so the bullets granted come from that row.
    save.AddItemNum(IT::BulletCount, table.GetAddBulletCount(weaponId));
    SetWeaponInfo(weaponId);
    SetButtonData();
    UpdateItemList();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Weapon_WakeUp, {"武器购买", table.GetWeaponName(weaponId)});
    if (static_cast<size_t>(weaponIndex) < itemList.size()) PlayAt(upgradeEffect, itemList[weaponIndex]->transform());
    if (!save.SaveData()) Log::Error("WeaponDetail: the unlock could not be saved yet; it is kept for the next save");
}

// Replaces the list entry of the same type, so an incoming 303 takes the place of 302. The index
// does not move: a change to another weapon updates its card while the panel stays on the one
// being viewed.
void WeaponDetailControl::UpdateWeapon(int id) {
    const int type = IDTool::GetModelType(id);
    for (int& entry : weaponAllState) {
        if (IDTool::GetModelType(entry) == type) {
            entry = id;
            break;
        }
    }
    weaponState = PlayerData::Instance().GetWeaponState();
    weaponEquipState = PlayerData::Instance().GetEquipWeaponState();
    if (weaponAllState.empty()) return;
    weaponId = weaponAllState[static_cast<size_t>(weaponIndex)];
    SetButtonData();
    SetWeaponInfo(weaponId);
    UpdateItemList();
}

// The previous id is not needed, since the whole equipment is read again from the save.
void WeaponDetailControl::UpdateWeaponEquip(int /*lastId*/) {
    weaponEquipState = PlayerData::Instance().GetEquipWeaponState();
    // Only the equipped marks change; the highlighted card stays where it is.
    for (size_t i = 0; i < itemList.size() && i < weaponAllState.size(); ++i) itemList[i]->SetData(weaponAllState[i]);
}

}  // namespace hl
