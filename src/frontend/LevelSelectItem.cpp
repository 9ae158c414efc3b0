/*
 * Drives one button of the level map. SetLevel stores the number, style and stars and pushes them
 * into the child sprites and the label, which FindParts looks up by name. From then on Update
 * animates the glow of the current level, and a press runs LevelOnClick, which fills the
 * information screen, has UIManager show it and asks the map for the click burst. The lock is kept
 * twice, as the touchable's interactable flag and as lockFlag, which LevelOnClick tests again.
 */
#include "frontend/LevelSelectItem.h"

#include "frontend/LevelInfoControllor.h"
#include "frontend/LevelSelectControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"

#include <cmath>

namespace hl {

void LevelSelectItem::Awake() {
    FindParts();
}

void LevelSelectItem::FindParts() {
    // Awake and SetLevel both come here, in whichever order they run. The flag turns the second
    // call away, so the click handler is added only once and a missing part is logged only once.
    if (found_) return;
    found_ = true;
    GameObject* root = gameObject();
    if (GameObject* go = root->FindDeep("IconImage")) {
        IconImage = go->GetComponent<UiSprite>();
        touch_ = go->GetComponent<UiTouchable>();
    }
    if (GameObject* go = root->FindDeep("LevelText")) LevelText = go->GetComponent<UiLabel>();
    StarContainer = root->FindDeep("StarContainer");
    LevelPS = root->FindDeep("LevelPS");
    if (!IconImage || !touch_ || !LevelText)
        Log::Error("LevelItem '{}': needs 'IconImage' (sprite and touchable) and a label 'LevelText'", root->name);
    if (touch_) touch_->onClick.Add(this, &LevelSelectItem::LevelOnClick);
}

const char* LevelSelectItem::IconOf(Style style, int stars) {
    switch (style) {
        case Style::Passed: return stars >= 3 ? "btn_level_color" : "btn_level_green";
        case Style::Current: return "btn_level_yellow";
        case Style::Locked: break;
    }
    return "btn_level_gray";
}

glm::vec4 LevelSelectItem::TextColorOf(Style style) {
    switch (style) {
        case Style::Passed: return {0.0f, 0.851f, 0.373f, 1.0f};
        case Style::Current: return {0.757f, 0.357f, 0.110f, 1.0f};
        case Style::Locked: break;
    }
    return {0.392f, 0.447f, 0.439f, 1.0f};
}

std::string LevelSelectItem::iconName() const {
    return IconImage ? IconImage->sprite.name() : std::string();
}

void LevelSelectItem::SetLevel(int id, Style style, int stars) {
    FindParts();
    levelId = id;
    style_ = style;
    // Only a passed level keeps stars, clamped to 0 to 3: 5 becomes 3 and picks the coloured icon,
    // while a locked level given 2 stores 0.
    stars_ = style == Style::Passed ? std::max(0, std::min(stars, 3)) : 0;
    lockFlag = style == Style::Locked;
    if (LevelText) {
        LevelText->text = std::to_string(id);
        LevelText->color = TextColorOf(style);
    }
    if (IconImage) IconImage->sprite.SetName(IconOf(style, stars_));
    if (touch_) touch_->interactable = !lockFlag;
    if (StarContainer) {
        StarContainer->SetActive(style == Style::Passed);
        // Stars fill from the first up to stars_: with 2, Star1 and Star2 get hud_star and Star3
        // gets ui_star_slot.
        for (int k = 1; k <= 3; ++k) {
            GameObject* star = StarContainer->FindDeep("Star" + std::to_string(k));
            auto* sprite = star ? star->GetComponent<UiSprite>() : nullptr;
            if (sprite) sprite->sprite.SetName(k <= stars_ ? "hud_star" : "ui_star_slot");
        }
    }
    if (LevelPS) LevelPS->SetActive(style == Style::Current);
}

void LevelSelectItem::Update() {
    // The current level's glow breathes so the eye finds it on the map.
    if (!LevelPS || !LevelPS->activeSelf()) return;
    glowTime_ += Time::deltaTime();
    // The scale swings between 0.88 and 1.12; one full swing takes 2 pi / 4, about 1.57 seconds.
    const float s = 1.0f + 0.12f * std::sin(glowTime_ * 4.0f);
    LevelPS->transform()->SetLocalScale(glm::vec3(s, s, 1.0f));
}

void LevelSelectItem::LevelOnClick() {
    if (lockFlag) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    if (!info) {
        Log::Error("level map: there is no level information screen to open level {}", levelId);
        return;
    }
    // The level goes in before the screen is shown, so the screen never opens on the level of an
    // earlier press.
    info->InitData(levelId);
    if (UIManager::Instance) UIManager::Instance->ShowModule(UISceneModuleType::LevelInfo);
    if (LevelSelectControllor::Instance) LevelSelectControllor::Instance->PlayClickAt(transform());
}

}  // namespace hl
