#pragma once
// A zombie group's spawn queue, oldest first: waves are appended at the back and enemies taken from the
// front. Backed by a vector that starts over once drained, so a group reused for section after section
// queues its waves in the room the earlier ones left.
#include <cstddef>
#include <vector>

namespace hl {

template <typename T>
class SpawnQueue {
  public:
    void push_back(const T& value) { items_.push_back(value); }
    const T& front() const { return items_[head_]; }
    void pop_front() {
        if (++head_ == items_.size()) clear();
    }
    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    void clear() {
        items_.clear();
        head_ = 0;
    }
    void reserve(size_t count) { items_.reserve(count); }

  private:
    std::vector<T> items_;
    size_t head_ = 0;
};

}  // namespace hl
