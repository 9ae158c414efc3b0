/*
 * Moves a single value from a start to an end, carrying it as a vec4 whatever its real type, while
 * plug_ picks how it is read and written. OnStart has to run first: it fixes start_, end_ and, for
 * a shake, the list of offsets, and Evaluate then works from those. Evaluate takes its position
 * from the loop and fraction it is given, not from the value shown last, so a sequence can show
 * times in any order, backwards included.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/EaseFunctions.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

// Exact at both ends: a * 0 + b * 1 is b, so a finished tween lands on its end value.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) {
    return a * (1.0f - t) + b * t;
}

}  // namespace

// An int has no getter, so its start is from_; a float without a getter falls back to from_.x.
// Values narrower than four components leave the rest at 0.
glm::vec4 Tween::Read() const {
    switch (plug_) {
        case Plug::Float:
            return glm::vec4(getFloat_ ? getFloat_() : from_.x, 0.0f, 0.0f, 0.0f);
        case Plug::Int:
            return from_;
        case Plug::Vec3:
            return glm::vec4(getVec3_(), 0.0f);
        case Plug::Vec4:
            return getVec4_();
        case Plug::Position:
            return glm::vec4(transform_->position(), 0.0f);
        case Plug::LocalPosition:
            return glm::vec4(transform_->localPosition(), 0.0f);
        case Plug::LocalScale:
        case Plug::ShakeScale:
            return glm::vec4(transform_->localScale(), 0.0f);
        case Plug::Rotation:
            return glm::vec4(transform_->eulerAngles(), 0.0f);
        case Plug::LocalRotation:
            return glm::vec4(transform_->localEulerAngles(), 0.0f);
    }
    return glm::vec4(0.0f);
}

void Tween::Write(const glm::vec4& v) {
    // Components it does not own are read back first, so that MoveX and MoveY can run together.
    auto merge3 = [&](glm::vec3 current) {
        for (int i = 0; i < 3; ++i) {
            if (Writes(i)) current[i] = v[i];
        }
        return current;
    };
    switch (plug_) {
        case Plug::Float:
            setFloat_(v.x);
            return;
        case Plug::Int:
            // Rounds to nearest, so 2.6 shows as 3; a plain cast would cut it to 2 and hold back
            // the end value until the last instant.
            setInt_(static_cast<int>(std::lround(v.x)));
            return;
        case Plug::Vec3:
            setVec3_(glm::vec3(v));
            return;
        case Plug::Vec4:
            // With every component owned there is nothing to preserve, so the getter is called
            // only for a partial mask.
            if (mask_ == 0xF) {
                setVec4_(v);
            } else {
                glm::vec4 current = getVec4_();
                for (int i = 0; i < 4; ++i) {
                    if (Writes(i)) current[i] = v[i];
                }
                setVec4_(current);
            }
            return;
        case Plug::Position:
            transform_->SetPosition(merge3(transform_->position()));
            return;
        case Plug::LocalPosition:
            transform_->SetLocalPosition(merge3(transform_->localPosition()));
            return;
        case Plug::LocalScale:
        case Plug::ShakeScale:
            transform_->SetLocalScale(glm::vec3(v));
            return;
        case Plug::Rotation:
            transform_->SetEulerAngles(glm::vec3(v));
            return;
        case Plug::LocalRotation:
            transform_->SetLocalEulerAngles(glm::vec3(v));
            return;
    }
}

void Tween::OnStart() {
    start_ = hasFrom_ ? from_ : Read();
    end_ = start_;
    // A component outside mask_ keeps its end equal to its start, so it has no distance to travel,
    // in Incremental steps too. An owned x that starts at 3 with to_ at 2 ends at 5 when relative,
    // otherwise at 2.
    for (int i = 0; i < 4; ++i) {
        if (Writes(i)) end_[i] = relative_ ? start_[i] + to_[i] : to_[i];
    }
    if (plug_ == Plug::ShakeScale) BuildShake();
}

void Tween::BuildShake() {
    // Offsets alternate in sign and grow random as randomness nears 1; they are drawn from the game's
    // seeded source when the shake starts, so a run replays the same shake.
    const int n = std::max(vibrato_, 1);
    const float r = std::clamp(randomness_, 0.0f, 1.0f);
    shakePoints_.clear();
    shakePoints_.push_back(glm::vec3(0.0f));
    for (int k = 1; k <= n; ++k) {
        // With n = 10 a fading shake scales its swings 1.0, 0.9 and so on down to 0.1, never 0;
        // the closing zero point brings it to rest.
        const float amplitude = fadeOut_ ? static_cast<float>(n - k + 1) / static_cast<float>(n) : 1.0f;
        const float sign = (k & 1) ? 1.0f : -1.0f;
        glm::vec3 p;
        // Blends a fixed swing with a random one on each axis. At r = 0.5 an odd k gives 0.5 plus
        // or minus up to 0.5.
        for (int i = 0; i < 3; ++i)
            p[i] = sign * (1.0f - r) + Random::Range(-1.0f, 1.0f) * r;
        shakePoints_.push_back(p * shakeStrength_ * amplitude);
    }
    shakePoints_.push_back(glm::vec3(0.0f));  // back where it started
}

glm::vec3 Tween::ShakeOffset(float progress) const {
    const int segments = static_cast<int>(shakePoints_.size()) - 1;
    if (segments < 1) return glm::vec3(0.0f);
    const float s = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // Progress 1 would index the last point, which has no successor, so it is held to the last
    // segment with f = 1. With 12 points, progress 0.5 gives s = 5.5, halfway between points 5 and
    // 6.
    const int i = std::min(static_cast<int>(s), segments - 1);
    const float f = s - static_cast<float>(i);
    return shakePoints_[i] * (1.0f - f) + shakePoints_[i + 1] * f;
}

void Tween::Evaluate(int loop, float fraction) {
    // Time is reversed before easing, so a yoyo's way back retraces the same curve instead of
    // easing afresh from the far end.
    const float t = IsBackward(loop) ? 1.0f - fraction : fraction;
    const float eased = EaseFunctions::Evaluate(ease_, t, overshoot_);
    glm::vec4 a = start_;
    glm::vec4 b = end_;
    // Both ends shift by the whole distance per finished loop: 0 to 10 runs from 20 to 30 in loop
    // 2.
    if (loopType_ == LoopType::Incremental && loop > 0) {
        const glm::vec4 step = (end_ - start_) * static_cast<float>(loop);
        a += step;
        b += step;
    }
    if (plug_ == Plug::ShakeScale) {
        Write(a + glm::vec4(ShakeOffset(eased), 0.0f));
        return;
    }
    Write(Mix(a, b, eased));
}

void Tween::OnUnreached() {
    Evaluate(0, 0.0f);
}

// A reused item is not constructed again, so a field left out here would carry its old value into
// the next tween.
void Tween::ResetForPool() {
    TweenBase::ResetForPool();
    plug_ = Plug::Float;
    mask_ = 0xF;
    hasFrom_ = false;
    duration_ = 0.0f;
    transform_ = nullptr;
    from_ = to_ = start_ = end_ = glm::vec4(0.0f);
    shakeStrength_ = glm::vec3(0.0f);
    vibrato_ = 10;
    randomness_ = 0.5f;
    fadeOut_ = true;
    shakePoints_.clear();
    getFloat_ = nullptr;
    setFloat_ = nullptr;
    setInt_ = nullptr;
    getVec3_ = nullptr;
    setVec3_ = nullptr;
    getVec4_ = nullptr;
    setVec4_ = nullptr;
}

}  // namespace hl
