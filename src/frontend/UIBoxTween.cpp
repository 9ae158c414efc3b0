/*
 * Moves or scales a module in when it is shown and out when it is hidden. The mode picks the path:
 * the first four modes move between a side position and ShowPos, the other three scale between a
 * hidden scale and ShowScale. Both directions first kill the tweens under the module's two ids, so
 * a quick show after a hide never has two tweens pulling at one transform. Hiding ends by
 * deactivating the object; showing expects the caller to have activated it. LateUpdate refits the
 * resting module when the canvas width changes.
 */
#include "frontend/UIBoxTween.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySetting.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/tween/EaseFunctions.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {

// Relies on the enum order: values 0 to 3 are moves and 4 to 6 are scalings, so a new mode can't
// be put in between without changing this test.
bool IsMove(UIBoxTween::_ShowTweenMode m) {
    return static_cast<int>(m) <= static_cast<int>(UIBoxTween::_ShowTweenMode::BottomToTop);
}
bool IsMove(UIBoxTween::_HideTweenMode m) {
    return static_cast<int>(m) <= static_cast<int>(UIBoxTween::_HideTweenMode::BottomToTop);
}

// A missing key leaves the default in place, and an unknown name is reported against its key.
void ReadEase(const Fields& fields, const char* key, Ease& out) {
    std::string name;
    if (!fields.Get(key, name)) return;
    if (!EaseFunctions::Parse(name, out)) fields.Error(key, "unknown easing '" + name + "'");
}

template <typename Mode>
void ReadMode(const Fields& fields, const char* key, Mode& out) {
    int value = static_cast<int>(out);
    if (!fields.Get(key, value)) return;
    // Checked before the cast, since a value such as 7 would pass for a scaling mode and end up in
    // the last branch of the choices below.
    if (value < 0 || value > 6) {
        fields.Error(key, "tween mode " + std::to_string(value) + " is not 0..6");
        return;
    }
    out = static_cast<Mode>(value);
}

}  // namespace

// The id is built from the object's name, so two modules of the same name would kill each other's
// tweens.
std::string UIBoxTween::ShowTweenId() const {
    return "Show" + gameObject()->name;
}
std::string UIBoxTween::HideTweenId() const {
    return "Hide" + gameObject()->name;
}

bool UIBoxTween::Animated() const {
    return TweenEnabled && QualitySetting::Level() == DeviceQualityLevel::High;
}

void UIBoxTween::ShowUIBoxTween() {
    Transform* t = transform();
    const float fit = FitFactor();
    // Records the width this scale was worked out for, so LateUpdate acts only on a later change.
    fittedWidth_ = UiCanvas::Size(Camera::screenSize()).x;
    const glm::vec3 fitShow = ShowScale * fit;
    const glm::vec3 fitHide = HideScale * fit;
    const glm::vec3 fitHorizontalHide = HorizontalHideScale * fit;
    const glm::vec3 fitVerticalHide = VerticalHideScale * fit;
    if (!TweenEnabled) {
        t->SetLocalPosition(ShowPos);
        t->SetLocalScale(fitShow);
        return;
    }
    Tweens::Kill(ShowTweenId());
    Tweens::Kill(HideTweenId());
    if (IsMove(ShowTweenMode)) {
        const glm::vec3 from = ShowTweenMode == _ShowTweenMode::LeftToRight   ? LeftHidePos
                               : ShowTweenMode == _ShowTweenMode::RightToLeft ? RightHidePos
                               : ShowTweenMode == _ShowTweenMode::TopToBottom ? TopHidePos
                                                                               : BottomHidePos;
        // An earlier hide may have shrunk the module, so a move in has to restore the scale too.
        t->SetLocalScale(fitShow);
        if (!Animated()) {
            t->SetLocalPosition(ShowPos);
            return;
        }
        t->SetLocalPosition(from);
        Tweens::LocalMove(t, ShowPos, ShowDuration).SetEase(ShowEaseType).SetId(ShowTweenId());
    } else {
        const glm::vec3 from = ShowTweenMode == _ShowTweenMode::Enlarge             ? fitHide
                               : ShowTweenMode == _ShowTweenMode::HorizontalEnlarge ? fitHorizontalHide
                                                                                    : fitVerticalHide;
        // An earlier hide may have moved the module off to a side, so a scaling show has to
        // restore the position too.
        t->SetLocalPosition(ShowPos);
        if (!Animated()) {
            t->SetLocalScale(fitShow);
            return;
        }
        t->SetLocalScale(from);
        Tweens::Scale(t, fitShow, ShowDuration).SetEase(ShowEaseType).SetId(ShowTweenId());
    }
}

void UIBoxTween::HideUIBoxTween() {
    GameObject* go = gameObject();
    const float fit = FitFactor();
    const glm::vec3 fitHide = HideScale * fit;
    const glm::vec3 fitHorizontalHide = HorizontalHideScale * fit;
    const glm::vec3 fitVerticalHide = VerticalHideScale * fit;
    if (!TweenEnabled) {
        go->SetActive(false);
        return;
    }
    Tweens::Kill(ShowTweenId());
    Tweens::Kill(HideTweenId());
    Transform* t = transform();
    if (IsMove(HideTweenMode)) {
        // The mode names the direction of travel, so LeftToRight leaves towards RightHidePos,
        // while the same mode on arrival starts at LeftHidePos.
        hidePos = HideTweenMode == _HideTweenMode::LeftToRight   ? RightHidePos
                  : HideTweenMode == _HideTweenMode::RightToLeft ? LeftHidePos
                  : HideTweenMode == _HideTweenMode::TopToBottom ? BottomHidePos
                                                                  : TopHidePos;
        if (!Animated()) {
            t->SetLocalPosition(hidePos);
            go->SetActive(false);
            return;
        }
        Tweens::LocalMove(t, hidePos, HideDuration)
            .SetEase(HideEasyType)
            .SetId(HideTweenId())
            .OnComplete([go] { go->SetActive(false); });
    } else {
        hideScale = HideTweenMode == _HideTweenMode::Shrink             ? fitHide
                    : HideTweenMode == _HideTweenMode::HorizontalShrink ? fitHorizontalHide
                                                                        : fitVerticalHide;
        if (!Animated()) {
            t->SetLocalScale(hideScale);
            go->SetActive(false);
            return;
        }
        Tweens::Scale(t, hideScale, HideDuration)
            .SetEase(HideEasyType)
            .SetId(HideTweenId())
            .OnComplete([go] { go->SetActive(false); });
    }
}

// The content is taken as centred on the module: a FitWidth of 1000 is passed on as the span from
// -500 to 500.
float UIBoxTween::FitFactor() const {
    if (FitWidth <= 0.0f) return 1.0f;
    return UiCanvas::FitScale(UiCanvas::Size(Camera::screenSize()).x, -0.5f * FitWidth, 0.5f * FitWidth, kFitEdgeGap);
}

void UIBoxTween::LateUpdate() {
    // The window changed shape while the module is up and still: it takes its fitted scale at once.
    if (FitWidth <= 0.0f || Tweens::IsTweening(ShowTweenId()) || Tweens::IsTweening(HideTweenId())) return;
    // Reached only when no tween runs, because a running one would overwrite the scale. A width
    // change during a tween isn't lost: fittedWidth_ still holds the old width when the tween
    // ends.
    if (UiCanvas::NewWidth(fittedWidth_)) transform()->SetLocalScale(ShowScale * FitFactor());
}

void UIBoxTween::Load(const Fields& fields) {
    fields.Get("TweenEnabled", TweenEnabled);
    ReadMode(fields, "ShowTweenMode", ShowTweenMode);
    ReadEase(fields, "ShowEaseType", ShowEaseType);
    fields.Get("ShowDuration", ShowDuration);
    ReadMode(fields, "HideTweenMode", HideTweenMode);
    ReadEase(fields, "HideEasyType", HideEasyType);
    fields.Get("HideDuration", HideDuration);
    fields.Get("ShowPos", ShowPos);
    fields.Get("LeftHidePos", LeftHidePos);
    fields.Get("RightHidePos", RightHidePos);
    fields.Get("TopHidePos", TopHidePos);
    fields.Get("BottomHidePos", BottomHidePos);
    fields.Get("ShowScale", ShowScale);
    fields.Get("HideScale", HideScale);
    fields.Get("HorizontalHideScale", HorizontalHideScale);
    fields.Get("VerticalHideScale", VerticalHideScale);
    fields.Get("FitWidth", FitWidth);
}

}  // namespace hl
