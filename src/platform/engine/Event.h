#pragma once
// A multicast event. Subscribers are called in the order they subscribed; a subscriber is identified
// by its owner and method (or by its plain function), so Remove(owner, method) undoes Add(owner, method).
// Adding or removing while the event is being raised is safe: removed subscribers are not called again,
// subscribers added during a raise are first called on the next raise.
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace hl {

template <typename... Args>
class Event {
  public:
    // Adds a member function of an owner. Adding the same pair twice calls it twice (like a delegate).
    template <typename Owner, typename Method>
    void Add(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= kKeySize, "member pointer too large");
        Slot s;
        s.owner = owner;
        std::memcpy(s.key, &method, sizeof(Method));
        s.call = [owner, method](Args... args) { (owner->*method)(args...); };
        slots_.push_back(std::move(s));
    }

    template <typename Owner, typename Method>
    void Remove(Owner* owner, Method method) {
        unsigned char key[kKeySize] = {};
        std::memcpy(key, &method, sizeof(Method));
        RemoveWhere(
            [&](const Slot& s) { return s.owner == owner && std::memcmp(s.key, key, kKeySize) == 0; });
    }

    // Adds a plain function; identity is the function pointer.
    void Add(void (*fn)(Args...)) {
        Slot s;
        s.fn = fn;
        s.call = [fn](Args... args) { fn(args...); };
        slots_.push_back(std::move(s));
    }
    void Remove(void (*fn)(Args...)) {
        RemoveWhere([&](const Slot& s) { return s.fn == fn && s.owner == nullptr; });
    }

    // Adds any callable under an owner; RemoveAll(owner) takes it away again.
    template <typename Owner, typename F>
    requires(!std::is_member_function_pointer_v<F>) void AddLambda(Owner* owner, F&& f) {
        Slot s;
        s.owner = owner;
        s.lambda = true;
        s.call = std::forward<F>(f);
        slots_.push_back(std::move(s));
    }

    // Removes every subscriber of an owner.
    void RemoveAll(const void* owner) {
        for (auto& s : slots_) {
            if (s.owner == owner && !s.removed) {
                s.removed = true;
                dirty_ = true;
            }
        }
        if (depth_ == 0 && dirty_) Compact();
    }

    void Clear() {
        for (auto& s : slots_)
            s.removed = true;
        if (depth_ == 0)
            slots_.clear();
        else
            dirty_ = true;
    }

    // Raises the event; with no subscriber it does nothing.
    void Invoke(Args... args) {
        if (slots_.empty()) return;
        ++depth_;
        const size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!slots_[i].removed) slots_[i].call(args...);
        }
        if (--depth_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    bool Empty() const { return Count() == 0; }
    int Count() const {
        int n = 0;
        for (auto& s : slots_)
            n += s.removed ? 0 : 1;
        return n;
    }

  private:
    static constexpr size_t kKeySize = 16;
    struct Slot {
        const void* owner = nullptr;
        unsigned char key[kKeySize] = {};
        void (*fn)(Args...) = nullptr;
        bool lambda = false;
        bool removed = false;
        std::function<void(Args...)> call;
    };

    template <typename Pred>
    void RemoveWhere(Pred pred) {
        // Removes the first matching subscriber only, as a delegate's "-=" does.
        for (auto& s : slots_) {
            if (!s.removed && !s.lambda && pred(s)) {
                s.removed = true;
                dirty_ = true;
                break;
            }
        }
        if (depth_ == 0 && dirty_) Compact();
    }
    void Compact() {
        std::erase_if(slots_, [](const Slot& s) { return s.removed; });
        dirty_ = false;
    }

    std::vector<Slot> slots_;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace hl
