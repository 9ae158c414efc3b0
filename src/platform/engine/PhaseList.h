#pragma once
// The components that take part in one per-frame callback (FixedUpdate, Update or LateUpdate), in
// creation order, so the frame walks only live work. A component leaves by turning its entry into a
// hole that keeps its place; a pooled object that comes back fills its own hole again without moving
// anything. Run calls each entry in order and copes with entries added or removed by the calls: it
// visits exactly the components that are in the list when the walk reaches their place.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hl {

class Component;

class PhaseList {
  public:
    // `serial` is the component's creation number; the list is ordered by it.
    void Add(Component* c, uint64_t serial);
    void Remove(Component* c, uint64_t serial);

    // Calls `call(c)` for each live entry created before `serialLimit`, in order; `visit(c)` says
    // whether the entry is to be called at all (the active check, inlined by the caller).
    template <typename Visit, typename Call>
    void Run(uint64_t serialLimit, Visit visit, Call call) {
        ++running_;
        size_t i = 0;
        uint64_t seen = version_;
        while (i < entries_.size()) {
            const Entry e = entries_[i];
            if (e.serial >= serialLimit) break;
            if (e.c && visit(e.c)) {
                call(e.c);
                // An insert moved the entries: find our place again by the serial just visited.
                if (version_ != seen) {
                    seen = version_;
                    i = UpperBound(e.serial);
                    continue;
                }
            }
            ++i;
        }
        --running_;
        if (running_ == 0 && holes_ > kCompactAbove && holes_ * 2 > entries_.size()) Compact();
    }

    size_t size() const { return entries_.size() - holes_; }

  private:
    struct Entry {
        uint64_t serial;
        Component* c;  // nullptr: a hole
    };
    static constexpr size_t kCompactAbove = 256;

    size_t LowerBound(uint64_t serial) const;
    size_t UpperBound(uint64_t serial) const;
    void Compact();

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    uint64_t version_ = 0;  // grows when entries move
    int running_ = 0;
};

}  // namespace hl
