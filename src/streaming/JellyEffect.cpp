/*
 * Runs one scale shake per enabled period: enabling starts it, disabling kills it by id and
 * restores the scale. Both ends set the scale to OriScale, so an interrupted wobble leaves no
 * distortion behind for the next one to build on.
 */
#include "streaming/JellyEffect.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "streaming/EffectFields.h"

#include <algorithm>

namespace hl {

void JellyEffect::Load(const Fields& fields) {
    fields.Get("isLooped", isLooped);
    EffectFields::ReadLoopType(fields, "EffectLoopType", EffectLoopType);
    EffectFields::ReadEase(fields, "TweenEaseType", TweenEaseType);
    fields.Get("OriScale", OriScale);
    fields.Get("Duration", Duration);
    fields.Get("Strenth", Strenth);
    fields.Get("Vibrato", Vibrato);
    fields.Get("Randomness", Randomness);
    fields.Get("DelayTime", DelayTime);
    fields.Get("Refresh", Refresh);
}

void JellyEffect::OnEnable() {
    StartEffect();
}

void JellyEffect::OnDisable() {
    StopEffect();
}

void JellyEffect::Update() {
    if (!Refresh) return;
    // Stopping comes first because StartEffect rebuilds the id from the object's current name;
    // after a rename the old shake could no longer be found by the new id.
    StopEffect();
    StartEffect();
    Refresh = false;
}

void JellyEffect::StartEffect() {
    tweenId_ = "JellyEffect" + gameObject()->name;
    transform()->SetLocalScale(OriScale);
    // The tween library takes the turn between offsets as a fraction of a half turn.
    const float randomness = std::clamp(Randomness / 180.0f, 0.0f, 1.0f);
    // The default Randomness of 90 arrives here as 0.5; values outside 0 to 180 are held at 0 or
    // 1.
    EffectFields::Loop(Tweens::ShakeScale(transform(), Duration, glm::vec3(Strenth), Vibrato, randomness),
                       TweenEaseType, tweenId_, isLooped, EffectLoopType, DelayTime);
}

void JellyEffect::StopEffect() {
    EffectFields::Stop(transform(), OriScale, tweenId_);
}

}  // namespace hl
