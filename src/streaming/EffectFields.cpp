/*
 * Turns easing and loop mode names from a template into settings, and starts and stops the tweens
 * that use them. A key that is absent leaves the caller's value alone without a message, while an
 * unknown name is reported against its key. The id given to Loop has to be the one later passed to
 * Stop, since Stop finds the tweens by it.
 */
#include "streaming/EffectFields.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/tween/EaseFunctions.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace hl {

void EffectFields::ReadEase(const Fields& fields, const char* key, Ease& out) {
    std::string name;
    if (!fields.Get(key, name)) return;
    if (!EaseFunctions::Parse(name, out)) fields.Error(key, "unknown easing '" + name + "'");
}

bool EffectFields::ParseLoopType(std::string_view name, LoopType& out) {
    if (name == "Restart")
        out = LoopType::Restart;
    else if (name == "Yoyo")
        out = LoopType::Yoyo;
    else if (name == "Incremental")
        out = LoopType::Incremental;
    else
        return false;
    return true;
}

void EffectFields::ReadLoopType(const Fields& fields, const char* key, LoopType& out) {
    std::string name;
    if (!fields.Get(key, name)) return;
    if (!ParseLoopType(name, out))
        fields.Error(key, "unknown loop mode '" + name + "' (Restart, Yoyo, Incremental)");
}

void EffectFields::Loop(Tween& tween, Ease ease, const std::string& id, bool looped, LoopType loop,
                        float delay) {
    tween.SetEase(ease, 0.01f).SetId(id).SetLoops(looped ? -1 : 1, loop).SetDelay(delay);
}

void EffectFields::Stop(Transform* transform, const glm::vec3& scale, const std::string& id) {
    transform->SetLocalScale(scale);
    // The id is empty until an effect has started once; the scale is put back even then.
    if (!id.empty()) Tweens::Kill(id);
}

}  // namespace hl
