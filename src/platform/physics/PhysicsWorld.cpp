/*
 * Mirrors the scene's colliders and rigidbodies into a Box2D world, steps it and writes the motion
 * back to the transforms. AddCollider and AddBody register components, but fixtures are built
 * later by Sync, which opens each step and each query so that both work on current transforms.
 * After the solver, a step writes back, finds trigger overlaps and hands them to the tracker.
 * Dirty flags and transform stamps let Sync pass over what has not changed.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace hl {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.2f;
// Box2D needs shapes with some area; a zero-sized box in a template still gets a fixture.
constexpr float kMinExtent = 0.001f;
// Placements closer than this count as equal, so rounding between a transform and Box2D neither
// moves a body nor rebuilds a fixture.
constexpr float kPlaceEpsilon = 1e-5f;
constexpr float kMaxRayDistance = 1e6f;
constexpr float kPhysicsTwoPi = 6.28318530718f;

b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

glm::vec2 Rotate(const glm::vec2& v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float WrapAngle(float a) {
    // The result lies between minus pi and pi: 6.2 becomes about -0.083.
    return std::remainder(a, kPhysicsTwoPi);
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= kPlaceEpsilon;
}
bool Near(const glm::vec2& a, const glm::vec2& b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool NearAngle(float a, float b) {
    // The difference is wrapped so that angles just either side of a half turn, such as 3.14159
    // and -3.14159, count as equal.
    return std::fabs(WrapAngle(a - b)) <= kPlaceEpsilon;
}

bool SameShape(const Collider::Shape& a, const Collider::Shape& b) {
    return a.kind == b.kind && Near(a.center, b.center) && NearAngle(a.angle, b.angle) &&
           Near(a.halfExtents, b.halfExtents) && Near(a.radius, b.radius);
}

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// Bodies that may not turn keep angle 0, so their shapes are laid out along the world axes.
float BodyAngleFor(const Transform* t, bool freeze) {
    return freeze ? 0.0f : Collider::AngleAboutZ(t->rotation());
}

}  // namespace

struct PhysicsWorld::FixtureCollector : b2QueryCallback {
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        // True asks Box2D to go on with the query; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*>& out_;
};

struct PhysicsWorld::RayCollector : b2RayCastCallback {
    RayCollector(const PhysicsWorld& w, uint32_t mask, bool triggers, float length)
        : world(w), layerMask(mask), includeTriggers(triggers), rayLength(length) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = ColliderOf(f);
        // Returning -1 makes Box2D skip this fixture and carry on with the ray unshortened, so a
        // filtered collider cannot hide one behind it.
        if (!world.Accepts(c, layerMask, includeTriggers)) return -1.0f;
        RaycastHit h;
        h.collider = c;
        h.rigidbody = c->rigidbody_;
        h.point = {point.x, point.y, 0.0f};
        h.normal = {normal.x, normal.y, 0.0f};
        // Box2D reports the hit as a fraction of the ray: 0.25 on a ray of length 20 is a distance
        // of 5.
        h.distance = fraction * rayLength;
        if (all) {
            all->push_back(h);
            // Returning 1 keeps the ray at full length, so fixtures beyond this hit are reported
            // too.
            return 1.0f;
        }
        // Equal distances go to the older collider, whatever order the tree reports them in.
        if (!found || h.distance < best.distance ||
            (h.distance == best.distance && c->id_ < best.collider->id_)) {
            best = h;
            found = true;
        }
        // Returning the fraction cuts the ray off at this hit, which spares Box2D from testing
        // shapes farther away.
        return fraction;
    }

    const PhysicsWorld& world;
    uint32_t layerMask;
    bool includeTriggers;
    float rayLength;
    std::vector<RaycastHit>* all = nullptr;
    RaycastHit best;
    bool found = false;
};

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<CollisionFilter>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      triggers_(std::make_unique<TriggerTracker>(*this)) {
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every object first; anything still here must not reach back into a dead world.
    for (Slot& s : slots_) {
        if (Collider* c = s.collider) {
            c->fixture_ = nullptr;
            c->staticBody_ = nullptr;
            c->rigidbody_ = nullptr;
            c->registered_ = false;
            c->slot_ = Collider::kNoSlot;
        }
    }
    for (Rigidbody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
}

glm::vec3 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y, 0.0f};
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    world_->SetGravity(b2Vec2(g.x, g.y));
    // Box2D does not apply gravity to sleeping bodies, so they are woken to feel the new value.
    for (Rigidbody* rb : bodies_)
        rb->body_->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    filter_->IgnoreLayerCollision(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return filter_->IsIgnored(a, b);
}

int PhysicsWorld::touchingPairCount() const {
    return triggers_->pairCount();
}

bool PhysicsWorld::IsTouching(const Collider* a, const Collider* b) const {
    return triggers_->IsTouching(a, b);
}

// Slots are reused, so the id has to match as well. If slot 3 held id 7 and now holds id 12,
// asking for slot 3 with id 7 gives false.
bool PhysicsWorld::IsAlive(uint32_t slot, uint32_t id) const {
    return slot < slots_.size() && slots_[slot].collider && slots_[slot].id == id;
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->registered_) return;
    // A collider keeps its slot while disabled; only ForgetCollider gives it back. Registering
    // again therefore takes no second slot.
    if (c->slot_ == Collider::kNoSlot) {
        uint32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot] = {c, c->id_};
        c->slot_ = slot;
    }
    c->registered_ = true;
    // No fixture is made here. The flag sends the collider through FindBody at the next Sync, when
    // its place in the hierarchy is looked up.
    c->attachDirty_ = true;
    ++registeredColliders_;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->registered_) return;
    // Cleared before the exits go out, so a callback that removes the same collider again returns
    // at the check above and the count drops once.
    c->registered_ = false;
    --registeredColliders_;
    DropFixture(c);
    // The body stays known until the exits are out, so the body's object hears them too.
    triggers_->EndPairs(c);
    Detach(c);
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    RemoveCollider(c);
    if (c->slot_ == Collider::kNoSlot) return;
    // The empty slot makes IsAlive fail, which is how RefreshSweep discards an entry for a deleted
    // collider without following its pointer.
    slots_[c->slot_] = {};
    freeSlots_.push_back(c->slot_);
    c->slot_ = Collider::kNoSlot;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->body_) return;
    Transform* t = rb->transform();
    glm::vec3 p = t->position();
    b2BodyDef def;
    def.type = rb->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = b2Vec2(p.x, p.y);
    def.angle = BodyAngleFor(t, rb->freezeRotation_);
    // RemoveBody saves the linear velocity in velocity_, so a body that is disabled and enabled
    // again resumes its motion. The turning speed is not carried over.
    def.linearVelocity = b2Vec2(rb->velocity_.x, rb->velocity_.y);
    def.fixedRotation = rb->freezeRotation_;
    def.gravityScale = rb->useGravity_ ? 1.0f : 0.0f;
    def.awake = !rb->sleepRequested_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->sleepRequested_ = false;
    rb->body_ = world_->CreateBody(&def);
    // The body was just created from this transform, so recording the stamp saves SyncBody from
    // comparing them again.
    rb->syncedStamp_ = t->changeStamp();
    rb->massDirty_ = true;
    rb->hasMove_ = false;
    bodies_.push_back(rb);
    // Colliders below may belong to this body now (they were static or on a body further up).
    MarkSubtree(t);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (!rb->body_) return;
    // The pairs of its colliders end while the body is still theirs, so its object hears the exits.
    // Callbacks here run inside the body's OnDisable and must leave the body itself alone.
    triggers_->EndPairs(rb->colliders_.data(), rb->colliders_.size());
    b2Body* b = rb->body_;
    // Read after the exit callbacks: if a nested removal has already destroyed the body, there is
    // nothing left to do.
    if (!b) return;
    b2Vec2 v = b->GetLinearVelocity();
    rb->velocity_ = {v.x, v.y, 0.0f};
    for (Collider* c : rb->colliders_) {
        c->fixture_ = nullptr;  // destroyed with the body
        c->rigidbody_ = nullptr;
        // The next Sync finds each collider a new owner: a Rigidbody further up, or a static body
        // of its own.
        c->attachDirty_ = true;
    }
    rb->colliders_.clear();
    world_->DestroyBody(b);
    rb->body_ = nullptr;
    std::erase(bodies_, rb);
}

void PhysicsWorld::MarkShapesDirty(Rigidbody* rb) {
    for (Collider* c : rb->colliders_)
        c->shapeDirty_ = true;
}

// Goes through the whole subtree, past nested bodies too. A collider that already has a nearer
// body finds the same one again in SyncCollider, so marking it costs a lookup and changes nothing.
void PhysicsWorld::MarkSubtree(Transform* t) {
    for (const auto& comp : t->gameObject()->components()) {
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->registered_) c->attachDirty_ = true;
    }
    for (Transform* child : t->children())
        MarkSubtree(child);
}

// The walk starts at the collider's own object, so the nearest body wins. A Rigidbody without a
// Box2D body is passed over, which lets an enabled one higher up take the collider.
Rigidbody* PhysicsWorld::FindBody(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_) return rb;
        }
    }
    return nullptr;
}

// ---- keeping Box2D in step with the scene ------------------------------------------------------

void PhysicsWorld::WakeContacts(b2Body* body) {
    // Has to run before a static shape moves or goes, while the contact list still names the
    // bodies against it. Box2D does not wake a sleeping body when a static one is moved by
    // SetTransform, so it would hang in the air.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

// Removes the Box2D side only. The link to the Rigidbody stays until Detach, because
// RemoveCollider needs it while the exits go out.
void PhysicsWorld::DropFixture(Collider* c) {
    if (c->fixture_) {
        b2Body* b = c->fixture_->GetBody();
        if (b->GetType() == b2_staticBody)
            WakeContacts(b);
        else if (c->rigidbody_)
            c->rigidbody_->massDirty_ = true;
        b->DestroyFixture(c->fixture_);
        c->fixture_ = nullptr;
    }
    if (c->staticBody_) {
        world_->DestroyBody(c->staticBody_);
        c->staticBody_ = nullptr;
    }
}

void PhysicsWorld::Detach(Collider* c) {
    if (Rigidbody* rb = c->rigidbody_) {
        std::erase(rb->colliders_, c);
        rb->massDirty_ = true;
        c->rigidbody_ = nullptr;
    }
}

void PhysicsWorld::SyncBody(Rigidbody* rb) {
    Transform* t = rb->transform();
    const uint64_t stamp = t->changeStamp();
    if (stamp == rb->syncedStamp_) return;
    rb->syncedStamp_ = stamp;
    b2Body* b = rb->body_;
    glm::vec3 p = t->position();
    float angle = BodyAngleFor(t, rb->freezeRotation_);
    // Returning here also leaves a sleeping body asleep when the transform was written with
    // practically the same values.
    if (Near(glm::vec2(p), ToGlm(b->GetPosition())) && NearAngle(angle, b->GetAngle())) return;
    b->SetTransform(b2Vec2(p.x, p.y), angle);
    b->SetAwake(true);  // a sleeping body put somewhere new must notice it may fall
}

void PhysicsWorld::SyncCollider(Collider* c) {
    Transform* t = c->transform();
    const uint64_t stamp = t->changeStamp();
    if (c->fixture_ && !c->attachDirty_ && !c->shapeDirty_ && stamp == c->syncedStamp_) return;

    // A moved transform may also have a new parent, and so a new body.
    Rigidbody* rb = FindBody(c);
    // On a change of owner everything is torn down first, including a static body, so a collider
    // under a Rigidbody never keeps a static body as well.
    if (rb != c->rigidbody_) {
        DropFixture(c);
        Detach(c);
        if (rb) {
            c->rigidbody_ = rb;
            rb->colliders_.push_back(c);
        }
    }
    c->attachDirty_ = false;
    c->shapeDirty_ = false;
    c->syncedStamp_ = stamp;

    Collider::Shape shape;
    c->DescribeShape(shape);
    // Also lifts negative sizes to the minimum. The clamp precedes SameShape, so the stored shape
    // and the new one are compared in the same form.
    shape.halfExtents = glm::max(shape.halfExtents, glm::vec2(kMinExtent));
    shape.radius = std::max(shape.radius, kMinExtent);

    b2Body* body;
    if (rb) {
        body = rb->body_;
        const float bodyAngle = body->GetAngle();
        // World space becomes body space: take off the body's position, then turn back by its
        // angle. For a body at (10, 0) turned by a quarter turn, a shape centred at (10, 2) has
        // the offset (0, 2) and ends at (2, 0).
        shape.center = Rotate(shape.center - ToGlm(body->GetPosition()), -bodyAngle);
        shape.angle = WrapAngle(shape.angle - bodyAngle);
    } else {
        // A static collider sits on its own static body at its centre, so moving it is a SetTransform.
        if (!c->staticBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(shape.center);
            c->staticBody_ = world_->CreateBody(&def);
        } else if (!Near(ToGlm(c->staticBody_->GetPosition()), shape.center)) {
            WakeContacts(c->staticBody_);
            c->staticBody_->SetTransform(ToB2(shape.center), 0.0f);
        }
        body = c->staticBody_;
        // The body already carries the position, so a static collider that only moved has an
        // unchanged local shape and keeps its fixture at the check below.
        shape.center = glm::vec2(0.0f);
    }

    // Colliders that moved along with their body end here too, since their local shape is the
    // same. The trigger flag is compared separately because Shape does not hold it.
    if (c->fixture_ && SameShape(shape, c->placed_) && c->placedTrigger_ == c->isTrigger_) return;
    if (c->fixture_) {
        if (!rb) WakeContacts(body);
        body->DestroyFixture(c->fixture_);
        c->fixture_ = nullptr;
    }
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Collider::Shape::Kind::Box) {
        box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, ToB2(shape.center), shape.angle);
        def.shape = &box;
    } else {
        circle.m_p = ToB2(shape.center);
        circle.m_radius = shape.radius;
        def.shape = &circle;
    }
    // Triggers carry no mass, so a body's centre of mass comes from its solid shapes.
    def.density = c->isTrigger_ ? 0.0f : 1.0f;
    def.friction = kFriction;
    def.isSensor = c->isTrigger_;
    // ColliderOf reads this back in the queries, so the fixture has to be destroyed before the
    // collider is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixture_ = body->CreateFixture(&def);
    c->placed_ = shape;
    c->placedTrigger_ = c->isTrigger_;
    // Only flagged here; Sync applies the mass once per body, however many of its fixtures
    // changed.
    if (rb) rb->massDirty_ = true;
}

// Bodies come first because SyncCollider works out local shapes from the body's current position
// and angle. Mass comes last because it depends on the fixtures the middle loop may have replaced.
void PhysicsWorld::Sync() {
    for (Rigidbody* rb : bodies_)
        SyncBody(rb);
    for (const Slot& s : slots_) {
        if (s.collider && s.collider->registered_) SyncCollider(s.collider);
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->massDirty_) rb->ApplyMass();
    }
}

// ---- the step ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Sync();
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->body_;
        // Taken before a requested move is applied, so WriteBack counts that move as well. A body
        // at x 2 with target 5 that the solver pushes on by 0.1 gives a delta of 3.1.
        rb->prePosition_ = ToGlm(b->GetPosition());
        rb->preAngle_ = b->GetAngle();
        if (rb->hasMove_) {
            rb->hasMove_ = false;
            b->SetTransform(ToB2(rb->moveTarget_), b->GetAngle());
            b->SetAwake(true);
        }
    }
    // With a zero or negative dt the solver is skipped, but requested moves still reach the
    // transforms and trigger overlaps are still updated.
    if (dt > 0.0f) world_->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    FindOverlaps();
    triggers_->Commit();
    // Events go out last, when no loop here over bodies_ or sweep_ is running that a callback
    // could upset by adding or removing components.
    triggers_->Dispatch();
}

void PhysicsWorld::WriteBack() {
    // Only what the step changed is added to the transform, so a body under another moving body
    // (a weapon on a walking hero) keeps both motions, whichever is written first.
    moved_.clear();
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->body_;
        const glm::vec2 delta = ToGlm(b->GetPosition()) - rb->prePosition_;
        const float turn = rb->freezeRotation_ ? 0.0f : b->GetAngle() - rb->preAngle_;
        // The comparison is exact: a body that slept through the step has a delta of exactly zero,
        // and its transform and stamp stay untouched.
        if (delta == glm::vec2(0.0f) && turn == 0.0f) continue;
        Transform* t = rb->transform();
        glm::vec3 p = t->position();
        t->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
        if (turn != 0.0f) t->SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * t->rotation());
        moved_.push_back(rb);
    }
    // Waits until all deltas are in, since writing a parent also shifts its children. If a parent
    // moves by 1 and a child body by 0.5, the child's transform ends 1.5 further on while its
    // Box2D body went only 0.5; this pass brings the body up to the transform.
    for (Rigidbody* rb : moved_) {
        Transform* t = rb->transform();
        b2Body* b = rb->body_;
        glm::vec3 p = t->position();
        const float angle = rb->freezeRotation_ ? b->GetAngle() : Collider::AngleAboutZ(t->rotation());
        if (!Near(glm::vec2(p), ToGlm(b->GetPosition())) || !NearAngle(angle, b->GetAngle()))
            b->SetTransform(b2Vec2(p.x, p.y), angle);
        // These transforms moved because of the step, not because code moved them.
        rb->syncedStamp_ = t->changeStamp();
        for (Collider* c : rb->colliders_) {
            // These colliders rode along and keep their local shape, so a fresh stamp lets the
            // next SyncCollider return at once.
            if (c->registered_ && c->fixture_) c->syncedStamp_ = c->transform()->changeStamp();
        }
    }
}

// Shapes nearer than this to touching (or to parting) are left to Box2D's exact test, so the pass
// agrees with it to the last case; everything clearer is decided here.
constexpr float kDecideMargin = 1e-3f;

// Fills in the grown span used for sorting and, for circles and upright boxes, the core from lo to
// hi that Overlap compares. The fixture must exist; RefreshSweep checks that before calling.
void PhysicsWorld::Measure(SweepEntry& e) {
    b2Fixture* f = e.c->fixture_;
    const b2Body* body = f->GetBody();
    const b2Transform& xf = body->GetTransform();
    const b2Shape* shape = f->GetShape();
    e.radius = shape->m_radius;
    e.kind = SweepEntry::Kind::Other;
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const b2Vec2 p = b2Mul(xf, circle->m_p);
        e.kind = SweepEntry::Kind::Circle;
        // A circle's core is its centre point, with the radius as its skin.
        e.lo = e.hi = {p.x, p.y};
    } else if (shape->GetType() == b2Shape::e_polygon && xf.q.s == 0.0f && xf.q.c == 1.0f &&
               e.c->placed_.angle == 0.0f) {
        // An upright box on an unturned body: the world box is the vertices moved by the body.
        const auto* poly = static_cast<const b2PolygonShape*>(shape);
        glm::vec2 lo(poly->m_vertices[0].x, poly->m_vertices[0].y), hi = lo;
        for (int i = 1; i < poly->m_count; ++i) {
            lo = glm::min(lo, glm::vec2(poly->m_vertices[i].x, poly->m_vertices[i].y));
            hi = glm::max(hi, glm::vec2(poly->m_vertices[i].x, poly->m_vertices[i].y));
        }
        e.kind = SweepEntry::Kind::Box;
        e.lo = lo + glm::vec2(xf.p.x, xf.p.y);
        e.hi = hi + glm::vec2(xf.p.x, xf.p.y);
    }
    // A turned box has no upright core, so lo and hi are left unused and Overlap goes straight to
    // Box2D's test. The bounding box already includes the shape's radius, so only the margin is
    // added.
    if (e.kind == SweepEntry::Kind::Other) {
        b2AABB box;
        shape->ComputeAABB(&box, xf, 0);
        e.minX = box.lowerBound.x - kDecideMargin;
        e.minY = box.lowerBound.y - kDecideMargin;
        e.maxX = box.upperBound.x + kDecideMargin;
        e.maxY = box.upperBound.y + kDecideMargin;
        return;
    }
    // The span must not be smaller than what Overlap could accept, or the sweep would miss pairs.
    // A circle of radius 0.5 at x 3 spans 2.499 to 3.501.
    const float grow = e.radius + kDecideMargin;
    e.minX = e.lo.x - grow;
    e.minY = e.lo.y - grow;
    e.maxX = e.hi.x + grow;
    e.maxY = e.hi.y + grow;
}

bool PhysicsWorld::Overlap(const SweepEntry& a, const SweepEntry& b) {
    if (a.kind != SweepEntry::Kind::Other && b.kind != SweepEntry::Kind::Other) {
        // Boxes and circles are boxes (a circle a point) with a round skin: they touch when the
        // distance between their cores is below the two skins.
        const glm::vec2 gap = glm::max(glm::max(b.lo - a.hi, a.lo - b.hi), glm::vec2(0.0f));
        // An axis on which the cores overlap adds nothing to gap. When both axes are apart, this
        // is the distance between the nearest corners.
        const float distance = glm::length(gap);
        const float reach = a.radius + b.radius;
        // For two circles of radius 0.5 the reach is 1: a distance of 0.8 touches, 1.2 is apart,
        // and 0.9995 is too close to call and falls through to the exact test.
        if (distance + kDecideMargin < reach) return true;
        if (distance > reach + kDecideMargin) return false;
    }
    b2Fixture* fa = a.c->fixture_;
    b2Fixture* fb = b.c->fixture_;
    return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                         fb->GetBody()->GetTransform());
}

void PhysicsWorld::RefreshSweep() {
    // Drop colliders that left the world (a deleted one only by its slot: it cannot be read).
    size_t w = 0;
    for (size_t i = 0; i < sweep_.size(); ++i) {
        SweepEntry e = sweep_[i];
        if (!IsAlive(e.slot, e.id)) continue;
        if (!e.c->registered_ || !e.c->fixture_) {
            // Cleared so that the second loop can list the collider again once it is back in the
            // world with a fixture.
            e.c->inSweep_ = false;
            continue;
        }
        Measure(e);
        // Survivors are packed towards the front in their old order, which keeps the list nearly
        // sorted for the insertion sort.
        sweep_[w++] = e;
    }
    sweep_.resize(w);
    for (const Slot& s : slots_) {
        Collider* c = s.collider;
        // inSweep_ stops colliders kept by the first loop from being listed twice.
        if (!c || c->inSweep_ || !c->registered_ || !c->fixture_) continue;
        c->inSweep_ = true;
        SweepEntry e{};
        e.c = c;
        e.slot = c->slot_;
        e.id = c->id_;
        Measure(e);
        sweep_.push_back(e);
    }
    // Insertion sort: from one step to the next the order barely changes.
    for (size_t i = 1; i < sweep_.size(); ++i) {
        // An entry already in order costs one comparison. With starts 1, 4, 2 the 2 is lifted out,
        // 4 moves one place right and 2 takes its place.
        if (sweep_[i - 1].minX <= sweep_[i].minX) continue;
        SweepEntry e = sweep_[i];
        size_t j = i;
        while (j > 0 && sweep_[j - 1].minX > e.minX) {
            sweep_[j] = sweep_[j - 1];
            --j;
        }
        sweep_[j] = e;
    }
}

void PhysicsWorld::FindOverlaps() {
    // Sort and sweep along the road: only colliders whose spans in x meet are looked at, and the
    // cheap checks (a trigger on one side, a body on one side, different bodies, layers that meet)
    // come before any shape test.
    RefreshSweep();
    const size_t n = sweep_.size();
    for (size_t i = 0; i < n; ++i) {
        const SweepEntry& a = sweep_[i];
        Collider* c = a.c;
        // The list is sorted by minX, so the first entry that starts beyond a's end finishes the
        // scan: if a ends at 2 and the next starts are 1 and 3, it stops at 3. Starting at i + 1
        // visits each pair once.
        for (size_t j = i + 1; j < n && sweep_[j].minX <= a.maxX; ++j) {
            const SweepEntry& b = sweep_[j];
            if (b.minY > a.maxY || a.minY > b.maxY) continue;
            Collider* d = b.c;
            if (!c->isTrigger_ && !d->isTrigger_) continue;
            if (c->rigidbody_ == d->rigidbody_) continue;  // the same body, or both static
            if (filter_->IsIgnored(c->gameObject()->layer, d->gameObject()->layer)) continue;
            if (!Overlap(a, b)) continue;
            triggers_->AddOverlap(c, d);
        }
    }
}

// ---- queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider* c, uint32_t layerMask, bool includeTriggers) const {
    if (!c || !c->registered_) return false;
    // A layer out of range has a zero bit, so even the mask of all layers rejects it.
    if (!(layerMask & LayerMask::Bit(c->gameObject()->layer))) return false;
    return includeTriggers || !c->isTrigger_;
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                bool includeTriggers, std::vector<Collider*>& out) {
    out.clear();
    Sync();
    // A negative radius is treated as zero, which turns the query into a point test.
    radius = std::max(radius, 0.0f);
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0.0f));
    b2AABB box;
    box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
    box.upperBound = b2Vec2(center.x + radius, center.y + radius);
    fixtures_.clear();
    FixtureCollector collect(fixtures_);
    world_->QueryAABB(&collect, box);
    for (b2Fixture* f : fixtures_) {
        Collider* c = ColliderOf(f);
        if (!Accepts(c, layerMask, includeTriggers)) continue;
        // The tree query only compares boxes and can return near misses. For a circle of radius 1,
        // a tiny shape at offset (0.9, 0.9) is inside the square but about 1.27 from the centre.
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
    }
    // A collider has at most one fixture, so out holds no duplicates and the ids give one definite
    // order.
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
    return static_cast<int>(out.size());
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t layerMask, bool includeTriggers) {
    hit = RaycastHit{};
    glm::vec2 dir(direction);
    const float len = glm::length(dir);
    // Infinite and NaN distances become the maximum length, because Box2D needs a finite end
    // point.
    const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, kMaxRayDistance) : kMaxRayDistance;
    // Only x and y count, so a direction straight along z has no length here and hits nothing.
    // Box2D also requires a ray of non-zero length, which this check ensures before the cast.
    if (len < 1e-6f || !(reach > 0.0f)) return false;
    dir /= len;
    Sync();
    RayCollector ray(*this, layerMask, includeTriggers, reach);
    const glm::vec2 p1(origin);
    world_->RayCast(&ray, ToB2(p1), ToB2(p1 + dir * reach));
    if (!ray.found) return false;
    hit = ray.best;
    // The collector leaves z at 0; the hit is put on the plane the ray started from.
    hit.point.z = origin.z;
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::vector<RaycastHit>& out, uint32_t layerMask, bool includeTriggers) {
    out.clear();
    glm::vec2 dir(direction);
    const float len = glm::length(dir);
    const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, kMaxRayDistance) : kMaxRayDistance;
    if (len < 1e-6f || !(reach > 0.0f)) return 0;
    dir /= len;
    Sync();
    RayCollector ray(*this, layerMask, includeTriggers, reach);
    // Setting all switches the collector from keeping the nearest hit to gathering each accepted
    // one.
    ray.all = &out;
    const glm::vec2 p1(origin);
    world_->RayCast(&ray, ToB2(p1), ToB2(p1 + dir * reach));
    for (RaycastHit& h : out)
        h.point.z = origin.z;
    // Box2D reports hits in the order of its tree, not by distance. The id settles ties, so equal
    // distances come out in creation order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
    });
    return static_cast<int>(out.size());
}

}  // namespace hl
