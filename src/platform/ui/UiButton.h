#pragma once
// A button's look, from its touchable's flags: disabled (greyed, its own art if given), pressed (pushed
// in and darker), hovered (lit), focused (the focus ring is drawn around it by UiFocusRing). The look
// is applied every frame from the flags, so it can never be stuck in a stale state.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class UiSprite;
class UiTouchable;

class UiButton : public Component {
  public:
    UiSprite* background = nullptr;  // the art whose tint and sprite change
    std::string normalSprite, pressedSprite, disabledSprite;
    glm::vec4 normalColor{1.0f};
    glm::vec4 hoverColor{1.0f, 1.0f, 0.92f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.55f, 0.55f, 0.55f, 0.75f};
    float pressedScale = 0.94f;
    float hoverScale = 1.05f;
    // Shows one look whatever the flags say (the widget gallery): "hovered", "pressed" or "disabled".
    std::string previewLook;

    enum class Look { Normal, Hovered, Pressed, Disabled };
    static Look LookOf(bool disabled, bool pressed, bool hovered);
    Look look() const { return look_; }

    void Awake() override;
    void LateUpdate() override;
    void Load(const Fields& fields) override;

  private:
    UiTouchable* touch_ = nullptr;
    glm::vec3 restScale_{1.0f};
    Look look_ = Look::Normal;
};

}  // namespace hl
