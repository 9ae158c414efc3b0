/*
 * Runs a scale tween on its object while the object is enabled. Load reads the settings, OnEnable
 * starts the tween if Allowed agrees, and OnDisable stops it. StartEffect and StopEffect share
 * tweenId_, and OriScale is both the starting size and the size handed over for the stop.
 */
#include "streaming/BreathingEffect.h"

#include "frontend/GlobalConst.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "progress/PlayerData.h"
#include "streaming/EffectFields.h"

namespace hl {

void BreathingEffect::Load(const Fields& fields) {
    fields.Get("isLooped", isLooped);
    EffectFields::ReadLoopType(fields, "EffectLoopType", EffectLoopType);
    EffectFields::ReadEase(fields, "TweenEaseType", TweenEaseType);
    fields.Get("OriScale", OriScale);
    fields.Get("Duration", Duration);
    fields.Get("Strenth", Strenth);
    fields.Get("DelayTime", DelayTime);
    if (const Fields::Json* raw = fields.Raw("direction")) {
        const std::string name = raw->is_string() ? raw->get<std::string>() : std::string();
        // An unknown name leaves -1, which fails the range test below: the error is reported and
        // direction keeps its earlier value. A value that is not text is read as a number from 0
        // to 2.
        int value = -1;
        if (name == "X")
            value = 0;
        else if (name == "Y")
            value = 1;
        else if (name == "XY")
            value = 2;
        else if (!raw->is_string())
            fields.Get("direction", value);
        if (value >= 0 && value <= 2)
            direction = static_cast<Direction>(value);
        else
            fields.Error("direction", "expected X, Y or XY (0..2)");
    }
}

bool BreathingEffect::Allowed() {
    return !GlobalConst::FirstIn && PlayerData::Instance().GetPlayBreathingEffectState();
}

void BreathingEffect::OnEnable() {
    // Permission is checked at the moment of enabling; StartEffect itself does not ask.
    if (Allowed()) StartEffect();
}

void BreathingEffect::OnDisable() {
    StopEffect();
}

glm::vec3 BreathingEffect::TargetScale() const {
    switch (direction) {
        case Direction::X:
            return {OriScale.x + Strenth, OriScale.y, OriScale.z};
        case Direction::Y:
            return glm::vec3(OriScale.y + Strenth);
        case Direction::XY:
            // An OriScale of (1, 1, 1) with a Strenth of 0.1 gives (1.1, 1.1, 1); depth stays as
            // it was.
            return OriScale + glm::vec3(Strenth, Strenth, 0.0f);
    }
    return OriScale;
}

void BreathingEffect::StartEffect() {
    tweenId_ = "BreathingEffect" + gameObject()->name;
    // Going back to OriScale first makes each start begin at the same size, even if an earlier run
    // was cut off halfway.
    transform()->SetLocalScale(OriScale);
    EffectFields::Loop(Tweens::Scale(transform(), TargetScale(), Duration), TweenEaseType, tweenId_, isLooped,
                       EffectLoopType, DelayTime);
}

void BreathingEffect::StopEffect() {
    EffectFields::Stop(transform(), OriScale, tweenId_);
}

}  // namespace hl
