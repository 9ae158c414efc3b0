#pragma once
// A hash index from a pair key (two collider ids) to a small number, for the trigger pairs that touch.
// Open addressing with linear probing and backward-shift removal: no allocation once it has grown to
// the largest number of pairs a scene reaches. Key 0 is never a pair (collider ids start at 1).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hl {

class PairIndex {
  public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    uint32_t Find(uint64_t key) const;
    void Insert(uint64_t key, uint32_t value);  // key must not be present
    void Erase(uint64_t key);
    void Clear();
    size_t size() const { return size_; }

  private:
    struct Cell {
        uint64_t key = 0;
        uint32_t value = kNone;
    };
    size_t Home(uint64_t key) const;
    void Grow();

    std::vector<Cell> cells_;
    size_t size_ = 0;
};

}  // namespace hl
