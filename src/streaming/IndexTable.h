#pragma once
// The live sections (or road pieces) by sequence number. Numbers only grow and only a handful are live at
// a time, so a small vector kept in number order does the work of a hash map without a heap node per
// entry: once its capacity has grown to the most ever live, streaming adds and removes entries without
// allocating. Reads like the map it replaces (find, count, [], erase, size).
#include <algorithm>
#include <utility>
#include <vector>

namespace hl {

template <typename T>
class IndexTable {
  public:
    using Entry = std::pair<int, T>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    IndexTable() { entries_.reserve(16); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    iterator find(int key) {
        auto it = LowerBound(key);
        return it != entries_.end() && it->first == key ? it : entries_.end();
    }
    const_iterator find(int key) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, int k) { return e.first < k; });
        return it != entries_.end() && it->first == key ? it : entries_.end();
    }
    size_t count(int key) const { return find(key) == end() ? 0 : 1; }

    // The entry of `key`, made (value-initialised) when missing. New numbers are normally the largest.
    T& operator[](int key) {
        if (entries_.empty() || entries_.back().first < key) return entries_.emplace_back(key, T{}).second;
        auto it = LowerBound(key);
        if (it == entries_.end() || it->first != key) it = entries_.emplace(it, key, T{});
        return it->second;
    }

    iterator erase(iterator it) { return entries_.erase(it); }
    size_t erase(int key) {
        auto it = find(key);
        if (it == entries_.end()) return 0;
        entries_.erase(it);
        return 1;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

  private:
    iterator LowerBound(int key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& e, int k) { return e.first < k; });
    }

    std::vector<Entry> entries_;
};

}  // namespace hl
