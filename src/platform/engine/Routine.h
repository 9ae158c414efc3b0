#pragma once
// Routines: deferred work written as C++20 coroutines that belong to a component.
//
//   Routine Blink() {
//       co_await Wait(0.5f);          // game seconds (scaled time)
//       co_await WaitRealtime(1.0f);  // real seconds (pause and time scale do not hold it)
//       co_await NextFrame();         // or WaitFrames(n)
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherRoutine();      // runs a child routine to its end
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once until its first wait; afterwards the engine resumes it after the
// frame's updates once its wait is over (never in the frame it started waiting).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hl {

class Component;
using RoutineId = uint32_t;  // 0 is "no routine"

struct RoutineWait {
    enum class Kind { None, Seconds, Realtime, Frames, Until, Child };
    Kind kind = Kind::None;
    double amount = 0.0;  // seconds or frames, turned into an absolute deadline by the scheduler
    std::function<bool()> until;
    std::coroutine_handle<> child;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from size-classed free lists, so restarting routines does not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

// What a routine can wait for.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct Wait : WaitBase {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitRealtime : WaitBase {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitFrames : WaitBase {
    int frames;
    explicit WaitFrames(int n) : frames(n) {}
    void await_suspend(Routine::Handle h) const noexcept;
};
struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};
struct WaitUntil : WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) noexcept;
};

// Runs every routine and named delayed call of the engine.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

    void Invoke(Component* owner, const std::string& name, float delay, float rate,
                std::function<void()> call);
    void CancelInvoke(const Component* owner, const std::string& name);
    void CancelInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Resumes routines whose wait is over, then fires due delayed calls.
    void Update(double gameTime, double realTime, uint64_t frame);
    void Clear();

  private:
    struct Entry {
        RoutineId id = 0;
        RoutineId parent = 0;  // a parent waits while its child runs
        Component* owner = nullptr;
        Routine::Handle handle;
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        double deadline = 0.0;
        uint64_t sinceFrame = 0;
        bool stopped = false;
    };
    struct InvokeEntry {
        Component* owner = nullptr;
        std::string name;
        double due = 0.0;
        float rate = 0.0f;
        uint64_t sinceFrame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    // Resumes an entry once and records what it waits for next.
    void Resume(size_t index);
    void Finish(size_t index);
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    void Compact();

    std::vector<Entry> entries_;
    std::vector<InvokeEntry> invokes_;
    RoutineId nextId_ = 1;
    bool IsExecuting(RoutineId id) const;
    std::vector<RoutineId> runningStack_;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    uint64_t frame_ = 0;
    int updating_ = 0;
    bool dirty_ = false;
};

}  // namespace hl
