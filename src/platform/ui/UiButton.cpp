/*
 * Turns the touchable's flags into one look and writes the matching scale, sprite and tint. Awake
 * finds the parts and records the resting state, and LateUpdate compares the current look with the
 * last one and writes only when it has changed.
 */
#include "platform/ui/UiButton.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

// The order of the tests is the priority: disabled beats pressed, and pressed beats hovered.
UiButton::Look UiButton::LookOf(bool disabled, bool pressed, bool hovered) {
    if (disabled) return Look::Disabled;
    if (pressed) return Look::Pressed;
    return hovered ? Look::Hovered : Look::Normal;
}

void UiButton::Awake() {
    touch_ = gameObject()->GetComponent<UiTouchable>();
    if (!background) background = gameObject()->GetComponent<UiSprite>();
    // The art found at the start is remembered, so the button can return to it after showing
    // pressed or disabled art.
    if (background && normalSprite.empty()) normalSprite = background->sprite.name();
    restScale_ = transform()->localScale();
}

void UiButton::LateUpdate() {
    if (!touch_) return;
    Look now = LookOf(touch_->disabled(), touch_->pressed(), touch_->hovered());
    if (previewLook == "hovered") now = Look::Hovered;
    if (previewLook == "pressed") now = Look::Pressed;
    if (previewLook == "disabled") now = Look::Disabled;
    if (now == look_) return;
    look_ = now;
    // Scales from the resting size, not the current one, so repeated presses don't add up: a rest
    // scale of 1 gives 0.94 when pressed with the default pressedScale, then 1 again.
    transform()->SetLocalScale(now == Look::Pressed   ? restScale_ * pressedScale
                               : now == Look::Hovered ? restScale_ * hoverScale
                                                      : restScale_);
    // A button without a background still changes its scale.
    if (!background) return;
    // Hovering has no art of its own, and an empty pressed or disabled name falls back to the
    // normal art, leaving the tint and scale to show the look.
    const std::string* art = &normalSprite;
    if (now == Look::Pressed && !pressedSprite.empty()) art = &pressedSprite;
    if (now == Look::Disabled && !disabledSprite.empty()) art = &disabledSprite;
    if (background->sprite.name() != *art) background->sprite.SetName(*art);
    background->color = now == Look::Disabled  ? disabledColor
                        : now == Look::Pressed ? pressedColor
                        : now == Look::Hovered ? hoverColor
                                               : normalColor;
}

void UiButton::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("background")) background = go->GetComponent<UiSprite>();
    fields.Get("normalSprite", normalSprite);
    fields.Get("pressedSprite", pressedSprite);
    fields.Get("disabledSprite", disabledSprite);
    fields.GetColor("normalColor", normalColor);
    fields.GetColor("pressedColor", pressedColor);
    fields.GetColor("disabledColor", disabledColor);
    fields.Get("pressedScale", pressedScale);
    fields.Get("hoverScale", hoverScale);
    fields.Get("previewLook", previewLook);
}

}  // namespace hl
