#include "platform/render/Animator.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <functional>

namespace hl {
namespace {
size_t HashName(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

template <typename Params>
auto* FindIn(Params& params, std::string_view name) {
    const size_t h = HashName(name);
    for (auto& p : params) {
        if (p.hash == h && p.name == name) return &p;
    }
    return static_cast<decltype(&params[0])>(nullptr);
}
}  // namespace

const Animator::Param* Animator::Find(std::string_view name) const {
    return FindIn(params_, name);
}

Animator::Param& Animator::FindOrAdd(std::string_view name, Kind kind) {
    if (Param* p = FindIn(params_, name)) return *p;
    params_.push_back(Param{std::string(name), HashName(name), kind, 0.0});
    return params_.back();
}

void Animator::SetBool(std::string_view name, bool value) {
    FindOrAdd(name, Kind::Bool).value = value ? 1.0 : 0.0;
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->value != 0.0;
}

void Animator::SetFloat(std::string_view name, float value) {
    FindOrAdd(name, Kind::Float).value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p ? static_cast<float>(p->value) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    FindOrAdd(name, Kind::Int).value = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    FindOrAdd(name, Kind::Trigger).value = 1.0;
}

void Animator::ResetTrigger(std::string_view name) {
    // Resetting a trigger nobody set yet still declares it, so its kind is known.
    FindOrAdd(name, Kind::Trigger).value = 0.0;
}

bool Animator::GetTrigger(std::string_view name) const {
    return GetBool(name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    Param* p = FindIn(params_, name);
    if (!p || p->value == 0.0) return false;
    p->value = 0.0;
    return true;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

Animator::Kind Animator::KindOf(std::string_view name) const {
    const Param* p = Find(name);
    return p ? p->kind : Kind::Float;
}

float Animator::deltaTime() const {
    return (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
}

void Animator::AdvanceNormalizedTime(float cycles) {
    SetNormalizedTime(normalizedTime_ + cycles);
}

void Animator::SetNormalizedTime(float t) {
    t -= std::floor(t);
    normalizedTime_ = t >= 1.0f ? 0.0f : t;
}

void Animator::Load(const Fields& fields) {
    fields.Get("speed", speed);
    fields.Get("unscaledTime", unscaledTime);
    const Fields::Json* params = fields.Raw("parameters");
    if (!params) return;
    if (!params->is_object()) {
        fields.Error("parameters", "expected an object of name: default value, found " + params->dump());
        return;
    }
    for (const auto& [name, v] : params->items()) {
        if (v.is_boolean()) {
            SetBool(name, v.get<bool>());
        } else if (v.is_number_integer()) {
            SetInteger(name, v.get<int>());
        } else if (v.is_number()) {
            SetFloat(name, v.get<float>());
        } else if (v.is_string() && v.get<std::string>() == "trigger") {
            ResetTrigger(name);
        } else {
            fields.Error("parameters", "parameter '" + name +
                                           "' needs true/false, a number or \"trigger\", found " + v.dump());
        }
    }
}

}  // namespace hl
