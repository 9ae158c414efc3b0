/*
 * Runs coroutines and delayed calls for components, stepped by Update. A co_await stores its wait
 * in the promise and suspends; Resume then turns a timed wait into an absolute deadline in the
 * entry, and Update resumes the entry when it is due. A child routine gets an entry of its own,
 * and its Finish releases the waiting parent. Ended or cancelled entries are only flagged and
 * removed later by Compact, so Update can walk the lists by index. Owners are only compared, so
 * StopAll and CancelInvokes must end a component's work before it goes away.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>

namespace hl {
namespace {

// Size-classed free lists for coroutine frames (64-byte steps up to 4 KiB).
constexpr std::size_t kStep = 64;
// Indices stop at 63, so the largest pooled frame is 63 * 64 = 4032 bytes; larger ones use malloc
// and free directly.
constexpr std::size_t kClasses = 64;
// Lives inside the freed block itself, so the lists need no memory of their own.
struct FreeNode {
    FreeNode* next;
};
std::array<FreeNode*, kClasses> g_free{};

// Deadlines are compared with a little slack so that 30 frames of 1/60 s make 0.5 s.
constexpr double kSlack = 1e-6;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // Rounds up: 200 bytes gives class 4, a 256-byte block. Blocks get the full class size so that
    // a later frame of 193 to 256 bytes fits too, and operator delete must compute the same class.
    std::size_t cls = (size + kStep - 1) / kStep;
    if (cls < kClasses && g_free[cls]) {
        FreeNode* n = g_free[cls];
        g_free[cls] = n->next;
        return n;
    }
    if (cls < kClasses) return std::malloc(cls * kStep);
    return std::malloc(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
    std::size_t cls = (size + kStep - 1) / kStep;
    if (cls < kClasses) {
        auto* n = static_cast<FreeNode*>(p);
        n->next = g_free[cls];
        g_free[cls] = n;
        return;
    }
    std::free(p);
}

// Rethrows the current exception to learn its type, and swallows it. The coroutine then goes on to
// its final suspend, so Resume sees it done and a waiting parent continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Release passes ownership of the child to the parent's promise; Resume takes it from there and
// starts it.
void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, {}, Release()};
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, seconds, {}, {}};
}
void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Realtime, seconds, {}, {}};
}
void WaitFrames::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::Frames, static_cast<double>(std::max(frames, 1)), {}, {}};
}
// The condition is first polled by the Update of a later frame, even if it is true already.
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(condition), {}};
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Must not run inside Update or a routine: a coroutine may be destroyed only while suspended, and
// Update walks both lists by index.
void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
    entries_.clear();
    invokes_.clear();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (updating_ == 0 && runningStack_.empty() && dirty_) Compact();
    Entry e;
    e.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    e.owner = owner;
    e.handle = routine.Release();
    e.sinceFrame = frame_;
    entries_.push_back(std::move(e));
    RoutineId id = entries_.back().id;
    Resume(entries_.size() - 1);
    return id;
}

void RoutineScheduler::Resume(size_t index) {
    runningStack_.push_back(entries_[index].id);
    Routine::Handle h = entries_[index].handle;
    h.resume();
    runningStack_.pop_back();
    // The vector may have grown while the routine ran: look the entry up again by index.
    Entry& e = entries_[index];
    if (e.stopped) {
        Finish(index);
        return;
    }
    if (h.done()) {
        Finish(index);
        return;
    }
    RoutineWait& w = h.promise().wait;
    e.kind = w.kind;
    e.sinceFrame = frame_;
    switch (w.kind) {
        case RoutineWait::Kind::Seconds:
            // Counts from the time of the last Update: at 10.0 s, Wait(0.5) is due at 10.5.
            // Likewise WaitFrames(3) in frame 100 gives 103.
            e.deadline = gameTime_ + w.amount;
            break;
        case RoutineWait::Kind::Realtime:
            e.deadline = realTime_ + w.amount;
            break;
        case RoutineWait::Kind::Frames:
            e.deadline = static_cast<double>(frame_) + w.amount;
            break;
        case RoutineWait::Kind::Child: {
            std::coroutine_handle<> child = w.child;
            w.child = {};
            RoutineId parentId = e.id;
            Component* owner = e.owner;
            // RoutineWait holds an untyped handle; its address gives back the typed one, and this
            // Routine owns it until Start releases it.
            Routine childRoutine(Routine::Handle::from_address(child.address()));
            RoutineId childId = Start(owner, std::move(childRoutine));
            // The child may have finished during its first run; then the parent goes on next frame.
            if (Entry* c = Find(childId))
                c->parent = parentId;
            else
                entries_[index].kind = RoutineWait::Kind::None;
            break;
        }
        default:
            break;
    }
}

void RoutineScheduler::Finish(size_t index) {
    Entry& e = entries_[index];
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    e.stopped = true;
    dirty_ = true;
    // A parent waiting for this child goes on next frame.
    if (e.parent != 0) {
        // A child's entry comes after its parent's, and Compact keeps the order, so when the child
        // ends inside Update the parent's turn has already passed.
        if (Entry* p = Find(e.parent); p && p->kind == RoutineWait::Kind::Child)
            p->kind = RoutineWait::Kind::None;
    }
}

bool RoutineScheduler::IsExecuting(RoutineId id) const {
    return std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end();
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id && !e.stopped) return &e;
    }
    return nullptr;
}
const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    for (auto& e : entries_) {
        if (e.id == id && !e.stopped) return &e;
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != id || e.stopped) continue;
        // Children go with their parent.
        for (auto& c : entries_)
            if (c.parent == id && !c.stopped) Stop(c.id);
        // Destroying a coroutine while it executes is undefined, so it is flagged and Resume
        // finishes it. IsRunning turns false at once.
        if (IsExecuting(id)) {
            e.stopped = true;  // destroyed once it suspends
            dirty_ = true;
        } else {
            Finish(i);
        }
        return;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == owner && !entries_[i].stopped) Stop(entries_[i].id);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return id != 0 && Find(id) != nullptr;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Update(double gameTime, double realTime, uint64_t frame) {
    // Set first because Resume computes new deadlines from these.
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
    ++updating_;
    // Entries added during the loop already ran to their first wait in Start, so they are left for
    // the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.sinceFrame >= frame) continue;
        bool due = false;
        switch (e.kind) {
            case RoutineWait::Kind::None:
                due = true;
                break;
            case RoutineWait::Kind::Seconds:
                due = gameTime + kSlack >= e.deadline;
                break;
            case RoutineWait::Kind::Realtime:
                due = realTime + kSlack >= e.deadline;
                break;
            case RoutineWait::Kind::Frames:
                due = static_cast<double>(frame) >= e.deadline;
                break;
            case RoutineWait::Kind::Until:
                due = e.handle.promise().wait.until();
                break;
            case RoutineWait::Kind::Child:
                due = false;
                break;
        }
        if (due) Resume(i);
    }
    const size_t m = invokes_.size();
    for (size_t i = 0; i < m; ++i) {
        InvokeEntry& inv = invokes_[i];
        if (inv.cancelled || inv.sinceFrame >= frame || gameTime + kSlack < inv.due) continue;
        if (inv.rate > 0.0f) {
            // Adding to due rather than to gameTime keeps the rhythm. A late call catches up once
            // per Update: due 1.0, rate 0.5 and time 3.0 call once and leave due at 1.5.
            inv.due += inv.rate;
            std::function<void()> call = inv.call;  // the call may cancel or add invokes
            call();
        } else {
            // Flagged before the call, so IsInvoking no longer counts this entry while it runs.
            inv.cancelled = true;
            dirty_ = true;
            std::function<void()> call = std::move(inv.call);
            call();
        }
    }
    --updating_;
    if (dirty_) Compact();
}

void RoutineScheduler::Compact() {
    // An entry stopped while executing still has its handle and must stay until Resume finishes
    // it.
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.cancelled; });
    dirty_ = false;
}

void RoutineScheduler::Invoke(Component* owner, const std::string& name, float delay, float rate,
                              std::function<void()> call) {
    InvokeEntry e;
    e.owner = owner;
    e.name = name;
    // A negative delay counts as 0, yet the call still waits for a later frame. A rate of 0 or
    // less means a single call, and a name already in use is added again, not replaced.
    e.due = gameTime_ + std::max(delay, 0.0f);
    e.rate = rate;
    e.sinceFrame = frame_;
    e.call = std::move(call);
    invokes_.push_back(std::move(e));
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& i : invokes_) {
        if (i.owner == owner && i.name == name && !i.cancelled) {
            i.cancelled = true;
            dirty_ = true;
        }
    }
}

void RoutineScheduler::CancelInvokes(const Component* owner) {
    for (auto& i : invokes_) {
        if (i.owner == owner && !i.cancelled) {
            i.cancelled = true;
            dirty_ = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& i) {
        return i.owner == owner && i.name == name && !i.cancelled;
    });
}

}  // namespace hl
