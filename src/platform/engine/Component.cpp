/*
 * Keeps a component's enabled state in step with its callbacks, and passes routines and delayed
 * calls on to the running engine with the component as their owner. Hooks run only for an awake
 * component on an active object; otherwise SetEnabled just records the flag.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace hl {
namespace {
// typeName returns a reference, so the fallback needs a lifetime of its own.
const std::string kUnnamed = "Component";
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroyed_) return;
    if (enabled && !enabledCalled_) {
        // The flag and the phase lists are updated before the hook, so an OnEnable that calls
        // SetEnabled(false) finds a consistent state and gets its matching OnDisable.
        enabledCalled_ = true;
        Engine::Get().SyncLive(this);
        OnEnable();
        // This only queues the component; Start runs at the engine's next flush, if the component
        // is still active then.
        if (!started_) Engine::Get().RequestStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Engine::Get().SyncLive(this);
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("routine not started: object '{}' is inactive", gameObject_ ? gameObject_->name : "?");
        // Id 0 tells the caller that no routine was started.
        return 0;
    }
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Get().routines().Stop(id);
}
void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(this);
}
bool Component::IsRoutineRunning(RoutineId id) const {
    return Engine::Get().routines().IsRunning(id);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // On an inactive object the call is dropped without a warning, unlike StartRoutine.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Engine::Get().routines().Invoke(this, name, delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    // A rate of zero or below becomes 0, the same value Invoke passes for a single call.
    Engine::Get().routines().Invoke(this, name, delay, rate > 0.0f ? rate : 0.0f, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Get().routines().CancelInvoke(this, name);
}
void Component::CancelInvoke() {
    Engine::Get().routines().CancelInvokes(this);
}
bool Component::IsInvoking(const std::string& name) const {
    return Engine::Get().routines().IsInvoking(this, name);
}

void ComponentTypeStamp::Set(Component& c, const std::string* name) {
    // Only the pointer is stored, so the string must outlive the component.
    c.typeName_ = name;
}

const std::string& Component::typeName() const {
    return typeName_ ? *typeName_ : kUnnamed;
}

}  // namespace hl
