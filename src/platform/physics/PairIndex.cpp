/*
 * Stores keys in one flat array and probes forward from a hashed home cell until it meets the key
 * or an empty cell. The array size is a power of two, so a mask wraps the index, and it stays at
 * most half full, so a probe always reaches an empty cell and ends.
 */
#include "platform/physics/PairIndex.h"

#include <cassert>

namespace hl {

size_t PairIndex::Home(uint64_t key) const {
    // splitmix64's finaliser: ids that differ by one land far apart.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    return static_cast<size_t>(key) & (cells_.size() - 1);
}

uint32_t PairIndex::Find(uint64_t key) const {
    if (cells_.empty()) return kNone;
    const size_t mask = cells_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        const Cell& c = cells_[i];
        if (c.key == key) return c.value;
        if (c.key == 0) return kNone;
    }
}

void PairIndex::Grow() {
    std::vector<Cell> old;
    old.swap(cells_);
    cells_.assign(old.empty() ? 64 : old.size() * 2, Cell{});
    size_ = 0;
    for (const Cell& c : old) {
        if (c.key != 0) Insert(c.key, c.value);
    }
}

void PairIndex::Insert(uint64_t key, uint32_t value) {
    assert(key != 0);
    // Growing comes before the probe because it moves every cell. With 64 cells the 33rd key makes
    // 66 > 64 and doubles the array.
    if ((size_ + 1) * 2 > cells_.size()) Grow();
    const size_t mask = cells_.size() - 1;
    size_t i = Home(key);
    while (cells_[i].key != 0) {
        assert(cells_[i].key != key);
        i = (i + 1) & mask;
    }
    cells_[i] = {key, value};
    ++size_;
}

void PairIndex::Erase(uint64_t key) {
    if (cells_.empty()) return;
    const size_t mask = cells_.size() - 1;
    size_t i = Home(key);
    while (cells_[i].key != key) {
        if (cells_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    // Shift later cells of the run back so every key stays reachable from its home.
    size_t hole = i;
    for (size_t j = (i + 1) & mask; cells_[j].key != 0; j = (j + 1) & mask) {
        const size_t home = Home(cells_[j].key);
        // A cell may fill the hole unless its home lies after the hole, up to its own place,
        // counted around the wrap. With the hole at 3 and a key at 5, home 2 moves and home 4
        // stays.
        const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            cells_[hole] = cells_[j];
            hole = j;
        }
    }
    cells_[hole] = Cell{};
    --size_;
}

void PairIndex::Clear() {
    for (Cell& c : cells_)
        c = Cell{};
    size_ = 0;
}

}  // namespace hl
