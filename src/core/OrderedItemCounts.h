#pragma once
// Counts per item type that remember the order their entries were made in: the run's fruit tally is
// paid out and shown in that order.
#include "progress/PlayerData.h"

#include <utility>
#include <vector>

namespace hl {

class OrderedItemCounts {
  public:
    using Entry = std::pair<PlayerData::ItemType, int>;

    // The entry of `type`, made with 0 at the end when there is none yet.
    int& operator[](PlayerData::ItemType type) {
        for (auto& e : entries_) {
            if (e.first == type) return e.second;
        }
        entries_.emplace_back(type, 0);
        return entries_.back().second;
    }
    // 0 for a type without an entry.
    int Get(PlayerData::ItemType type) const {
        for (const auto& e : entries_) {
            if (e.first == type) return e.second;
        }
        return 0;
    }
    bool Contains(PlayerData::ItemType type) const {
        for (const auto& e : entries_) {
            if (e.first == type) return true;
        }
        return false;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace hl
