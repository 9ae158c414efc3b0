#pragma once
// The achievement module: the 13 slots in a scrolling list, claimable entries first, then those in
// progress, then the finished chains. It sets the checker up each time the menus are built and keeps the
// main interface's badge at the number of claimable entries.
#include "frontend/UIBoxBase.h"

#include <vector>

namespace hl {

class AchievementItem;
class Pool;
class UiScrollArea;

class AchievementControllor : public UIBoxBase {
  public:
    static inline AchievementControllor* Instance = nullptr;

    Transform* ItemContainer = nullptr;
    UiScrollArea* scroll = nullptr;
    float ItemLength = 110.0f;  // row pitch; the template may set it
    std::vector<AchievementItem*> AchievementItemList;
    int itemCount = 0;

    void Load(const Fields& fields) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();
    void RefreshData();
    void SortAchievementItem();
    int ClaimableCount() const;

    void OnDestroy() override;

  private:
    void PlaceItems();
    // A module never shown is destroyed without OnDestroy: the engine's notice unhooks it then.
    void ForgetIfMine(GameObject* go);
    void Unhook();
    bool shown_ = false;
    Pool* itemPool_ = nullptr;
};

}  // namespace hl
