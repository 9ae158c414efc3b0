/*
 * Hands out items from slots, advances the free ones each frame and takes dead ones back. Acquire
 * reuses or builds a slot and lists it in running_; a kill only queues the slot through Retire,
 * and Sweep, at the end of Update, resets it and raises its generation. This delay keeps
 * references valid while callbacks are still on the stack. Items are held by pointer, so they stay
 * put when slots_ grows, but a Slot reference does not.
 */
#include "platform/tween/TweenManager.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cassert>

namespace hl {
namespace {
uint32_t g_serial = 0;
}

// Skips 0 when the counter wraps, since a handle with manager 0 names nothing.
TweenManager::TweenManager() : serial_(++g_serial == 0 ? ++g_serial : g_serial) {}

TweenManager::~TweenManager() = default;

uint32_t TweenManager::Acquire(Kind kind) {
    std::vector<uint32_t>& free = kind == Kind::Tween ? freeTweens_ : freeSequences_;
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        Slot s;
        s.kind = kind;
        if (kind == Kind::Tween) {
            s.item.reset(new Tween(this, index));
        } else {
            s.item.reset(new Sequence(this, index));
        }
        slots_.push_back(std::move(s));
    }
    Slot& s = slots_[index];
    s.used = true;
    s.item->killed_ = false;
    // The item carries a copy of its slot's generation so that the handles it makes match in
    // Resolve.
    s.item->generation_ = s.generation;
    running_.push_back(index);
    return index;
}

Tween& TweenManager::NewTween() {
    return static_cast<Tween&>(*slots_[Acquire(Kind::Tween)].item);
}

Sequence& TweenManager::NewSequence() {
    return static_cast<Sequence&>(*slots_[Acquire(Kind::Sequence)].item);
}

void TweenManager::Retire(uint32_t slot) {
    retired_.push_back(slot);
}

TweenBase* TweenManager::Resolve(const TweenHandle& h) const {
    if (h.manager_ != serial_ || h.slot_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot_];
    // A slot at generation 2 rejects a handle made at generation 1, even though the same object is
    // in use again.
    if (!s.used || s.generation != h.generation_ || s.item->killed_) return nullptr;
    return s.item.get();
}

bool TweenManager::IsFree(uint32_t slot) const {
    const TweenBase* t = slots_[slot].item.get();
    return slots_[slot].used && !t->killed_ && !t->parent_;
}

void TweenManager::Update(float dt, float unscaledDt) {
    assert(!updating_ && "TweenManager::Update is not re-entrant");
    updating_ = true;
    // Items created by callbacks during this loop land past `n` and wait for the next frame; the list
    // and the slots may grow meanwhile, so both are indexed afresh each time.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = running_[i];
        // Checked at its turn, so an item that an earlier callback killed or placed in a sequence
        // this frame is not advanced.
        if (!IsFree(slot)) continue;
        TweenBase* t = slots_[slot].item.get();
        t->Advance(t->unscaled_ ? unscaledDt : dt);
    }
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    // Must come before slots return to the pool: a stale entry for a reused slot would advance the
    // new item twice a frame.
    std::erase_if(running_, [this](uint32_t slot) { return !IsFree(slot); });
    // Releasing frees callbacks and their captures, which may in turn kill more: index, do not iterate.
    for (size_t i = 0; i < retired_.size(); ++i) {
        Slot& s = slots_[retired_[i]];
        if (!s.used) continue;
        s.item->ResetForPool();
        s.used = false;
        ++s.generation;
        (s.kind == Kind::Tween ? freeTweens_ : freeSequences_).push_back(retired_[i]);
    }
    retired_.clear();
}

void TweenManager::OnObjectDestroyed(GameObject* go) {
    if (!go) return;
    // Goes through slots_ rather than running_, because nested tweens have been swept off that
    // list.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.used || s.item->killed_ || s.item->bound_ != go) continue;
        // A sequence's other steps are likely about the same object: the whole sequence goes.
        TweenBase* top = s.item.get();
        // Climbs to the outermost sequence, as sequences can themselves be nested.
        while (top->parent_)
            top = top->parent_;
        top->Kill();
    }
}

int TweenManager::Kill(std::string_view id, bool complete) {
    int count = 0;
    // The count is taken first, so a tween that an OnComplete creates under the same id survives
    // this call.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = running_[i];
        if (!IsFree(slot) || slots_[slot].item->id_ != id) continue;
        slots_[slot].item->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Without this, null would match every free tween that has no target or no bound object.
    if (!target) return 0;
    int count = 0;
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = running_[i];
        if (!IsFree(slot)) continue;
        TweenBase* t = slots_[slot].item.get();
        if (t->target_ != target && t->bound_ != target) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    // Indexed with a fixed count because completing runs callbacks that may append to running_;
    // what they create is left alive.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = running_[i];
        if (IsFree(slot)) slots_[slot].item->Kill(complete);
    }
}

void TweenManager::PauseAll() {
    // Pause runs no callbacks, so the list cannot change under this loop; the same holds for Play
    // below.
    for (uint32_t slot : running_) {
        if (IsFree(slot)) slots_[slot].item->Pause();
    }
}

// Also resumes items that were paused one by one, since nothing records who paused them.
void TweenManager::PlayAll() {
    for (uint32_t slot : running_) {
        if (IsFree(slot)) slots_[slot].item->Play();
    }
}

bool TweenManager::IsTweening(std::string_view id) const {
    for (uint32_t slot : running_) {
        if (IsFree(slot) && slots_[slot].item->id_ == id) return true;
    }
    return false;
}

// Paused and delayed items count too, and a sequence counts as one whatever it holds.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t slot : running_)
        count += IsFree(slot) ? 1 : 0;
    return count;
}

}  // namespace hl
