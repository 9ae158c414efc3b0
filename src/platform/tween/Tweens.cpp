/*
 * Builds tweens by filling in the fields of one taken from the manager, and hands it back by
 * reference for chaining. Creation goes through Make, either directly or by way of OnTransform or
 * Color, so the duration check and the killing of a badly given tween sit in one place. A creator
 * tests its pointer or callbacks first, tells Make the outcome, and fills in the rest only while
 * the tween is still active. No state is kept here: control calls go straight to the running
 * engine's manager.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <utility>

namespace hl {
namespace {
// Bits of a tween's mask_, one per component of to_: 0x1 is x, 0x2 is y, 0x4 is z and 0x8 is w.
// kXYZ is the first three together, and kX also serves tweens of a single number, which sit in x.
constexpr uint8_t kX = 0x1;
constexpr uint8_t kY = 0x2;
constexpr uint8_t kXYZ = 0x7;
constexpr uint8_t kAlpha = 0x8;
}  // namespace

TweenManager& Tweens::Manager() {
    return Engine::Get().tweens();
}

// Takes a tween from the manager even when ok is false, because callers need a reference to
// return. That one is killed before it leaves, so the caller must test IsActive before going on.
Tween& Tweens::Make(Tween::Plug plug, float duration, bool ok, std::string_view what) {
    Tween& tw = Manager().NewTween();
    tw.plug_ = plug;
    tw.ease_ = Ease::OutQuad;  // a natural slow-down unless told otherwise
    if (!ok) {
        tw.Kill();
        return tw;
    }
    // The test is negated so that NaN, for which the comparison is false, is caught along with
    // negative lengths. Positive infinity passes it and needs isinf. A duration of -1 is logged
    // and becomes 0, while 0 itself is accepted without a message.
    if (!(duration >= 0.0f) || std::isinf(duration)) {
        Log::Error("tween {}: duration {} is not a length of time; it ends at once", what, duration);
        duration = 0.0f;
    }
    tw.duration_ = duration;
    return tw;
}

// Shared by the transform tweens. A null t is logged here and reaches Make as ok = false, which
// gives back a killed tween.
Tween& Tweens::OnTransform(Transform* t, Tween::Plug plug, glm::vec3 to, uint8_t mask, float duration,
                           std::string_view what) {
    if (!t) Log::Error("tween {}: no transform given", what);
    Tween& tw = Make(plug, duration, t != nullptr, what);
    // This return also keeps a null t from being dereferenced by the gameObject() call below.
    if (!tw.IsActive()) return tw;
    tw.transform_ = t;
    tw.to_ = glm::vec4(to, 0.0f);
    tw.mask_ = mask;
    tw.SetTarget(t).BindTo(t->gameObject());
    return tw;
}

Tween& Tweens::Move(Transform* t, glm::vec3 to, float d) {
    return OnTransform(t, Tween::Plug::Position, to, kXYZ, d, "Move");
}
Tween& Tweens::LocalMove(Transform* t, glm::vec3 to, float d) {
    return OnTransform(t, Tween::Plug::LocalPosition, to, kXYZ, d, "LocalMove");
}
// The axis that is not moved gets 0 in the target, and the mask keeps it out: MoveX to 50 stores
// (50, 0, 0) with mask 0x1, so y and z are not meant to go to 0.
Tween& Tweens::MoveX(Transform* t, float to, float d) {
    return OnTransform(t, Tween::Plug::Position, glm::vec3(to, 0.0f, 0.0f), kX, d, "MoveX");
}
Tween& Tweens::MoveY(Transform* t, float to, float d) {
    return OnTransform(t, Tween::Plug::Position, glm::vec3(0.0f, to, 0.0f), kY, d, "MoveY");
}
Tween& Tweens::LocalMoveX(Transform* t, float to, float d) {
    return OnTransform(t, Tween::Plug::LocalPosition, glm::vec3(to, 0.0f, 0.0f), kX, d, "LocalMoveX");
}
Tween& Tweens::LocalMoveY(Transform* t, float to, float d) {
    return OnTransform(t, Tween::Plug::LocalPosition, glm::vec3(0.0f, to, 0.0f), kY, d, "LocalMoveY");
}

Tween& Tweens::Scale(Transform* t, glm::vec3 to, float d) {
    return OnTransform(t, Tween::Plug::LocalScale, to, kXYZ, d, "Scale");
}
// Spreads one number over the three axes, so 1.2 becomes (1.2, 1.2, 1.2).
Tween& Tweens::Scale(Transform* t, float to, float d) {
    return Scale(t, glm::vec3(to), d);
}

Tween& Tweens::ShakeScale(Transform* t, float d, glm::vec3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    Tween& tw = OnTransform(t, Tween::Plug::ShakeScale, glm::vec3(0.0f), kXYZ, d, "ShakeScale");
    if (!tw.IsActive()) return tw;
    // Replaces the OutQuad that Make has set, so it has to come after the creation.
    tw.ease_ = Ease::Linear;
    tw.shakeStrength_ = strength;
    tw.vibrato_ = vibrato;
    tw.randomness_ = randomness;
    tw.fadeOut_ = fadeOut;
    return tw;
}

Tween& Tweens::Rotate(Transform* t, glm::vec3 to, float d) {
    return OnTransform(t, Tween::Plug::Rotation, to, kXYZ, d, "Rotate");
}
Tween& Tweens::LocalRotate(Transform* t, glm::vec3 to, float d) {
    return OnTransform(t, Tween::Plug::LocalRotation, to, kXYZ, d, "LocalRotate");
}

// The callbacks are tested before they are moved into the tween, since a moved-from function says
// nothing about what was passed. The mask stays as the manager gave it.
Tween& Tweens::Color(const void* target, ColorGetter get, ColorSetter set, glm::vec4 to, float d) {
    const bool ok = get && set;
    if (!ok) Log::Error("tween Color: a colour getter and setter are needed");
    Tween& tw = Make(Tween::Plug::Vec4, d, ok, "Color");
    if (!tw.IsActive()) return tw;
    tw.getVec4_ = std::move(get);
    tw.setVec4_ = std::move(set);
    tw.to_ = to;
    tw.SetTarget(target);
    return tw;
}

// Goes through Color, so a missing callback is logged under that name. The target alpha sits in w,
// and mask 0x8 selects that component alone, which leaves red, green and blue out of the tween.
Tween& Tweens::Alpha(const void* target, ColorGetter get, ColorSetter set, float to, float d) {
    Tween& tw = Color(target, std::move(get), std::move(set), glm::vec4(0.0f, 0.0f, 0.0f, to), d);
    tw.mask_ = kAlpha;
    return tw;
}

Tween& Tweens::Float(float from, float to, float d, std::function<void(float)> onValue) {
    if (!onValue) Log::Error("tween Float: no value callback given");
    Tween& tw = Make(Tween::Plug::Float, d, static_cast<bool>(onValue), "Float");
    if (!tw.IsActive()) return tw;
    tw.setFloat_ = std::move(onValue);
    // The start is given by the caller, so there is no getter to read it from; hasFrom_ marks
    // from_ as already filled.
    tw.hasFrom_ = true;
    tw.from_ = glm::vec4(from, 0.0f, 0.0f, 0.0f);
    tw.to_ = glm::vec4(to, 0.0f, 0.0f, 0.0f);
    tw.mask_ = kX;
    return tw;
}

Tween& Tweens::Int(int from, int to, float d, std::function<void(int)> onValue) {
    if (!onValue) Log::Error("tween Int: no value callback given");
    Tween& tw = Make(Tween::Plug::Int, d, static_cast<bool>(onValue), "Int");
    if (!tw.IsActive()) return tw;
    tw.setInt_ = std::move(onValue);
    tw.hasFrom_ = true;
    // Both ends travel as floats, which hold whole numbers exactly up to 16777216.
    tw.from_ = glm::vec4(static_cast<float>(from), 0.0f, 0.0f, 0.0f);
    tw.to_ = glm::vec4(static_cast<float>(to), 0.0f, 0.0f, 0.0f);
    tw.mask_ = kX;
    return tw;
}

// Unlike Float, this sets no from_ and leaves hasFrom_ alone, as the start comes from the getter.
Tween& Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    const bool ok = get && set;
    if (!ok) Log::Error("tween To: a float getter and setter are needed");
    Tween& tw = Make(Tween::Plug::Float, d, ok, "To");
    if (!tw.IsActive()) return tw;
    tw.getFloat_ = std::move(get);
    tw.setFloat_ = std::move(set);
    tw.to_ = glm::vec4(to, 0.0f, 0.0f, 0.0f);
    tw.mask_ = kX;
    return tw;
}

Tween& Tweens::To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 to,
                  float d) {
    const bool ok = get && set;
    if (!ok) Log::Error("tween To: a vector getter and setter are needed");
    Tween& tw = Make(Tween::Plug::Vec3, d, ok, "To");
    if (!tw.IsActive()) return tw;
    tw.getVec3_ = std::move(get);
    tw.setVec3_ = std::move(set);
    tw.to_ = glm::vec4(to, 0.0f);
    // to_ has four components, and this mask leaves out the w that was padded with 0.
    tw.mask_ = kXYZ;
    return tw;
}

Tween& Tweens::To(ColorGetter get, ColorSetter set, glm::vec4 to, float d) {
    const bool ok = get && set;
    if (!ok) Log::Error("tween To: a colour getter and setter are needed");
    Tween& tw = Make(Tween::Plug::Vec4, d, ok, "To");
    if (!tw.IsActive()) return tw;
    tw.getVec4_ = std::move(get);
    tw.setVec4_ = std::move(set);
    tw.to_ = to;
    return tw;
}

Sequence& Tweens::NewSequence() {
    return Manager().NewSequence();
}

int Tweens::Kill(std::string_view id, bool complete) {
    return Manager().Kill(id, complete);
}
int Tweens::KillTarget(const void* target, bool complete) {
    return Manager().KillTarget(target, complete);
}
void Tweens::PauseAll() {
    Manager().PauseAll();
}
void Tweens::PlayAll() {
    Manager().PlayAll();
}
bool Tweens::IsTweening(std::string_view id) {
    return Manager().IsTweening(id);
}
int Tweens::ActiveCount() {
    return Manager().ActiveCount();
}

}  // namespace hl
