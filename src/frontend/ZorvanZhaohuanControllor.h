#pragma once
// The unlock dialog: the hub opens it when the player tries to start a run with a hero not owned yet.
// It shows the hero's portrait, full figure, name, a line about it and the unlock price; the button pays
// and unlocks the hero at level 1, which the character screen's handler then selects.
#include "frontend/UIBoxBase.h"

#include <string>

namespace hl {

class UiLabel;
class UiSprite;

class ZorvanZhaohuanControllor : public UIBoxBase {
  public:
    static inline ZorvanZhaohuanControllor* Instance = nullptr;

    int showModelId = 0;
    int modelType = 0;
    std::string sZorvanName;
    std::string sCostType;
    int iCostPrice = 0;
    // The description, with "NameStr" where the hero's name goes (set on the template).
    std::string descTextStr = "召唤NameStr，与你并肩对抗尸潮！";

    UiLabel* nameText = nullptr;
    UiLabel* descText = nullptr;
    UiLabel* priceText = nullptr;
    UiSprite* imageZorvIcon = nullptr;
    UiSprite* imageRoleIcon = nullptr;
    UiSprite* imageCostType = nullptr;

    // The price icon of a currency: "coin_icon", "jewel_icon", "ZorvMuCard", "ZorvFuCard"; "" for any other.
    static std::string CostSprite(const std::string& costType);

    // Fills the dialog for the hero of level-0 id `modelId` (type x 100).
    void InitData(int modelId);
    // Pays and unlocks; false (nothing changes) when the price cannot be paid.
    bool ZhaohuanZorvan();
    void ZhaohuanButtonOnClick();
    void CloseButtonOnClick();

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace hl
