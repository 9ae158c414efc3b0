#pragma once
// How a module arrives and leaves: a move in from one side or a scale up from nothing, and the reverse.
// The module template sets the fields; the defaults below are used otherwise. Below the high quality
// class the end state is set at once.
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class UIBoxTween : public Component {
  public:
    enum class _ShowTweenMode {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
        Enlarge = 4,
        HorizontalEnlarge = 5,
        VerticalEnlarge = 6,
    };
    enum class _HideTweenMode {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
        Shrink = 4,
        HorizontalShrink = 5,
        VerticalShrink = 6,
    };

    bool TweenEnabled = true;
    _ShowTweenMode ShowTweenMode = _ShowTweenMode::LeftToRight;
    Ease ShowEaseType = Ease::OutBack;
    float ShowDuration = 0.4f;
    _HideTweenMode HideTweenMode = _HideTweenMode::LeftToRight;
    Ease HideEasyType = Ease::InBack;
    float HideDuration = 0.4f;
    glm::vec3 ShowPos{0.0f, 0.0f, 0.0f};
    glm::vec3 LeftHidePos{-1000.0f, 0.0f, 0.0f};
    glm::vec3 RightHidePos{1000.0f, 0.0f, 0.0f};
    glm::vec3 TopHidePos{0.0f, 1000.0f, 0.0f};
    glm::vec3 BottomHidePos{0.0f, -1000.0f, 0.0f};
    glm::vec3 ShowScale{1.0f, 1.0f, 1.0f};
    glm::vec3 HideScale{0.0f, 0.0f, 0.0f};
    glm::vec3 HorizontalHideScale{0.0f, 1.0f, 0.0f};
    glm::vec3 VerticalHideScale{1.0f, 0.0f, 0.0f};
    // The width in canvas units the module's content spans as laid out (0: never fitted). On a canvas
    // narrower than that (a 4:3 window) the module shows scaled down to fit, the scales above times it.
    float FitWidth = 0.0f;
    static constexpr float kFitEdgeGap = 8.0f;
    // Where the running hide animation goes.
    glm::vec3 hidePos{0.0f};
    glm::vec3 hideScale{0.0f};

    void ShowUIBoxTween();
    void HideUIBoxTween();

    void Load(const Fields& fields) override;
    void LateUpdate() override;
    // The factor the scales get on the canvas as it is now (1 when the content fits).
    float FitFactor() const;

    std::string ShowTweenId() const;
    std::string HideTweenId() const;

  private:
    bool Animated() const;
    float fittedWidth_ = -1.0f;
};

}  // namespace hl
