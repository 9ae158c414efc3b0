#pragma once
// The set of touching trigger pairs, kept from step to step. Each step the world reports the pairs
// that overlap now; a pair already touching is only marked as seen, so the cost follows the changes,
// not the number of pairs. The difference to the last step gives the exits and enters, which are
// collected first and delivered afterwards, in a stable order (exits, then enters, each by the
// colliders' ids).
// Callbacks may disable, move, despawn or destroy anything: a pair that ended or whose collider died
// in between is skipped, and a collider that leaves the world sends its exits at once, while it
// still exists.
#include "platform/physics/PairIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hl {

class Collider;
class GameObject;
class PhysicsWorld;

class TriggerTracker {
  public:
    explicit TriggerTracker(const PhysicsWorld& world) : world_(world) {}

    // During the overlap pass: `a` and `b` touch now (any order; repeats are fine).
    void AddOverlap(Collider* a, Collider* b);
    // Ends the overlap pass: compares with the last step and queues the events.
    void Commit();
    // Delivers the queued events.
    void Dispatch();
    // A collider left the world (disabled, deactivated, destroyed) or lost its body: its pairs end now
    // and the exits go out at once. The world may find the pairs again next step.
    void EndPairs(Collider* const* colliders, size_t count);
    void EndPairs(Collider* c) { EndPairs(&c, 1); }

    int pairCount() const { return static_cast<int>(index_.size()); }
    bool IsTouching(const Collider* a, const Collider* b) const;

  private:
    struct Pair {
        uint32_t idA = 0, idB = 0;  // idA < idB
        uint32_t slotA = 0, slotB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool enteredA = false;  // side A has been told of the enter (so it is owed the exit)
        bool enteredB = false;
        uint64_t seen = 0;  // the overlap pass that last found it
        uint64_t key() const { return (static_cast<uint64_t>(idA) << 32) | idB; }
    };
    struct PendingEvent {
        Pair pair;
        bool enter = false;
        bool done = false;
    };

    void DeliverEnter(uint64_t key);
    void DeliverExit(const Pair& p);
    // Tells one side; false when delivery had to stop because the pair ended or a collider died.
    bool DeliverSide(Collider* self, Collider* other, bool enter, const Pair& p);
    bool Notify(GameObject* go, Collider* other, bool enter, const Pair& p);
    bool StillValid(const Pair& p, bool enter);
    Pair* Find(uint64_t key);
    bool Alive(const Pair& p) const;
    void Drop(uint32_t at);  // takes a pair out of the touching set

    const PhysicsWorld& world_;
    std::vector<Pair> pairs_;        // the touching pairs, where the index says; holes are listed free
    std::vector<uint32_t> free_;
    PairIndex index_;                // key -> place in pairs_
    uint64_t pass_ = 1;              // the overlap pass in progress
    std::vector<Pair> enters_;       // pairs new in this pass
    std::vector<Pair> exits_;        // scratch for Commit and EndPairs
    std::vector<PendingEvent> events_;
    std::vector<Pair> exitStack_;  // exits of removed colliders, delivered at once (re-entrant)
};

}  // namespace hl
