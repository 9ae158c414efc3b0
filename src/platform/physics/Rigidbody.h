#pragma once
// A body moved by the physics step: by its velocity, by gravity when it is not kinematic and uses
// gravity, and pushed by solid colliders. After each step its position is written back to the
// transform; a transform moved by code is pushed into the body before the next step. Characters do
// not spin (freezeRotation defaults to true). z is ignored.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class b2Body;

namespace hl {

class Collider;

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    glm::vec3 velocity() const;  // z is always 0
    void SetVelocity(const glm::vec3& v);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Kinematic bodies move by their velocity only: no gravity, nothing pushes them.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);
    float mass() const { return mass_; }
    void SetMass(float m);  // above 0

    // A sleeping body does not move until it is woken (by WakeUp, a new velocity or a hit).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Moves the body to `position` (x, y) during the next physics step.
    void MovePosition(const glm::vec3& position);

    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class TriggerTracker;
    void ApplyMass();

    glm::vec3 velocity_{0.0f};  // kept while there is no body
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = true;
    bool sleepRequested_ = false;

    // Kept by PhysicsWorld.
    b2Body* body_ = nullptr;
    static constexpr size_t kTypicalColliders = 4;
    std::vector<Collider*> colliders_;  // whose fixtures live on this body
    uint64_t syncedStamp_ = 0;
    bool massDirty_ = false;
    bool hasMove_ = false;
    glm::vec2 moveTarget_{0.0f};
    glm::vec2 prePosition_{0.0f};  // before the step, to write back only what the step changed
    float preAngle_ = 0.0f;
};

}  // namespace hl
