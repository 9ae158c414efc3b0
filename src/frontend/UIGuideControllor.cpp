#include "frontend/UIGuideControllor.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/RunClock.h"
#include "frontend/GameUIManager.h"
#include "frontend/ModuleLookup.h"
#include "frontend/ModuleManager.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <nlohmann/json.hpp>

namespace hl {

namespace {

constexpr const char* kGuideSkipAsk = "跳过教程";
constexpr const char* kGuideSkipConfirm = "确认跳过？";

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
        case DirectionType::Null: break;
    }
    return {{0, 0, 0}, 0.0f, {0, 0, 0}, false};
}

// The hand direction of each in-run step (the menu steps are not on the overlay yet).
DirectionType GuideHandDirectionOf(UIGuideType type) {
    switch (type) {
        case UIGuideType::GamePlayerUIAttackGuide: return DirectionType::RightDown;
        case UIGuideType::GamePlayerUILeftGuide: return DirectionType::LeftDown;
        case UIGuideType::GamePlayerUIRightGuide: return DirectionType::LeftDown;
        case UIGuideType::GamePlayerUIBulletGuide: return DirectionType::RightDown;
        default: return DirectionType::Null;
    }
}

void GuideRecordOnce(std::vector<UIGuideType>& list, UIGuideType type) {
    for (UIGuideType t : list)
        if (t == type) return;
    list.push_back(type);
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
        guideButtonTouch->onCancel.Add(this, &UIGuideControllor::GuideButtonOnUp);
        guideButtonTouch->onClick.Add(this, &UIGuideControllor::GuideButtonOnClick);
    }
    if (auto* skip = ModuleLookup::Part<UiTouchable>(root, "SkipButton", "UIGuide"))
        skip->onClick.Add(this, &UIGuideControllor::SkipOnClick);
    skipText = ModuleLookup::Label(root, "SkipText", "UIGuide");
    root->SetActive(false);
}

void UIGuideControllor::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    // Enemies of a scene without the tutorial walk.
    isZombieMove_ = true;
}

void UIGuideControllor::Show() {
    UIBoxBase::Show();
    gameObject()->SetActive(true);
    GuideBackKey(false);
}

void UIGuideControllor::Hide() {
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::UIGuide);
}

GameObject* UIGuideControllor::RealButtonOf(UIGuideType type) {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    if (!hud) return nullptr;
    switch (type) {
        case UIGuideType::GamePlayerUIAttackGuide:
            return hud->FireContent ? hud->FireContent->FindDeep("FireButton") : nullptr;
        case UIGuideType::GamePlayerUILeftGuide: return hud->LeftButton;
        case UIGuideType::GamePlayerUIRightGuide: return hud->RightButton;
        case UIGuideType::GamePlayerUIBulletGuide: return hud->buyBulletButtonGO;
        default: return nullptr;
    }
}

void UIGuideControllor::FailStep(UIGuideType type, const char* why) {
    // Never leave a player behind an overlay that cannot be passed: the step counts as done.
    Log::Error("UIGuide: step {} {}; it is marked done", UIGuideTypeName(type), why);
    MarkDone(type);
    if (type == UIGuideType::GamePlayerUIBulletGuide || type == UIGuideType::ChangeUseWeaponGuide) {
        if (GameData* data = GameData::Instance()) data->IsPause(false);
    }
    if (type == UIGuideType::GamePlayerUILeftGuide || type == UIGuideType::GamePlayerUIRightGuide ||
        type == UIGuideType::GamePlayerUIAttackGuide) {
        if (PlayerController* hero = PlayerController::Instance()) hero->ShowNewPlayerGuide();
    }
}

void UIGuideControllor::Show(UIGuideType type) {
    const bool inRun = type == UIGuideType::GamePlayerUIAttackGuide || type == UIGuideType::GamePlayerUILeftGuide ||
                       type == UIGuideType::GamePlayerUIRightGuide || type == UIGuideType::GamePlayerUIBulletGuide ||
                       type == UIGuideType::ChangeUseWeaponGuide || type == UIGuideType::GamePlayerUIShowTextGuide;
    if (!inRun) {
        FailStep(type, "has no overlay in this scene");
        return;
    }
    GameObject* real = RealButtonOf(type);
    const bool needsButton = GuideHandDirectionOf(type) != DirectionType::Null;
    if (needsButton && !real) {
        FailStep(type, "points at a button the screen does not have");
        return;
    }
    guideType = type;
    showing_ = true;
    skipAsked_ = false;
    if (skipText) skipText->text = kGuideSkipAsk;
    if (ModuleManager* m = ModuleLookup::Current()) m->ShowModule(UISceneModuleType::UIGuide);
    Show();
    GuideRecordOnce(shown_, type);
    Log::Info("Guide: UIGuide {} max_level{}", UIGuideTypeName(type),
              PlayerData::Instance().GetCurrentChallengeLevel());
    Tweens::Kill(kHandTweenId);
    if (HandGO) HandGO->SetActive(false);
    if (GuideButton) GuideButton->SetActive(needsButton);
    if (needsButton) {
        // The real control appears too (the tutorial reveals the HUD), and its copy sits right over it.
        real->SetActive(true);
        const glm::vec3 at = real->transform()->position();
        glm::vec3 p = GuideButton->transform()->position();
        GuideButton->transform()->SetPosition({at.x, at.y, p.z});
        if (guideButtonSprite) {
            if (auto* art = real->GetComponent<UiSprite>()) {
                guideButtonSprite->sprite.SetName(art->sprite.name());
                guideButtonSprite->size = art->size;
            }
        }
        if (guideButtonTouch) {
            if (auto* touch = real->GetComponent<UiTouchable>()) guideButtonTouch->size = touch->size;
            guideButtonTouch->interactable = true;
        }
        ShowHandAnim(GuideHandDirectionOf(type));
    }
    if (type == UIGuideType::ChangeUseWeaponGuide) {
        StopRoutine(changeWeapon_);
        changeWeapon_ = StartRoutine(ChangeWeaponThenBullet());
    }
}

void UIGuideControllor::Close() {
    showing_ = false;
    Hide();
    GuideBackKey(true);
    Tweens::Kill(kHandTweenId);
    if (HandGO) HandGO->SetActive(false);
    if (BubbleContentTran) BubbleContentTran->SetActive(false);
    gameObject()->SetActive(false);
}

void UIGuideControllor::Hide(UIGuideType type) {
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
            hero->ShowNewPlayerGuide();
        }
    }
}

void UIGuideControllor::ShowBubbleTip(DirectionType direction, const std::string& tip, glm::vec3 showPos) {
    if (!BubbleContentTran) return;
    static constexpr const char* kFrames[] = {"HorizontalLeftBubbleTran", "HorizontalRightBubbleTran",
                                              "VerticalLeftBubbleTran", "VerticalRightBubbleTran"};
    for (int i = 0; i < 4; ++i)
        if (GameObject* f = BubbleContentTran->FindDeep(kFrames[i]))
            f->SetActive(static_cast<int>(direction) == i + 1);
    BubbleContentTran->SetActive(true);
    if (TipText) TipText->text = tip;
    BubbleContentTran->transform()->SetLocalPosition({showPos.x, showPos.y, -0.5f});
}

void UIGuideControllor::ShowHandAnim(DirectionType direction) {
    Tweens::Kill(kHandTweenId);
    if (!HandGO || !GuideButton || direction == DirectionType::Null) return;
    HandGO->SetActive(true);
    const GuideHandPose pose = GuideHandPoseFor(direction);
    const glm::vec3 target = GuideButton->transform()->localPosition();
    Transform* hand = HandGO->transform();
    hand->SetLocalPosition(target + pose.start + glm::vec3(0, 0, -0.4f));
    hand->SetLocalEulerAngles({0.0f, 0.0f, pose.rotation});
    hand->SetLocalScale({pose.mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    Tweens::LocalMove(hand, target + pose.end + glm::vec3(0, 0, -0.4f), 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(kHandTweenId);
}

void UIGuideControllor::GuideButtonOnDown() {
    if (!showing_) return;
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    if (!hud) return;
    pressedType_ = guideType;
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
    const UIGuideType type = guideType;
    switch (type) {
        case UIGuideType::GamePlayerUIAttackGuide: {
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
        default: break;  // left and right close when the hero has walked far enough
    }
}

void UIGuideControllor::Update() {
    if (reenableLeft_ > 0.0f) {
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
    changeWeapon_ = 0;
    Hide(UIGuideType::ChangeUseWeaponGuide);
    if (showing_ && guideType == UIGuideType::ChangeUseWeaponGuide) Close();
    ShowBubbleTip(DirectionType::RightDown, "点击补充子弹", {90, -50, 0});
    Show(UIGuideType::GamePlayerUIBulletGuide);
}

void UIGuideControllor::SkipOnClick() {
    if (!showing_) return;
    AudioManger::Play(SoundName::ButtonClick);
    if (!skipAsked_) {
        skipAsked_ = true;
        if (skipText) skipText->text = kGuideSkipConfirm;
        return;
    }
    const UIGuideType type = guideType;
    StopRoutine(changeWeapon_);
    changeWeapon_ = 0;
    Close();
    SkipAll();
    if (GameData* data = GameData::Instance()) {
        if (type == UIGuideType::ChangeUseWeaponGuide || type == UIGuideType::GamePlayerUIBulletGuide)
            data->IsPause(false);
    }
    // The in-run tutorial ends at once: every control shown, enemies free to walk.
    if (PlayerController* hero = PlayerController::Instance()) hero->EndNewPlayerGuide();
}

void UIGuideControllor::SkipAll() {
    PlayerData& save = PlayerData::Instance();
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) {
        const auto type = static_cast<UIGuideType>(i);
        if (save.GetUIGuideState(type)) MarkDone(type);
    }
}

void UIGuideControllor::ReplayAll() {
    PlayerData& save = PlayerData::Instance();
    PlayerData::Json steps = save.GetProperty("UIGuide");
    if (!steps.is_object()) steps = PlayerData::Json::object();
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) steps[std::string(kUIGuideTypeNames[i])] = true;
    save.SetProperty("UIGuide", std::move(steps));
    save.SetProperty("IsNewPlayer", true);
    ClearRecord();
}

void UIGuideControllor::MarkDone(UIGuideType type) {
    if (type == UIGuideType::Null) return;
    PlayerData& save = PlayerData::Instance();
    if (save.GetUIGuideState(type)) save.SetUIGuideToFalse(type);
    GuideRecordOnce(done_, type);
}

void UIGuideControllor::ClearRecord() {
    shown_.clear();
    done_.clear();
}

void UIGuideControllor::FillReport(nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::object();
    auto& shown = out["shown"] = nlohmann::ordered_json::array();
    for (UIGuideType t : shown_) shown.push_back(UIGuideTypeName(t));
    auto& done = out["done"] = nlohmann::ordered_json::array();
    for (UIGuideType t : done_) done.push_back(UIGuideTypeName(t));
}

}  // namespace hl
