#pragma once
// The shop: jewels traded for coins, stamina and the three run items (shield, bomb strike, slow
// motion) at the prices of Data/RunSettings. Every purchase is confirmed first and paid and received in
// one save of the player's data; too few jewels change nothing and the shop says so.
#include "core/RunSettings.h"
#include "frontend/UIBoxBase.h"

#include <string>
#include <vector>

namespace hl {

class UiLabel;

class ShopControllor : public UIBoxBase {
  public:
    static inline ShopControllor* Instance = nullptr;
    static constexpr int kRows = 5;

    struct Offer {
        PlayerData::ItemType item = PlayerData::ItemType::Coin;
        int count = 1;
        int jewelPrice = 1;
    };
    std::vector<Offer> offers;  // stamina first, then the table's offers
    int pending = -1;           // the offer waiting for its confirmation

    UiLabel* textJewel = nullptr;
    UiLabel* textHint = nullptr;
    UiLabel* textConfirm = nullptr;
    GameObject* goConfirm = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    void BuyOnClick(int index);  // asks for the confirmation
    void ConfirmOnClick();       // pays and hands over the goods, one save
    void CancelOnClick();
    void CloseOnClick();

    static std::string ItemName(PlayerData::ItemType item);

    void OnDestroy() override;

  private:
    void Refresh();
    bool shown_ = false;
};

}  // namespace hl
