#include "platform/physics/TriggerTracker.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace hl {
namespace {
uint64_t KeyOf(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}
}  // namespace

void TriggerTracker::AddOverlap(Collider* a, Collider* b) {
    if (b->id_ < a->id_) std::swap(a, b);
    const uint64_t key = KeyOf(a->id_, b->id_);
    const uint32_t at = index_.Find(key);
    if (at != PairIndex::kNone) {
        pairs_[at].seen = pass_;
        return;
    }
    Pair p;
    p.idA = a->id_;
    p.idB = b->id_;
    p.slotA = a->slot_;
    p.slotB = b->slot_;
    p.a = a;
    p.b = b;
    enters_.push_back(p);
}

void TriggerTracker::Drop(uint32_t at) {
    index_.Erase(pairs_[at].key());
    pairs_[at] = Pair{};
    free_.push_back(at);
}

void TriggerTracker::Commit() {
    auto byKey = [](const Pair& x, const Pair& y) { return x.key() < y.key(); };
    events_.clear();
    exits_.clear();
    for (uint32_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.idA == 0 || p.seen == pass_) continue;
        exits_.push_back(p);
        Drop(i);
    }
    std::sort(exits_.begin(), exits_.end(), byKey);
    std::sort(enters_.begin(), enters_.end(), byKey);
    enters_.erase(std::unique(enters_.begin(), enters_.end(),
                              [](const Pair& x, const Pair& y) { return x.key() == y.key(); }),
                  enters_.end());
    for (const Pair& p : exits_)
        events_.push_back({p, false, false});
    for (Pair& p : enters_) {
        p.seen = pass_;
        uint32_t at;
        if (!free_.empty()) {
            at = free_.back();
            free_.pop_back();
            pairs_[at] = p;
        } else {
            at = static_cast<uint32_t>(pairs_.size());
            pairs_.push_back(p);
        }
        index_.Insert(p.key(), at);
        events_.push_back({p, true, false});
    }
    enters_.clear();
    ++pass_;
}

void TriggerTracker::Dispatch() {
    // events_ does not grow while delivering: removals mark its entries done instead.
    for (size_t k = 0; k < events_.size(); ++k) {
        if (events_[k].done) continue;
        events_[k].done = true;
        if (events_[k].enter) {
            DeliverEnter(events_[k].pair.key());
        } else {
            Pair p = events_[k].pair;
            DeliverExit(p);
        }
    }
    events_.clear();
}

void TriggerTracker::EndPairs(Collider* const* colliders, size_t count) {
    const size_t base = exitStack_.size();
    auto byKey = [](const Pair& x, const Pair& y) { return x.key() < y.key(); };
    for (size_t i = 0; i < count; ++i) {
        const uint32_t id = colliders[i]->id_;
        auto involves = [id](const Pair& p) { return p.idA == id || p.idB == id; };
        // In key order, as the exits of a step go out.
        const size_t from = exitStack_.size();
        if (index_.size() > 0) {
            for (uint32_t k = 0; k < pairs_.size(); ++k) {
                if (pairs_[k].idA != 0 && involves(pairs_[k])) {
                    exitStack_.push_back(pairs_[k]);
                    Drop(k);
                }
            }
        }
        std::sort(exitStack_.begin() + static_cast<std::ptrdiff_t>(from), exitStack_.end(), byKey);
        // Exits the step already found but has not delivered yet go out now, while the collider exists.
        for (PendingEvent& e : events_) {
            if (!e.done && !e.enter && involves(e.pair)) {
                e.done = true;
                exitStack_.push_back(e.pair);
            }
        }
    }
    // Deliver by index: callbacks may end more pairs, which push and pop above `end`.
    const size_t end = exitStack_.size();
    for (size_t k = base; k < end; ++k) {
        Pair p = exitStack_[k];
        DeliverExit(p);
    }
    exitStack_.resize(base);
}

bool TriggerTracker::IsTouching(const Collider* a, const Collider* b) const {
    uint64_t key = a->id_ < b->id_ ? KeyOf(a->id_, b->id_) : KeyOf(b->id_, a->id_);
    return index_.Find(key) != PairIndex::kNone;
}

TriggerTracker::Pair* TriggerTracker::Find(uint64_t key) {
    const uint32_t at = index_.Find(key);
    return at == PairIndex::kNone ? nullptr : &pairs_[at];
}

bool TriggerTracker::Alive(const Pair& p) const {
    return world_.IsAlive(p.slotA, p.idA) && world_.IsAlive(p.slotB, p.idB);
}

bool TriggerTracker::StillValid(const Pair& p, bool enter) {
    if (!Alive(p)) return false;
    return !enter || Find(p.key()) != nullptr;
}

void TriggerTracker::DeliverEnter(uint64_t key) {
    Pair* p = Find(key);
    if (!p || !Alive(*p)) return;
    // Mark before telling: a callback that ends the pair then owes this side its exit.
    p->enteredA = true;
    Pair copy = *p;
    if (!DeliverSide(copy.a, copy.b, true, copy)) return;
    p = Find(key);
    if (!p || !Alive(*p)) return;
    p->enteredB = true;
    copy = *p;
    DeliverSide(copy.b, copy.a, true, copy);
}

void TriggerTracker::DeliverExit(const Pair& p) {
    if (p.enteredA && Alive(p)) DeliverSide(p.a, p.b, false, p);
    if (p.enteredB && Alive(p)) DeliverSide(p.b, p.a, false, p);
}

bool TriggerTracker::DeliverSide(Collider* self, Collider* other, bool enter, const Pair& p) {
    GameObject* own = self->gameObject();
    if (!Notify(own, other, enter, p)) return false;
    // Read the body again: a callback may have removed it.
    Rigidbody* rb = self->rigidbody_;
    if (rb && rb->gameObject() != own) return Notify(rb->gameObject(), other, enter, p);
    return true;
}

bool TriggerTracker::Notify(GameObject* go, Collider* other, bool enter, const Pair& p) {
    // Index loop: callbacks may add components. A dying object hears nothing more.
    for (size_t i = 0; i < go->components().size(); ++i) {
        if (go->isDestroying()) return true;
        Component* comp = go->components()[i].get();
        if (!(comp->phases() & Component::kTriggerPhase) || !comp->isActiveAndEnabled()) continue;
        if (enter)
            comp->OnTriggerEnter(other);
        else
            comp->OnTriggerExit(other);
        // `go` may be gone now; it dies only with the colliders of the pair, so check those first.
        if (!StillValid(p, enter)) return false;
    }
    return true;
}

}  // namespace hl
