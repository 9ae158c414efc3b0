#pragma once
// A behaviour attached to a GameObject. The engine calls the lifecycle methods of enabled components
// on active objects, in the order the components were created:
//   Awake (once, when its object is first active) -> OnEnable -> Start (before its first update)
//   -> FixedUpdate / Update / LateUpdate ... -> OnDisable -> OnDestroy.
// Routines and named delayed calls belong to their component and stop when its object is deactivated
// or destroyed.
#include "platform/engine/Routine.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

namespace hl {

class GameObject;
class Transform;
class Collider;
class Fields;
class Pool;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle, all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called by object pools after an instance is placed and activated, and before it is deactivated.
    virtual void OnSpawned(Pool* /*pool*/) {}
    virtual void OnDespawned(Pool* /*pool*/) {}

    // Reads the fields a template gives this component (see Templates). Runs before Awake.
    virtual void Load(const Fields& /*fields*/) {}

    // Routines: started at once (they run until their first wait), then resumed by the engine.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Named delayed calls in game time; a repeat rate above 0 repeats until cancelled.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // The registered type name (templates and logs), set when built through the registry.
    const std::string& typeName() const;

    // The per-frame callbacks a component type overrides. The engine keeps one list per callback and
    // calls only the components on it, so a type that overrides none costs the frame nothing.
    enum Phase : uint8_t {
        kFixedUpdatePhase = 1,
        kUpdatePhase = 2,
        kLateUpdatePhase = 4,
        kTriggerPhase = 8,  // OnTriggerEnter or OnTriggerExit
        kAllPhases = 15,
    };
    template <typename T>
    static constexpr uint8_t PhasesOf();
    uint8_t phases() const { return phases_; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend struct ComponentTypeStamp;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    const std::string* typeName_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool live_ = false;               // on the engine's phase lists: started, and enabled on an active object
    uint8_t phases_ = kAllPhases;     // set from the type when built through AddComponent or the registry
    size_t slot_ = 0;                 // index in the engine's list of all components
    uint64_t serial_ = 0;             // creation order, the order of every phase list
};

// A callback counts as overridden unless naming it on T finds Component's own (a private or
// overloaded override cannot be named here and counts as overridden).
template <typename T>
constexpr uint8_t Component::PhasesOf() {
    uint8_t m = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; }) m |= kFixedUpdatePhase;
    if constexpr (!requires { { &T::Update } -> std::same_as<void (Component::*)()>; }) m |= kUpdatePhase;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; }) m |= kLateUpdatePhase;
    if constexpr (!requires { { &T::OnTriggerEnter } -> std::same_as<void (Component::*)(Collider*)>; } ||
                  !requires { { &T::OnTriggerExit } -> std::same_as<void (Component::*)(Collider*)>; })
        m |= kTriggerPhase;
    return m;
}

// Friend access for the registry to stamp a component's type name without widening its interface.
struct ComponentTypeStamp {
    static void Set(Component& c, const std::string* name);
};

}  // namespace hl
