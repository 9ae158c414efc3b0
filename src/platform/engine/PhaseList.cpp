/*
 * Keeps components sorted by serial and finds them by binary search. Removal only empties an
 * entry, so positions hold during a walk; version_ tells Run when they have shifted.
 */
#include "platform/engine/PhaseList.h"

#include <cassert>

namespace hl {

size_t PhaseList::LowerBound(uint64_t serial) const {
    size_t lo = 0, hi = entries_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (entries_[mid].serial < serial)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The index just past the serial, where Run resumes after an insert. With serials 3, 5, 9,
// UpperBound(5) is 2 and LowerBound(5) is 1.
size_t PhaseList::UpperBound(uint64_t serial) const {
    size_t lo = 0, hi = entries_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (entries_[mid].serial <= serial)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void PhaseList::Add(Component* c, uint64_t serial) {
    // Most new components are the newest: appending keeps the list sorted without a search.
    if (entries_.empty() || entries_.back().serial < serial) {
        // Nothing before the end moves, so version_ stays and a running walk still reaches the new
        // entry, subject to its serial limit.
        entries_.push_back({serial, c});
        return;
    }
    const size_t at = LowerBound(serial);
    if (at < entries_.size() && entries_[at].serial == serial) {
        assert(entries_[at].c == nullptr || entries_[at].c == c);
        if (entries_[at].c == nullptr) --holes_;
        entries_[at].c = c;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{serial, c});
    ++version_;
}

void PhaseList::Remove(Component* c, uint64_t serial) {
    const size_t at = LowerBound(serial);
    if (at == entries_.size() || entries_[at].serial != serial || entries_[at].c != c) return;
    entries_[at].c = nullptr;
    ++holes_;
}

// Shifts every later entry, so Run calls it only once no walk is active.
void PhaseList::Compact() {
    size_t w = 0;
    for (const Entry& e : entries_) {
        if (e.c) entries_[w++] = e;
    }
    entries_.resize(w);
    holes_ = 0;
    ++version_;
}

}  // namespace hl
