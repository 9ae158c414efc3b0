/*
 * Keeps a body's settings in plain members and mirrors them into a Box2D body while one exists, so
 * the setters work before the object is enabled as well as during play. Enabling registers with
 * the physics world, and disabling or destruction unregisters. Changes that disturb Box2D's mass
 * data end in ApplyMass, which puts the configured mass back.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace hl {

Rigidbody::~Rigidbody() {
    if (!body_) return;
    // There may be no current engine by the time this runs, so it is checked rather than assumed.
    if (Engine* e = Engine::Current()) e->physics().RemoveBody(this);
}

glm::vec3 Rigidbody::velocity() const {
    if (!body_) return {velocity_.x, velocity_.y, 0.0f};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y, 0.0f};
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = {v.x, v.y, 0.0f};
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (!body_) return;
    body_->SetGravityScale(on ? 1.0f : 0.0f);
    // Box2D does not apply gravity to a sleeping body, so without this it would hang where it is.
    if (on) body_->SetAwake(true);
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (!body_) return;
    body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    // Box2D recomputes mass from shape density when the type changes, which discards the mass set
    // here.
    ApplyMass();
}

void Rigidbody::SetFreezeRotation(bool on) {
    if (freezeRotation_ == on) return;
    freezeRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);
    // The body's frame changes (frozen bodies keep angle 0), so its shapes are laid out again.
    const float angle = on ? 0.0f : Collider::AngleAboutZ(transform()->rotation());
    body_->SetTransform(body_->GetPosition(), angle);
    Engine::Get().physics().MarkShapesDirty(this);
    ApplyMass();
}

void Rigidbody::SetMass(float m) {
    // Written as a negated test so that NaN is rejected too.
    if (!(m > 0.0f)) {
        Log::Error("Rigidbody on '{}': mass must be above 0, got {}", gameObject() ? gameObject()->name : "?",
                   m);
        return;
    }
    mass_ = m;
    if (body_) ApplyMass();
}

void Rigidbody::ApplyMass() {
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the shapes' density; the game states it per body instead.
    body_->ResetMassData();
    // Inertia is scaled with the mass so the body turns as its shapes suggest: shapes giving mass
    // 4 and inertia 2 with mass_ 1 make scale 0.25 and inertia 0.5.
    b2MassData md;
    body_->GetMassData(&md);
    const float scale = md.mass > 0.0f ? mass_ / md.mass : 1.0f;
    md.mass = mass_;
    md.I *= scale;
    body_->SetMassData(&md);
}

void Rigidbody::Sleep() {
    if (body_)
        body_->SetAwake(false);
    else
        sleepRequested_ = true;
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
    return body_ ? !body_->IsAwake() : sleepRequested_;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (body_) {
        hasMove_ = true;
        // A second call before the step replaces the first target.
        moveTarget_ = {position.x, position.y};
        return;
    }
    // Not simulated: there is no step to wait for.
    glm::vec3 p = transform()->position();
    transform()->SetPosition({position.x, position.y, p.z});
}

void Rigidbody::Load(const Fields& f) {
    // A body's few colliders attach when its pooled object first wakes up in play; their list is made
    // while the template is built.
    colliders_.reserve(kTypicalColliders);
    bool b = useGravity_;
    if (f.Get("useGravity", b)) SetUseGravity(b);
    b = isKinematic_;
    if (f.Get("isKinematic", b)) SetIsKinematic(b);
    b = freezeRotation_;
    if (f.Get("freezeRotation", b)) SetFreezeRotation(b);
    glm::vec3 v = velocity_;
    if (f.Get("velocity", v)) SetVelocity(v);
    float m = mass_;
    if (f.Get("mass", m)) {
        // Tested here as well as in SetMass so a bad value is reported against its field; the old
        // mass stays.
        if (m > 0.0f)
            SetMass(m);
        else
            f.Error("mass", "must be above 0");
    }
}

void Rigidbody::OnEnable() {
    Engine::Get().physics().AddBody(this);
}

void Rigidbody::OnDisable() {
    Engine::Get().physics().RemoveBody(this);
}

}  // namespace hl
