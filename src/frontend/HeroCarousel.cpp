/*
 * Keeps one hero id per type and a position that wraps when turned. Build refills the list and
 * Replace swaps a single id; neither moves the position unless the new list is too short for it.
 * Turning an empty list does nothing.
 */
#include "frontend/HeroCarousel.h"

#include "data/IDTool.h"

namespace hl {

void HeroCarousel::Build(int typeCount, const std::vector<int>& ownedIds) {
    ids_.clear();
    for (int k = 1; k <= typeCount; ++k) {
        int id = k * 100;
        // The first owned id of a type wins: three types with {203, 205} owned give {100, 203,
        // 300}.
        for (int owned : ownedIds) {
            if (IDTool::GetModelType(owned) == k) {
                id = owned;
                break;
            }
        }
        ids_.push_back(id);
    }
    // Pulls the old position back into the new list: position 4 becomes 2 when three entries
    // remain.
    SetIndex(index_);
}

bool HeroCarousel::Replace(int modelId) {
    const int at = IndexOfType(IDTool::GetModelType(modelId));
    if (at < 0) return false;
    ids_[static_cast<size_t>(at)] = modelId;
    return true;
}

void HeroCarousel::TurnLeft() {
    if (ids_.empty()) return;
    index_ = index_ <= 0 ? count() - 1 : index_ - 1;
}

void HeroCarousel::TurnRight() {
    if (ids_.empty()) return;
    index_ = index_ + 1 >= count() ? 0 : index_ + 1;
}

void HeroCarousel::SetIndex(int index) {
    if (ids_.empty() || index < 0) index_ = 0;
    else index_ = index >= count() ? count() - 1 : index;
}

int HeroCarousel::IndexOfType(int modelType) const {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (IDTool::GetModelType(ids_[i]) == modelType) return static_cast<int>(i);
    return -1;
}

int HeroCarousel::current() const {
    return ids_.empty() ? 0 : ids_[static_cast<size_t>(index_)];
}

}  // namespace hl
