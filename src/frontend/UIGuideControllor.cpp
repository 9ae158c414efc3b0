/*
 * Lays one tutorial step at a time over the screen: a pressable copy of the real button, a
 * swinging hand, a tip bubble, and a badge or price where the step has one. Show(type) checks the
 * step, opens the overlay and builds the copy; a press on the copy is handed to the real control's
 * handler, which may lead on to the next step. showing_ and guideType together tell which step is
 * in front. A tip belongs to the Show(type) that follows it, so ShowBubbleTip has to be called
 * first. Finished steps go to the save and to two report lists.
 */
#include "frontend/UIGuideControllor.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/RunClock.h"
#include "combat/WeaponData.h"
#include "core/GameEndingScoreControllor.h"
#include "core/GameRebornControllor.h"
#include "data/ModelData.h"
#include "frontend/CharacterDetailControllor.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/GuideStepCatalogue.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/WeaponDetailControl.h"
#include "frontend/WeaponItem.h"
#include "platform/engine/Pool.h"
#include "platform/host/CollectInfoEvent.h"
#include "frontend/ModuleLookup.h"
#include "frontend/ModuleManager.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

namespace hl {

namespace {

constexpr const char* kGuideSkipAsk = "跳过教程";
constexpr const char* kGuideSkipConfirm = "确认跳过？";

// The hand swings between start and end, both offsets from the copied button's position; mirrored
// flips the hand by a negative x scale.
struct GuideHandPose {
    glm::vec3 start;
    float rotation;
    glm::vec3 end;
    bool mirrored;
};

GuideHandPose GuideHandPoseFor(DirectionType d) {
    switch (d) {
        case DirectionType::LeftUp: return {{-40, 35, 0}, 270.0f, {-60, 55, 0}, true};
        case DirectionType::RightUp: return {{40, 35, 0}, 90.0f, {60, 55, 0}, false};
        case DirectionType::LeftDown: return {{-50, -10, 0}, 330.0f, {-70, -30, 0}, true};
        case DirectionType::RightDown: return {{50, -10, 0}, 30.0f, {70, -30, 0}, false};
        // Gives a pose of zeros, though ShowHandAnim returns before asking for one with this
        // direction.
        case DirectionType::Null: break;
    }
    return {{0, 0, 0}, 0.0f, {0, 0, 0}, false};
}

// Keeps the order in which the steps first came up; a step shown again adds no second entry.
void GuideRecordOnce(std::vector<UIGuideType>& list, UIGuideType type) {
    for (UIGuideType t : list)
        if (t == type) return;
    list.push_back(type);
}

// How many numbered slots Init looks for under the overlay, from CopySprite0 to CopySprite5 and
// CopyLabel0 to CopyLabel3. A slot the template lacks is left out, which only lowers the number of
// parts a copy can show.
constexpr int kGuideCopySprites = 6;
constexpr int kGuideCopyLabels = 4;

// The length test comes first because the unsigned subtraction would wrap for a name shorter than
// the tail. For "HeroBadge" and "Badge" the comparison starts at 9 - 5 = 4.
bool GuideEndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Copies the look alone; place, scale and activity are set by CopyLook. The slots are reused from
// step to step, so a field not listed here keeps whatever the slot had before.
void GuideCopySprite(const UiSprite& from, UiSprite& to) {
    to.sprite.SetName(from.sprite.name());
    to.size = from.size;
    to.pivot = from.pivot;
    to.color = from.color;
    to.border = from.border;
    to.sliceArt = from.sliceArt;
    to.fillAxis = from.fillAxis;
    to.fillAmount = from.fillAmount;
    to.fillFromEnd = from.fillFromEnd;
}

void GuideCopyLabel(const UiLabel& from, UiLabel& to) {
    to.text = from.text;
    to.fontSize = from.fontSize;
    to.color = from.color;
    to.align = from.align;
    to.decoration = from.decoration;
    to.wrapWidth = from.wrapWidth;
    to.boxHeight = from.boxHeight;
    to.lineSpacing = from.lineSpacing;
}

void GuideSetLayerDeep(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children()) GuideSetLayerDeep(child->gameObject(), layer);
}

void GuideBackKey(bool receive) {
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(receive);
}

}  // namespace

void UIGuideControllor::Init() {
    Instance = this;
    ClearRecord();
    GameObject* root = gameObject();
    transform()->SetLocalPosition(glm::vec3(0.0f));
    // Enemies are held back only while the save is still in the new player state.
    isZombieMove_ = !PlayerData::Instance().GetNewPlayerState();
    guideType = UIGuideType::Null;
    HandGO = root->FindDeep("Hand");
    BubbleContentTran = root->FindDeep("Bubble");
    TipText = ModuleLookup::Label(root, "TipText", "UIGuide");
    GuideButton = root->FindDeep("GuideButton");
    guideButtonSprite = ModuleLookup::Part<UiSprite>(root, "GuideButton", "UIGuide");
    guideButtonTouch = ModuleLookup::Part<UiTouchable>(root, "GuideButton", "UIGuide");
    if (!HandGO) Log::Error("UIGuide: the template has no 'Hand'");
    if (!BubbleContentTran) Log::Error("UIGuide: the template has no 'Bubble'");
    if (guideButtonTouch) {
        guideButtonTouch->onPress.Add(this, &UIGuideControllor::GuideButtonOnDown);
        guideButtonTouch->onRelease.Add(this, &UIGuideControllor::GuideButtonOnUp);
        // A cancelled press ends like a release, otherwise the HUD control pressed through the
        // copy would stay held.
        guideButtonTouch->onCancel.Add(this, &UIGuideControllor::GuideButtonOnUp);
        guideButtonTouch->onClick.Add(this, &UIGuideControllor::GuideButtonOnClick);
    }
    if (auto* skip = ModuleLookup::Part<UiTouchable>(root, "SkipButton", "UIGuide")) {
        skip->onClick.Add(this, &UIGuideControllor::SkipOnClick);
        skipButton_ = skip->transform();
        // The template's x is kept because Update always fits from it. Fitting from the already
        // moved x would leave the button too far in once the window widens again.
        skipAuthoredX_ = skipButton_->localPosition().x;
        skipHalfWidth_ = 0.5f * skip->size.x;
        // No real width is negative, so the first width measured differs from this one.
        skipFittedWidth_ = -1.0f;
    }
    skipText = ModuleLookup::Label(root, "SkipText", "UIGuide");
    guideBadge = root->FindDeep("GuideBadge");
    guideBadgeText = guideBadge ? ModuleLookup::Label(guideBadge, "CountText", "UIGuide") : nullptr;
    priceGroup = root->FindDeep("PriceGroup");
    // Emptied first, as a second Init would otherwise list each slot twice.
    copySprites_.clear();
    copyLabels_.clear();
    for (int i = 0; i < kGuideCopySprites; ++i)
        if (GameObject* go = root->FindDeep("CopySprite" + std::to_string(i))) copySprites_.push_back(go);
    for (int i = 0; i < kGuideCopyLabels; ++i)
        if (GameObject* go = root->FindDeep("CopyLabel" + std::to_string(i))) copyLabels_.push_back(go);
    // The select step's weapon card is a card of the weapon screen's own kind (menu scene only).
    weaponItemScr = nullptr;
    if (UIManager::Instance && !GameUIManager::Instance) {
        if (Pool* items = PoolManager::Get("UIItemsPool")) {
            if (GameObject* card = items->Spawn("WeaponItem", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                root->transform())) {
                card->name = "WeaponItem";
                card->transform()->SetParent(root->transform(), false);
                card->transform()->SetLocalPosition({0.0f, 0.0f, -0.05f});
                GuideSetLayerDeep(card, root->layer);
                weaponItemScr = card->GetComponent<WeaponItem>();
                // The copy's button above it takes the press.
                if (auto* touch = card->GetComponent<UiTouchable>()) touch->interactable = false;
                card->SetActive(false);
            }
        }
    }
    root->SetActive(false);
}

void UIGuideControllor::OnDestroy() {
    // An overlay that another one has already replaced must neither clear the new Instance nor set
    // the enemies walking.
    if (Instance != this) return;
    Instance = nullptr;
    // Enemies of a scene without the tutorial walk.
    isZombieMove_ = true;
}

void UIGuideControllor::Show() {
    UIBoxBase::Show();
    gameObject()->SetActive(true);
    // The back key is turned off while the overlay is up; Close turns it on again.
    GuideBackKey(false);
}

void UIGuideControllor::Hide() {
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::UIGuide);
}

GameObject* UIGuideControllor::RealButtonOf(UIGuideType type) {
    return GuideStepCatalogue::RealButton(type);
}

void UIGuideControllor::FailStep(UIGuideType type, const char* why) {
    // Never leave a player behind an overlay that cannot be passed: the step counts as done.
    bubbleGiven_ = false;
    if (!showing_ && BubbleContentTran) BubbleContentTran->SetActive(false);
    Log::Error("UIGuide: step {} {}; it is marked done", UIGuideTypeName(type), why);
    MarkDone(type);
    // The press or timer that would have ended the pause for these two steps won't come now, so it
    // is lifted here.
    if (type == UIGuideType::GamePlayerUIBulletGuide || type == UIGuideType::ChangeUseWeaponGuide) {
        if (GameData* data = GameData::Instance()) data->IsPause(false);
    }
    // The hero leads from one of these steps to the next. It is asked after MarkDone, in the same
    // order as when the attack step is passed by a press.
    if (type == UIGuideType::GamePlayerUILeftGuide || type == UIGuideType::GamePlayerUIRightGuide ||
        type == UIGuideType::GamePlayerUIAttackGuide) {
        if (PlayerController* hero = PlayerController::Instance()) hero->ShowNewPlayerGuide();
    }
}

std::string UIGuideControllor::AnalyticsText(UIGuideType type, int challengeLevel) {
    return UIGuideTypeName(type) + " max_level" + std::to_string(challengeLevel);
}

// Brings a step to the front, in place of the one there if need be. The checks come before
// guideType and showing_ change, so a refused step doesn't take the place of the one in front.
void UIGuideControllor::Show(UIGuideType type) {
    const GuideStepFacts* facts = GuideStepCatalogue::Of(type);
    if (!facts) {
        FailStep(type, "is not a step of the tutorial");
        return;
    }
    GameObject* real = GuideStepCatalogue::RealButton(type);
    // A step without a hand direction has nothing to press: it gets no button copy and no hand,
    // and ends by other means than a tap.
    const bool needsButton = facts->hand != DirectionType::Null;
    // A menu button that is not on screen now cannot be taught (a price the player has no use for, a
    // layout without it).
    if (needsButton && (!real || (!facts->inRun && !real->activeInHierarchy()))) {
        FailStep(type, "points at a button the screen does not have");
        return;
    }
    // CopyLook uses weaponItemScr without testing it for such steps, so this check has to stay
    // ahead of it.
    if (facts->weaponCard && (!weaponItemScr || GuideStepCatalogue::SelectCardWeapon() == 0)) {
        FailStep(type, "has no weapon card to show");
        return;
    }
    guideType = type;
    // A step replacing the one in front keeps the screen under the overlay as it is.
    const bool replacing = showing_;
    showing_ = true;
    // Every step starts with the skip question unasked, so a first press made on an earlier step
    // doesn't count towards this one.
    skipAsked_ = false;
    if (skipText) skipText->text = kGuideSkipAsk;
    if (!replacing)
        if (ModuleManager* m = ModuleLookup::Current()) m->ShowModule(UISceneModuleType::UIGuide);
    // Needed besides ShowModule, which is passed over for a replacing step or when there is no
    // manager; this call activates the overlay in those cases too.
    Show();
    // The first list starts over with each Init, while the session list lasts until ReplayAll.
    GuideRecordOnce(shown_, type);
    GuideRecordOnce(sessionShown_, type);
    const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide, {"UIGuide", AnalyticsText(type, challenge)});
    Log::Info("Guide: UIGuide {}", AnalyticsText(type, challenge));
    // A step shown without a tip of its own has no bubble (not an empty one, nor the last step's).
    if (!bubbleGiven_ && BubbleContentTran) BubbleContentTran->SetActive(false);
    bubbleGiven_ = false;
    Tweens::Kill(kHandTweenId);
    if (HandGO) HandGO->SetActive(false);
    if (GuideButton) GuideButton->SetActive(needsButton);
    if (weaponItemScr) weaponItemScr->gameObject()->SetActive(false);
    if (needsButton) {
        // The real HUD control appears too (the tutorial reveals the HUD), and the copy sits right over it.
        if (facts->inRun) real->SetActive(true);
        // The copy is built before the badge, price and hand, because these are placed by its size
        // and position.
        CopyLook(*facts, real);
        ShowBadgeAndPrice(*facts);
        if (guideButtonTouch) guideButtonTouch->interactable = true;
        ShowHandAnim(facts->hand);
    }
    if (type == UIGuideType::ChangeUseWeaponGuide) {
        // This step passes by time. A timer left from an earlier showing is stopped, so that only
        // one goes on to the bullet step.
        StopRoutine(changeWeapon_);
        changeWeapon_ = StartRoutine(ChangeWeaponThenBullet());
    }
}

// Lays the overlay's button exactly over the real one and fills its slots with the real one's
// visible parts. The x and y come from the real button, while the copy keeps its own z and so its
// depth within the overlay.
void UIGuideControllor::CopyLook(const GuideStepFacts& facts, GameObject* real) {
    if (!GuideButton) return;
    Transform* copy = GuideButton->transform();
    Transform* from = real->transform();
    const glm::vec3 at = from->position();
    copy->SetPosition({at.x, at.y, copy->position().z});
    glm::vec3 scale = from->lossyScale();
    const glm::vec3 own = transform()->lossyScale();
    // The overlay's own scale is divided out so that the copy comes out as large as the real
    // button: a real scale of 0.8 under an overlay scale of 0.5 gives a local 1.6. A zero overlay
    // scale skips the division.
    if (own.x != 0.0f && own.y != 0.0f) scale = {scale.x / own.x, scale.y / own.y, 1.0f};
    copy->SetLocalScale({scale.x, scale.y, 1.0f});

    auto* art = real->GetComponent<UiSprite>();
    // Copying the look also copies the colour, so the alpha has to be cleared afterwards. The next
    // step with art gets its alpha back from its own copy.
    if (guideButtonSprite) {
        if (art) GuideCopySprite(*art, *guideButtonSprite);
        // Over the weapon card the copy is only its pressable area.
        if (facts.weaponCard || !art) guideButtonSprite->color.a = 0.0f;
    }
    // The real button's touch area wins over its art, as the two may differ in size.
    if (guideButtonTouch) {
        if (auto* touch = real->GetComponent<UiTouchable>()) guideButtonTouch->size = touch->size;
        else if (art) guideButtonTouch->size = art->size;
    }
    // Slots filled by the previous step would otherwise show through on a button with fewer parts.
    for (GameObject* go : copySprites_) go->SetActive(false);
    for (GameObject* go : copyLabels_) go->SetActive(false);
    if (facts.weaponCard) {
        GameObject* card = weaponItemScr->gameObject();
        card->SetActive(true);
        weaponItemScr->SetData(GuideStepCatalogue::SelectCardWeapon());
        weaponItemScr->SetSelected(false);
        card->transform()->SetPosition({at.x, at.y, card->transform()->position().z});
        // Swaps the real card's own scale for the unselected one and keeps that of its parents. If
        // the real card stands at 1.2 and all else at 1, the result is 1.2 * kUnselectedScale /
        // 1.2, which is kUnselectedScale. The floor of 0.01 keeps a card scaled to zero from
        // causing a division by zero.
        card->transform()->SetLocalScale({scale.x * WeaponItem::kUnselectedScale / std::max(0.01f, from->localScale().x),
                                          scale.y * WeaponItem::kUnselectedScale / std::max(0.01f, from->localScale().y),
                                          1.0f});
        return;
    }
    // The visible parts under the real button: its icon, label and frame pieces, where they sit on it.
    const glm::vec3 realScale = from->lossyScale();
    size_t sprites = 0, labels = 0;
    // Walks the tree parents first and siblings in order. The stack hands out its last entry
    // first, so children are pushed in reverse. The order matters because it sets the depth of
    // each slot below.
    std::vector<Transform*> stack(from->children().rbegin(), from->children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Skipping a part also skips everything under it, since its children are never pushed.
        // Badges are left out because ShowBadgeAndPrice draws the overlay's own.
        if (!go->activeSelf() || GuideEndsWith(go->name, "Badge") || go->name == "FingerGuide") continue;
        glm::vec3 offset = t->position() - at;
        // Turns the world distance into the button's own units, as the slot is scaled along with
        // the copy: 40 units at a real scale of 0.8 become 50.
        offset.x = realScale.x != 0.0f ? offset.x / realScale.x : 0.0f;
        offset.y = realScale.y != 0.0f ? offset.y / realScale.y : 0.0f;
        const glm::vec3 partScale = t->lossyScale();
        const glm::vec3 rel{realScale.x != 0.0f ? partScale.x / realScale.x : 1.0f,
                            realScale.y != 0.0f ? partScale.y / realScale.y : 1.0f, 1.0f};
        // Once the slots run out further parts are dropped without an error, but their children
        // are still visited, so a label deeper down can still find a place.
        if (auto* sprite = go->GetComponent<UiSprite>(); sprite && sprites < copySprites_.size()) {
            GameObject* slot = copySprites_[sprites++];
            if (auto* to = slot->GetComponent<UiSprite>()) GuideCopySprite(*sprite, *to);
            // Each later sprite lies a little nearer than the one before, from -0.02 for the first
            // to -0.12 for the sixth. Labels start at -0.16, so text stays in front of all the
            // sprites.
            slot->transform()->SetLocalPosition({offset.x, offset.y, -0.02f * static_cast<float>(sprites)});
            slot->transform()->SetLocalScale(rel);
            slot->SetActive(true);
        }
        if (auto* label = go->GetComponent<UiLabel>(); label && labels < copyLabels_.size()) {
            GameObject* slot = copyLabels_[labels++];
            if (auto* to = slot->GetComponent<UiLabel>()) GuideCopyLabel(*label, *to);
            slot->transform()->SetLocalPosition({offset.x, offset.y, -0.15f - 0.01f * static_cast<float>(labels)});
            slot->transform()->SetLocalScale(rel);
            slot->SetActive(true);
        }
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

void UIGuideControllor::ShowBadgeAndPrice(const GuideStepFacts& facts) {
    // This is the size CopyLook has just taken from the real button, so the call has to come after
    // it.
    const glm::vec2 size = guideButtonSprite ? guideButtonSprite->size : glm::vec2(100.0f);
    const int count = GuideStepCatalogue::BadgeCount(facts.badge);
    if (guideBadge) {
        guideBadge->SetActive(facts.badge != GuideBadge::None && count > 0);
        // Near the top right corner, and in front of the slots: a button of 100 by 60 puts the
        // badge at (45, 27).
        guideBadge->transform()->SetLocalPosition({size.x * 0.5f - 5.0f, size.y * 0.5f - 3.0f, -0.25f});
        if (guideBadgeText && count > 0) guideBadgeText->text = std::to_string(count);
    }
    if (!priceGroup) return;
    priceGroup->SetActive(facts.price != GuidePrice::None);
    if (facts.price == GuidePrice::None) return;
    std::string type;
    int amount = 0;
    switch (facts.price) {
        case GuidePrice::HeroUpgrade:
            type = ModelData::Instance().GetUpgradeCostType(102);
            amount = ModelData::Instance().GetUpgradeCostCount(102);
            break;
        case GuidePrice::WeaponBuy:
            type = WeaponData::Instance().GetZhaohuanCostType(200);
            amount = WeaponData::Instance().GetZhaohuanCost(200);
            break;
        case GuidePrice::WeaponUpgrade:
            type = WeaponData::Instance().GetUpgradeCostType(201);
            amount = WeaponData::Instance().GetUpgradeCost(201);
            break;
        case GuidePrice::None: break;
    }
    // Any type other than "Coin" is shown as a price in jewels.
    const bool coin = type == "Coin";
    GameObject* coinGroup = priceGroup->FindDeep("CoinType");
    GameObject* jewelGroup = priceGroup->FindDeep("JewelType");
    if (coinGroup) coinGroup->SetActive(coin);
    if (jewelGroup) jewelGroup->SetActive(!coin);
    if (GameObject* shown = coin ? coinGroup : jewelGroup)
        if (GameObject* text = shown->FindDeep("CostCount"))
            if (auto* label = text->GetComponent<UiLabel>()) label->text = std::to_string(amount);
    // Left of the copy, where the weapon screen keeps its price.
    priceGroup->transform()->SetLocalPosition({-size.x * 0.5f - 99.0f, 0.0f, -0.1f});
}

// Takes the overlay down but records nothing; marking the step done is up to the caller. guideType
// keeps the value of the closed step, so it means something only together with showing_.
void UIGuideControllor::Close() {
    showing_ = false;
    Hide();
    GuideBackKey(true);
    Tweens::Kill(kHandTweenId);
    if (HandGO) HandGO->SetActive(false);
    if (BubbleContentTran) BubbleContentTran->SetActive(false);
    if (weaponItemScr) weaponItemScr->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void UIGuideControllor::Hide(UIGuideType type) {
    // A late call for a step that is no longer in front must not close the one that replaced it.
    if (!showing_ || guideType != type) return;
    if (type == UIGuideType::ChangeUseWeaponGuide) {
        StopRoutine(changeWeapon_);
        changeWeapon_ = 0;
    }
    Close();
    if (type == UIGuideType::GamePlayerUILeftGuide || type == UIGuideType::GamePlayerUIRightGuide) {
        if (PlayerController* hero = PlayerController::Instance()) {
            // The button taught stays pressed no longer than the step.
            if (type == UIGuideType::GamePlayerUILeftGuide && hero->isTouchLeft) hero->SetLeftButtonPressState(false);
            if (type == UIGuideType::GamePlayerUIRightGuide && hero->isTouchRight) hero->SetRightButtonPressState(false);
            // Called after Close, since it may open the next step, which Close would take down
            // again.
            hero->ShowNewPlayerGuide();
        }
    }
}

void UIGuideControllor::ShowBubbleTip(DirectionType direction, const std::string& tip, glm::vec3 showPos) {
    if (!BubbleContentTran) return;
    static constexpr const char* kFrames[] = {"HorizontalLeftBubbleTran", "HorizontalRightBubbleTran",
                                              "VerticalLeftBubbleTran", "VerticalRightBubbleTran"};
    // The direction's value picks the frame, counted from 1: a value of 2 shows
    // "HorizontalRightBubbleTran". A value outside 1 to 4 switches all four off.
    for (int i = 0; i < 4; ++i)
        if (GameObject* f = BubbleContentTran->FindDeep(kFrames[i]))
            f->SetActive(static_cast<int>(direction) == i + 1);
    BubbleContentTran->SetActive(true);
    // Tells the next Show(type) to keep this bubble; without the flag it would hide it as a
    // leftover of the last step.
    bubbleGiven_ = true;
    if (TipText) TipText->text = tip;
    // Placed for 16:9; on a narrower screen the bubble is kept whole inside it.
    const float x =
        UiCanvas::KeepInside(showPos.x, kBubbleHalfWidth, UiCanvas::Size(Camera::screenSize()).x, kScreenEdgeGap);
    BubbleContentTran->transform()->SetLocalPosition({x, showPos.y, -0.5f});
}

void UIGuideControllor::ShowHandAnim(DirectionType direction) {
    Tweens::Kill(kHandTweenId);
    if (!HandGO || !GuideButton || direction == DirectionType::Null) return;
    HandGO->SetActive(true);
    const GuideHandPose pose = GuideHandPoseFor(direction);
    // Read from the copy, so CopyLook must have placed it. With the copy at (100, 50), RightDown
    // swings the hand between (150, 40) and (170, 20).
    const glm::vec3 target = GuideButton->transform()->localPosition();
    Transform* hand = HandGO->transform();
    hand->SetLocalPosition(target + pose.start + glm::vec3(0, 0, -0.4f));
    hand->SetLocalEulerAngles({0.0f, 0.0f, pose.rotation});
    hand->SetLocalScale({pose.mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    // Unscaled, so the hand keeps moving while the game is paused. The loop has no end of its own
    // and runs until it is killed by its id.
    Tweens::LocalMove(hand, target + pose.end + glm::vec3(0, 0, -0.4f), 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(kHandTweenId);
}

void UIGuideControllor::GuideButtonOnDown() {
    if (!showing_) return;
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    if (!hud) return;
    // Remembered for the release, because guideType may have moved on by then.
    pressedType_ = guideType;
    // These three controls act for as long as they are held; the other steps respond to the click
    // alone.
    switch (guideType) {
        case UIGuideType::GamePlayerUIAttackGuide: hud->FireButtonOnDown(); break;
        case UIGuideType::GamePlayerUILeftGuide: hud->LeftButtonOnDown(); break;
        case UIGuideType::GamePlayerUIRightGuide: hud->RightButtonOnDown(); break;
        default: break;
    }
}

void UIGuideControllor::GuideButtonOnUp() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    const UIGuideType pressed = pressedType_;
    // Cleared at once, so that a cancel following a release doesn't let the control go twice.
    pressedType_ = UIGuideType::Null;
    if (!hud) return;
    // The release goes to the control that was pressed, even when the step has moved on meanwhile.
    switch (pressed) {
        case UIGuideType::GamePlayerUIAttackGuide: hud->FireButtonOnUp(); break;
        case UIGuideType::GamePlayerUILeftGuide: hud->LeftButtonOnUp(); break;
        case UIGuideType::GamePlayerUIRightGuide: hud->RightButtonOnUp(); break;
        default: break;
    }
}

void UIGuideControllor::GuideButtonOnClick() {
    if (!showing_ || reenableLeft_ > 0.0f) return;
    // Copied, because the calls below may open another step and change guideType.
    const UIGuideType type = guideType;
    switch (type) {
        case UIGuideType::GamePlayerUIAttackGuide: {
            // Closed first: ShowNewPlayerGuide may open the next step within this same call, and
            // showing_ afterwards tells whether it did.
            Close();
            MarkDone(type);
            if (PlayerController* hero = PlayerController::Instance()) hero->ShowNewPlayerGuide();
            // A quick second tap must not pass the step that just opened.
            if (showing_) {
                reenableLeft_ = kAttackReenableTime;
                if (guideButtonTouch) guideButtonTouch->interactable = false;
            }
            break;
        }
        case UIGuideType::GamePlayerUIBulletGuide: {
            AudioManger::Play(SoundName::ButtonClick);
            Close();
            MarkDone(type);
            if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->BuyBulletOnClick();
            if (GameController* game = GameController::Instance()) game->ResumeGame();
            break;
        }
        case UIGuideType::GamePlayerUILeftGuide:
        case UIGuideType::GamePlayerUIRightGuide:
        case UIGuideType::GamePlayerUIShowTextGuide:
        case UIGuideType::ChangeUseWeaponGuide:
        case UIGuideType::Null: break;  // left and right close when the hero has walked far enough
        default: PressMenuStep(type); break;
    }
}

// Passes a menu step by calling the handler of the button it points at. The overlay closes before
// that, so a step opened from here isn't closed with it. A case without MarkDone leaves its step
// open in the save, and it can be shown again.
void UIGuideControllor::PressMenuStep(UIGuideType type) {
    using G = UIGuideType;
    PlayerData& save = PlayerData::Instance();
    const int challenge = save.GetCurrentChallengeLevel();
    MainInterfaceControllor* hub = MainInterfaceControllor::Instance;
    // Each real handler plays its own click sound.
    Close();
    switch (type) {
        case G::LevelInfoGuide:
            // At level 3 this press finishes two steps at once; at level 2, say, it only starts
            // the level and both stay open.
            if (challenge == 3) {
                MarkDone(G::LevelInfoGuide);
                MarkDone(G::LeftRoleGuide);
            }
            if (LevelInfoControllor::Instance) LevelInfoControllor::Instance->StartOnClick();
            break;
        case G::MainInterfaceUpgradeGuide:
            if (hub) hub->ZaohuanOnClick();
            break;
        case G::MainInterfaceStartGameGuide: {
            // Read once, so that the two conditions below decide alike even if the hub's handler
            // changes what it depends on.
            const bool toLevelInfo = GlobalConst::LeftRoleGuideEnabled();
            if (hub && toLevelInfo && hub->modelLevel <= 0) {
                // The hero the carousel turned to is not owned: the tutorial goes on to the level rather
                // than into the unlock dialog, which would cover the level information.
                AudioManger::Play(SoundName::ButtonClick);
                if (UIManager::Instance) UIManager::Instance->ShowModule(UISceneModuleType::LevelSelect);
            } else if (hub) {
                hub->LevelGameOnClick();
            }
            if (toLevelInfo && LevelInfoControllor::Instance && UIManager::Instance) {
                // The data goes in before the module is shown, so the screen opens on the current
                // level.
                LevelInfoControllor::Instance->InitData(challenge);
                UIManager::Instance->ShowModule(UISceneModuleType::LevelInfo);
            }
            break;
        }
        case G::CharaterDetailGuide:
            MarkDone(type);
            if (CharacterDetailControllor::Instance) CharacterDetailControllor::Instance->ZaohuanOnClick();
            break;
        case G::GameRebornGuide:
            // Marked before the handler runs, so that whatever it opens finds this step already
            // done.
            MarkDone(type);
            if (GameRebornControllor::Instance) GameRebornControllor::Instance->RebornOnClick();
            break;
        case G::GameEndingScoreNextGuide:
            MarkDone(type);
            if (GameEndingScoreControllor::Instance) GameEndingScoreControllor::Instance->NextLevelOnClick();
            break;
        case G::GameEndingScoreCloseGuide:
            // At other levels the press closes the score screen but leaves the step open.
            if (challenge == 4) MarkDone(type);
            if (GameEndingScoreControllor::Instance) GameEndingScoreControllor::Instance->CloseOnClick();
            break;
        case G::LeftRoleGuide:
            // The hub turns to the other hero first, then the start step follows with its own tip.
            // The mark for this step comes from the LevelInfoGuide case at level 3.
            if (hub) hub->TurnToLeft();
            ShowBubbleTip(DirectionType::RightDown, newRoleTip1, {-215, -30, 0});
            Show(G::MainInterfaceStartGameGuide);
            break;
        case G::MainInterfaceWeaponGuide:
            if (hub) hub->WeaponOnClick();
            break;
        case G::WeaponDetailSelectGuide:
            // Close has already hidden the card, so its handler is called directly and not through
            // a touch.
            if (weaponItemScr) weaponItemScr->SelectedOnClick();
            ShowNextWeaponStep();
            break;
        case G::WeaponDetailBuyGuide:
            if (WeaponDetailControl::Instance) WeaponDetailControl::Instance->ZhaohuanOnClick();
            // The mark has to come before ShowNextWeaponStep, which would otherwise find the buy
            // step still open and show it again.
            MarkDone(type);
            ShowNextWeaponStep();
            break;
        case G::WeaponDetailUpgradeGuide:
            if (WeaponDetailControl::Instance) WeaponDetailControl::Instance->UpgradeOnClick();
            MarkDone(type);
            break;
        default: break;
    }
}

void UIGuideControllor::ShowNextWeaponStep() {
    using G = UIGuideType;
    PlayerData& save = PlayerData::Instance();
    // A state of true means the step is still to be done; MarkDone sets it to false. The buy step
    // goes first and the upgrade follows once it is done; with both done nothing opens.
    if (save.GetUIGuideState(G::WeaponDetailBuyGuide)) {
        ShowBubbleTip(DirectionType::RightDown, newWeaponTip3, {80, -40, 0});
        Show(G::WeaponDetailBuyGuide);
        return;
    }
    if (!save.GetUIGuideState(G::WeaponDetailUpgradeGuide)) return;
    // Without the weapon (the unlock was not paid for) there is nothing to upgrade yet: the step waits
    // for a later visit and the player stays on the weapon screen.
    GameObject* upgrade = GuideStepCatalogue::RealButton(G::WeaponDetailUpgradeGuide);
    if (!upgrade || !upgrade->activeInHierarchy()) {
        Log::Info("Guide: weapon 200 is not owned yet; the upgrade step waits");
        return;
    }
    ShowBubbleTip(DirectionType::RightDown, newWeaponTip4, {-10, -40, 0});
    Show(G::WeaponDetailUpgradeGuide);
}

void UIGuideControllor::Update() {
    // A narrower screen (4:3) would cut the top-right skip button off: it moves in to stay whole.
    if (const auto width = skipButton_ ? UiCanvas::NewWidth(skipFittedWidth_) : std::nullopt) {
        glm::vec3 p = skipButton_->localPosition();
        p.x = UiCanvas::KeepInside(skipAuthoredX_, skipHalfWidth_, *width, kScreenEdgeGap);
        skipButton_->SetLocalPosition(p);
    }
    if (reenableLeft_ > 0.0f) {
        // Counted in unscaled time, so the button comes back even while the game is paused.
        reenableLeft_ -= Time::unscaledDeltaTime();
        if (reenableLeft_ <= 0.0f) {
            reenableLeft_ = 0.0f;
            if (guideButtonTouch) guideButtonTouch->interactable = true;
        }
    }
    // Fire from the keyboard or a pad passes the attack step as a tap on its button would.
    if (showing_ && guideType == UIGuideType::GamePlayerUIAttackGuide && reenableLeft_ <= 0.0f) {
        PlayerController* hero = PlayerController::Instance();
        if (hero && hero->isTouchFire) GuideButtonOnClick();
    }
}

Routine UIGuideControllor::ChangeWeaponThenBullet() {
    co_await WaitRealtime(kChangeWeaponTime);
    // Cleared before Hide, which stops the routine held in changeWeapon_ and would otherwise stop
    // this one halfway, before the bullet step is shown.
    changeWeapon_ = 0;
    if (PlayerController* hero = PlayerController::Instance()) hero->HighlightForGuide(false);
    Hide(UIGuideType::ChangeUseWeaponGuide);
    if (showing_ && guideType == UIGuideType::ChangeUseWeaponGuide) Close();
    ShowBubbleTip(DirectionType::RightDown, "点击补充子弹", {90, -50, 0});
    Show(UIGuideType::GamePlayerUIBulletGuide);
}

void UIGuideControllor::SkipOnClick() {
    if (!showing_) return;
    AudioManger::Play(SoundName::ButtonClick);
    // Skipping takes two presses within one step: the first only changes the text to the question,
    // the second goes through.
    if (!skipAsked_) {
        skipAsked_ = true;
        if (skipText) skipText->text = kGuideSkipConfirm;
        return;
    }
    const UIGuideType type = guideType;
    // A timer left running would bring up the bullet step after the tutorial has been skipped.
    StopRoutine(changeWeapon_);
    changeWeapon_ = 0;
    Close();
    SkipAll();
    if (GameData* data = GameData::Instance()) {
        // Both steps lose their usual way out here, the timer or the bullet press, so the pause
        // has to be lifted on the spot.
        if (type == UIGuideType::ChangeUseWeaponGuide || type == UIGuideType::GamePlayerUIBulletGuide)
            data->IsPause(false);
    }
    // The in-run tutorial ends at once: every control shown, enemies free to walk.
    if (PlayerController* hero = PlayerController::Instance()) hero->EndNewPlayerGuide();
}

void UIGuideControllor::SkipAll() {
    PlayerData& save = PlayerData::Instance();
    // Index 0 is left out, and the index is cast to the type, so the name table and the enum must
    // keep the same order.
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) {
        const auto type = static_cast<UIGuideType>(i);
        if (save.GetUIGuideState(type)) MarkDone(type);
    }
}

void UIGuideControllor::ReplayAll() {
    PlayerData& save = PlayerData::Instance();
    PlayerData::Json steps = save.GetProperty("UIGuide");
    // A saved value that isn't an object, null for instance, is replaced by an empty one.
    // Otherwise the steps are written into the existing object, and entries under other keys
    // survive.
    if (!steps.is_object()) steps = PlayerData::Json::object();
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) steps[std::string(kUIGuideTypeNames[i])] = true;
    save.SetProperty("UIGuide", std::move(steps));
    save.SetProperty("IsNewPlayer", true);
    ClearRecord();
    // The whole session's record starts again with the tutorial.
    sessionShown_.clear();
    sessionDone_.clear();
    sessionRunSteps_.clear();
}

void UIGuideControllor::MarkDone(UIGuideType type) {
    if (type == UIGuideType::Null) return;
    PlayerData& save = PlayerData::Instance();
    // The save is written only when the step is still open, but the lists below record it either
    // way.
    if (save.GetUIGuideState(type)) save.SetUIGuideToFalse(type);
    GuideRecordOnce(done_, type);
    GuideRecordOnce(sessionDone_, type);
}

// The session lists are left alone, as they have to outlast a new Init.
void UIGuideControllor::ClearRecord() {
    shown_.clear();
    done_.clear();
}

namespace {
void GuideFillLists(nlohmann::ordered_json& out, const std::vector<UIGuideType>& shownList,
                    const std::vector<UIGuideType>& doneList) {
    out = nlohmann::ordered_json::object();
    // An ordered_json object keeps its entries in a vector, so adding "done" can move "shown" in
    // memory. The first list is therefore filled completely before the second key is made.
    auto& shown = out["shown"] = nlohmann::ordered_json::array();
    for (UIGuideType t : shownList) shown.push_back(UIGuideTypeName(t));
    auto& done = out["done"] = nlohmann::ordered_json::array();
    for (UIGuideType t : doneList) done.push_back(UIGuideTypeName(t));
}
}  // namespace

void UIGuideControllor::FillReport(nlohmann::ordered_json& out) {
    GuideFillLists(out, shown_, done_);
}

void UIGuideControllor::FillSessionReport(nlohmann::ordered_json& out) {
    GuideFillLists(out, sessionShown_, sessionDone_);
    // Added last, because GuideFillLists replaces the whole object and would drop a key set
    // earlier.
    auto& steps = out["runSteps"] = nlohmann::ordered_json::array();
    for (int step : sessionRunSteps_) steps.push_back(step);
}

}  // namespace hl
