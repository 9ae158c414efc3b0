/*
 * Stores an animator's parameters in a flat list and gives each parameter name a number shared by
 * all animators, so a lookup can go by text or by number. Setters add a missing parameter, while
 * getters leave the list alone and answer false or 0. Every value is held as a double beside the
 * kind it was first declared with. Load declares parameters through the same setters, and the
 * normalized time is wrapped into the range from 0 up to, but not including, 1.
 */
#include "platform/render/Animator.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace hl {
namespace {
// Names by number; a name is added once, the first time any animator or caller meets it.
std::vector<std::string>& NamesById() {
    // A name's id is its position here, so names are only appended. Being a local static, the list
    // is built on first use, even when that happens while globals are still being initialized.
    static std::vector<std::string> names;
    return names;
}
std::unordered_map<std::string, int>& IdsByName() {
    static std::unordered_map<std::string, int> ids;
    return ids;
}

// Names are a few letters and an animator has a handful: comparing lengths first and then bytes
// is cheaper than hashing the name.
template <typename Params>
auto* FindIn(Params& params, std::string_view name) {
    for (auto& p : params) {
        if (p.name.size() == name.size() && p.name == name) return &p;
    }
    // The params[0] inside decltype is never evaluated, so an empty list is fine. The cast gives
    // this return the same pointer type as the one in the loop, const or not.
    return static_cast<decltype(&params[0])>(nullptr);
}

template <typename Params>
auto* FindIn(Params& params, int id) {
    for (auto& p : params) {
        if (p.id == id) return &p;
    }
    return static_cast<decltype(&params[0])>(nullptr);
}
}  // namespace

// Looks the name up once; later calls with this object compare numbers instead of text.
AnimatorParam::AnimatorParam(std::string_view name) : id(Animator::ParameterId(name)) {}

int Animator::ParameterId(std::string_view name) {
    auto& ids = IdsByName();
    auto it = ids.find(std::string(name));
    if (it != ids.end()) return it->second;
    // The size before appending becomes the id: the first name gets 0, the next 1. Both tables
    // must grow together to keep this true.
    const int id = static_cast<int>(NamesById().size());
    NamesById().emplace_back(name);
    ids.emplace(std::string(name), id);
    return id;
}

const Animator::Param* Animator::Find(std::string_view name) const {
    return FindIn(params_, name);
}

const Animator::Param* Animator::Find(int id) const {
    return FindIn(params_, id);
}

Animator::Param& Animator::FindOrAdd(std::string_view name, Kind kind) {
    // An existing parameter keeps its first kind: SetFloat on a Bool changes the value, but KindOf
    // still says Bool.
    if (Param* p = FindIn(params_, name)) return *p;
    params_.push_back(Param{std::string(name), ParameterId(name), kind, 0.0});
    // The reference holds only until the next parameter is added, since push_back may move the
    // list.
    return params_.back();
}

Animator::Param& Animator::FindOrAdd(AnimatorParam param, Kind kind) {
    if (Param* p = FindIn(params_, param.id)) return *p;
    // The id is used directly as an index, so it must come from ParameterId. The name is stored as
    // well, so that lookups by text find this entry too.
    params_.push_back(Param{NamesById()[static_cast<size_t>(param.id)], param.id, kind, 0.0});
    return params_.back();
}

void Animator::SetBool(std::string_view name, bool value) {
    FindOrAdd(name, Kind::Bool).value = value ? 1.0 : 0.0;
}
void Animator::SetBool(AnimatorParam param, bool value) {
    FindOrAdd(param, Kind::Bool).value = value ? 1.0 : 0.0;
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    // The kind is not checked: a Float of 0.2 also reads as true.
    return p && p->value != 0.0;
}
bool Animator::GetBool(AnimatorParam param) const {
    const Param* p = Find(param.id);
    return p && p->value != 0.0;
}

void Animator::SetFloat(std::string_view name, float value) {
    FindOrAdd(name, Kind::Float).value = value;
}
void Animator::SetFloat(AnimatorParam param, float value) {
    FindOrAdd(param, Kind::Float).value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p ? static_cast<float>(p->value) : 0.0f;
}
float Animator::GetFloat(AnimatorParam param) const {
    const Param* p = Find(param.id);
    return p ? static_cast<float>(p->value) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    FindOrAdd(name, Kind::Int).value = value;
}
void Animator::SetInteger(AnimatorParam param, int value) {
    FindOrAdd(param, Kind::Int).value = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name);
    // Rounds to the nearest whole number, halves away from zero: a Float of 2.5 reads as 3, -2.5
    // as -3.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
int Animator::GetInteger(AnimatorParam param) const {
    const Param* p = Find(param.id);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    FindOrAdd(name, Kind::Trigger).value = 1.0;
}
void Animator::SetTrigger(AnimatorParam param) {
    FindOrAdd(param, Kind::Trigger).value = 1.0;
}

void Animator::ResetTrigger(std::string_view name) {
    // Resetting a trigger nobody set yet still declares it, so its kind is known.
    FindOrAdd(name, Kind::Trigger).value = 0.0;
}
void Animator::ResetTrigger(AnimatorParam param) {
    FindOrAdd(param, Kind::Trigger).value = 0.0;
}

bool Animator::GetTrigger(std::string_view name) const {
    return GetBool(name);
}
bool Animator::GetTrigger(AnimatorParam param) const {
    return GetBool(param);
}

// Reads and clears in one go, so a set trigger is answered with true once. Setting it twice before
// that still counts once. Unlike GetTrigger, this changes the value.
bool Animator::ConsumeTrigger(std::string_view name) {
    Param* p = FindIn(params_, name);
    if (!p || p->value == 0.0) return false;
    p->value = 0.0;
    return true;
}
bool Animator::ConsumeTrigger(AnimatorParam param) {
    Param* p = FindIn(params_, param.id);
    if (!p || p->value == 0.0) return false;
    p->value = 0.0;
    return true;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

Animator::Kind Animator::KindOf(std::string_view name) const {
    const Param* p = Find(name);
    // An unknown name also gives Float; HasParameter tells the two apart.
    return p ? p->kind : Kind::Float;
}

float Animator::deltaTime() const {
    return (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
}

void Animator::AdvanceNormalizedTime(float cycles) {
    SetNormalizedTime(normalizedTime_ + cycles);
}

void Animator::SetNormalizedTime(float t) {
    // Subtracting the floor wraps both ways: 2.25 becomes 0.25 and -0.25 becomes 0.75.
    t -= std::floor(t);
    // A tiny negative time such as -1e-9 rounds to exactly 1 after the wrap, so it is turned into
    // 0 to stay below 1.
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
    // Integers are tested before numbers in general, because they pass that test too: 1 declares
    // an Int, 1.0 a Float. A value of the wrong type is reported and the remaining parameters
    // still load.
    for (const auto& [name, v] : params->items()) {
        if (v.is_boolean()) {
            SetBool(name, v.get<bool>());
        } else if (v.is_number_integer()) {
            SetInteger(name, v.get<int>());
        } else if (v.is_number()) {
            SetFloat(name, v.get<float>());
        } else if (v.is_string() && v.get<std::string>() == "trigger") {
            // Declares the trigger unset, so loading does not fire it.
            ResetTrigger(name);
        } else {
            fields.Error("parameters", "parameter '" + name +
                                           "' needs true/false, a number or \"trigger\", found " + v.dump());
        }
    }
}

}  // namespace hl
