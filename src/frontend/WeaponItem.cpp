/*
 * Fills one weapon card and reacts to taps on it. FindParts looks up the child objects by name and
 * hooks the tap handler, and both SetData and SetSelected run it first, so either may be called
 * before Awake. SetData keeps the weapon id that SelectedOnClick later hands to the detail
 * control. SetSelected changes the look alone: scale, particles and frame.
 */
#include "frontend/WeaponItem.h"

#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "frontend/ModuleLookup.h"
#include "frontend/WeaponDetailControl.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {

}  // namespace

void WeaponItem::Awake() {
    FindParts();
}

// The found_ flag makes the lookup run once. Without it every SetData or SetSelected would add
// SelectedOnClick to the touch event again. Parts are tested for null where they are used, so a
// card lacking one still fills the rest.
void WeaponItem::FindParts() {
    if (found_) return;
    found_ = true;
    GameObject* root = gameObject();
    weaponSprite = ModuleLookup::Part<UiSprite>(root, "WeaponImage", "WeaponItem");
    equipMark = root->FindDeep("EquipMark");
    costContent = root->FindDeep("CostContent");
    costSprite = ModuleLookup::Part<UiSprite>(root, "CostIcon", "WeaponItem");
    costText = ModuleLookup::Part<UiLabel>(root, "CostText", "WeaponItem");
    nameText = ModuleLookup::Part<UiLabel>(root, "Name", "WeaponItem");
    descText = ModuleLookup::Part<UiLabel>(root, "Desc", "WeaponItem");
    levelText = ModuleLookup::Part<UiLabel>(root, "Level", "WeaponItem");
    boxSprite = ModuleLookup::Part<UiSprite>(root, "Box", "WeaponItem");
    if (GameObject* ps = root->FindDeep("SelectPS")) selectParticle = ps->GetComponentInChildren<ParticleSystem>(true);
    if (!equipMark || !costContent) Log::Error("WeaponItem: the card template needs 'EquipMark' and 'CostContent'");
    if (auto* touch = root->GetComponent<UiTouchable>()) touch->onClick.Add(this, &WeaponItem::SelectedOnClick);
    else Log::Error("WeaponItem: the card template has no UiTouchable on its root");
}

void WeaponItem::SetData(int id) {
    FindParts();
    weaponId = id;
    const WeaponData& table = WeaponData::Instance();
    // Level 0 counts as not owned. An id of level 3 shows "3级" and hides the price; an id of level
    // 0 hides the level and shows the price.
    const bool owned = IDTool::GetModelLevel(id) > 0;
    if (weaponSprite) {
        weaponSprite->sprite.SetName(table.GetSpriteName(id));
        // A weapon not owned yet shows as a dark silhouette.
        weaponSprite->color = owned ? glm::vec4(1.0f) : glm::vec4(0.35f, 0.36f, 0.42f, 1.0f);
    }
    if (nameText) nameText->text = table.GetWeaponItemName(id);
    if (costContent) costContent->SetActive(!owned);
    if (levelText) {
        levelText->gameObject()->SetActive(owned);
        if (owned) levelText->text = std::to_string(IDTool::GetModelLevel(id)) + "级";
    }
    if (equipMark) equipMark->SetActive(owned && PlayerData::Instance().IsEquipWeapon(id));
    // An owned card leaves the price icon and text as they were, since costContent is switched off
    // above.
    if (owned) {
        if (descText) descText->text = table.GetDesc(id);
    } else {
        const std::string type = table.GetZhaohuanCostType(id);
        if (costSprite) costSprite->sprite.SetName(type == "Coin" ? "coin_icon" : "jewel_icon");
        if (costText) costText->text = std::to_string(table.GetZhaohuanCost(id));
        if (descText) descText->text = table.GetDesc(id);
    }
}

void WeaponItem::SetSelected(bool selected) {
    FindParts();
    isSelected = selected;
    Transform* t = transform();
    // Stops a scale-up still running from the last selection; otherwise it would go on writing the
    // scale and override the smaller size set below.
    Tweens::KillTarget(t);
    if (selected) {
        Tweens::Scale(t, glm::vec3(1.0f), kSelectTweenTime);
        // The particle object is switched on before Play, and on deselection it is stopped before
        // being switched off.
        if (selectParticle) {
            selectParticle->gameObject()->SetActive(true);
            selectParticle->Play();
        }
    } else {
        t->SetLocalScale(glm::vec3(kUnselectedScale));
        if (selectParticle) {
            selectParticle->Stop();
            selectParticle->gameObject()->SetActive(false);
        }
    }
    if (boxSprite) boxSprite->sprite.SetName(selected ? kSelectedFrame : kNormalFrame);
}

// HasInstance is asked first so that a tap does not build the audio manager where none is running.
void WeaponItem::SelectedOnClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    if (WeaponDetailControl::Instance) WeaponDetailControl::Instance->ShowSelectItem(weaponId);
}

}  // namespace hl
