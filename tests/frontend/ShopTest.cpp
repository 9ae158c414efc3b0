// The shop: confirmed purchases for jewels, saved in one write; too few jewels change nothing.
#include "app/ComponentTypes.h"
#include "core/RunSettings.h"
#include "core/RunTables.h"
#include "frontend/ShopControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using ShopIT = PlayerData::ItemType;

// Builds the shop alone, without a UI manager, and leaves it initialized and shown. Purchases take
// two calls: BuyOnClick(index) selects an offer and opens the question, then ConfirmOnClick pays
// or CancelOnClick drops it. The tests look offers up with Find, so they do not depend on the row
// order of the table.
class ShopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        GameObject* go = Templates::Instantiate("Shop");
        ASSERT_NE(go, nullptr);
        go->SetActive(false);
        shop_ = go->GetComponent<ShopControllor>();
        ASSERT_NE(shop_, nullptr);
        shop_->Init();
        shop_->Show();
    }
    // Returns the first offer for the item, or -1 if none sells it. Check the result before using
    // it as an index.
    int Find(ShopIT item) const {
        for (size_t i = 0; i < shop_->offers.size(); ++i)
            if (shop_->offers[i].item == item) return static_cast<int>(i);
        return -1;
    }

    test::RunTables tables_;
    Engine engine_;
    ShopControllor* shop_ = nullptr;
};

TEST_F(ShopTest, SellsStaminaAndTheTableOffersAtTheirPrices) {
    const RunSettings& s = RunSettings::Instance();
    // Stamina takes its price from its own setting and not from the offer table, so the list is
    // one longer than shopOffers and the table entries start at index 1.
    ASSERT_EQ(shop_->offers.size(), s.shopOffers.size() + 1);
    EXPECT_EQ(shop_->offers[0].item, ShopIT::Strength);
    EXPECT_EQ(shop_->offers[0].jewelPrice, s.strengthJewelPrice);
    for (ShopIT item : {ShopIT::Coin, ShopIT::ProtectShield, ShopIT::FlyBomb, ShopIT::BulletTime}) EXPECT_GE(Find(item), 0);
    GameObject* row = shop_->gameObject()->FindDeep("Row1");
    ASSERT_NE(row, nullptr);
    // Row names carry the offer index, so Row1 must show the price of offers[1].
    EXPECT_EQ(row->FindDeep("Price")->GetComponent<UiLabel>()->text, std::to_string(shop_->offers[1].jewelPrice));
}

TEST_F(ShopTest, APurchaseIsConfirmedPaidReceivedAndSavedOrChangesNothing) {
    struct Case {
        const char* what;
        ShopIT item;
        int jewels;
        bool confirm;
        bool bought;
        const char* hintStart;
    };
    const Case cases[] = {
        {"coins, enough jewels, confirmed", ShopIT::Coin, 100, true, true, "购买成功"},
        {"a shield, exactly the price, confirmed", ShopIT::ProtectShield, -1, true, true, "购买成功"},
        {"stamina, enough jewels, cancelled", ShopIT::Strength, 100, false, false, "用钻石购买"},
        {"a bomb strike, one jewel short", ShopIT::FlyBomb, -2, true, false, "钻石不足"},
        {"slow motion, no jewels", ShopIT::BulletTime, 0, true, false, "钻石不足"},
    };
    for (const Case& c : cases) {
        // Fetched again in each pass, because the end of the previous pass replaced the instance.
        PlayerData& save = PlayerData::Instance();
        const int index = Find(c.item);
        ASSERT_GE(index, 0) << c.what;
        // A copy, so the expected numbers stay fixed even if Show fills the offer list anew.
        const ShopControllor::Offer offer = shop_->offers[index];
        // -1: exactly the price; -2: one short.
        const int jewels = c.jewels == -1 ? offer.jewelPrice : c.jewels == -2 ? offer.jewelPrice - 1 : c.jewels;
        save.SetItemNum(ShopIT::Jewel, jewels);
        save.SetItemNum(c.item, 3);
        // Puts the starting numbers on disk. In the rows where nothing is bought, the reload at
        // the end can find them only because of this save.
        ASSERT_TRUE(save.SaveData());
        // The jewels were changed directly in the save, so the open shop is shown again to start
        // from the new numbers.
        shop_->Show();

        shop_->BuyOnClick(index);
        // The question opens even when the jewels do not suffice; the refusal comes only on
        // confirming.
        EXPECT_TRUE(shop_->goConfirm->activeSelf()) << c.what;
        EXPECT_NE(shop_->textConfirm->text.find(std::to_string(offer.jewelPrice) + "钻石"), std::string::npos)
            << c.what;
        if (c.confirm) shop_->ConfirmOnClick();
        else shop_->CancelOnClick();
        EXPECT_FALSE(shop_->goConfirm->activeSelf()) << c.what;
        // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
        // rest of the hint free.
        EXPECT_EQ(shop_->textHint->text.rfind(c.hintStart, 0), 0u) << c.what << ": " << shop_->textHint->text;

        // With exactly the price in hand the shield row ends at 0 jewels. With one short, neither
        // jewels nor items move.
        const int jewelsAfter = c.bought ? jewels - offer.jewelPrice : jewels;
        const int itemAfter = c.bought ? 3 + offer.count : 3;
        EXPECT_EQ(save.GetItemNum(ShopIT::Jewel), jewelsAfter) << c.what;
        EXPECT_EQ(save.GetItemNum(c.item), itemAfter) << c.what;
        EXPECT_EQ(shop_->textJewel->text, std::to_string(jewelsAfter)) << c.what;
        // What the save file holds is the same: the purchase went out in the one write.
        PlayerData::ResetInstance();
        EXPECT_EQ(PlayerData::Instance().GetItemNum(ShopIT::Jewel), jewelsAfter) << c.what;
        EXPECT_EQ(PlayerData::Instance().GetItemNum(c.item), itemAfter) << c.what;
    }
}

// Three ways to reach a confirmation with nothing valid to buy: no offer chosen, an index outside
// the list, and a chosen offer whose shop was hidden before the confirmation.
TEST_F(ShopTest, AConfirmationWithoutAChosenOfferOrWhileClosedDoesNothing) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(ShopIT::Jewel, 100);
    shop_->ConfirmOnClick();
    EXPECT_EQ(save.GetItemNum(ShopIT::Jewel), 100);
    shop_->BuyOnClick(99);
    // -1 means that no offer is chosen. A bad index must leave it so, since ConfirmOnClick acts on
    // this value.
    EXPECT_EQ(shop_->pending, -1);
    shop_->BuyOnClick(1);
    // Hiding has to disarm the purchase, otherwise a late confirmation would still take the
    // jewels.
    shop_->Hide();
    shop_->ConfirmOnClick();
    EXPECT_EQ(save.GetItemNum(ShopIT::Jewel), 100);
}

}  // namespace
}  // namespace hl
