#pragma once
// The heroes the main hub offers in turn: one entry per hero type in use, holding the owned id of that
// type (type x 100 + level) or type x 100 when the player does not own it yet. The position wraps at
// both ends, so turning left from the first hero shows the last.
#include <vector>

namespace hl {

class HeroCarousel {
  public:
    // Entry k - 1 for type k = 1 ... typeCount: the first owned id of that type, else k x 100.
    void Build(int typeCount, const std::vector<int>& ownedIds);
    // Replaces the entry of the same type (an unlock or an upgrade); false when no entry has that type.
    bool Replace(int modelId);

    void TurnLeft();
    void TurnRight();
    // Puts the position on `index`, kept inside the entries.
    void SetIndex(int index);
    // The entry of `modelId`'s type, or -1.
    int IndexOfType(int modelType) const;

    int index() const { return index_; }
    int count() const { return static_cast<int>(ids_.size()); }
    // The entry at the position; 0 when there is none.
    int current() const;
    const std::vector<int>& ids() const { return ids_; }

  private:
    std::vector<int> ids_;
    int index_ = 0;
};

}  // namespace hl
