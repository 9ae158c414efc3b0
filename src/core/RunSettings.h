#pragma once
// The tunable numbers and texts of a run's end: how many free revives a player has, what a revive costs
// past them, the revive offer's wording, and what stamina costs in jewels. They live in
// "Data/RunSettings" (JSON); a missing file, a broken one or a bad value is logged with the file and
// key, and that value keeps its default.
#include "progress/PlayerData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hl {

class RunSettings {
  public:
    static constexpr const char* kResource = "Data/RunSettings";

    int freeRebornTimes = 2;                                      // free revives before they cost
    PlayerData::ItemType rebornCostType = PlayerData::ItemType::Jewel;  // Coin or Jewel
    int rebornCostCount = 10;
    std::string rebornNameText = "NameStr倒下了！";  // "NameStr" becomes the hero's name
    std::string rebornHintFree = "本次复活免费";
    std::string rebornHintPaid = "支付以下费用立即复活";
    std::string rebornHintEffect = "复活后生命全满，并召唤轰炸清场";
    std::string rebornButtonText = "复活";
    std::string rebornFreeButtonText = "免费复活";
    int strengthJewelPrice = 10;  // jewels for one purchase of stamina
    int strengthBuyCount = 5;     // stamina points one purchase gives

    // What the shop sells for jewels (stamina is sold there too, at the price above).
    struct ShopOffer {
        PlayerData::ItemType item = PlayerData::ItemType::Coin;  // Coin or a run item
        int count = 1;
        int jewelPrice = 1;
    };
    std::vector<ShopOffer> shopOffers = {{PlayerData::ItemType::Coin, 1000, 10},
                                         {PlayerData::ItemType::ProtectShield, 1, 6},
                                         {PlayerData::ItemType::FlyBomb, 1, 6},
                                         {PlayerData::ItemType::BulletTime, 1, 6}};

    // The settings of the shipped file, read once (tests may change them).
    static RunSettings& Instance();
    // Settings from a document's text; each problem is logged and, when `problems` is given, listed
    // there as "Data/RunSettings: key: what is wrong".
    static RunSettings FromText(const std::string& text, std::vector<std::string>* problems = nullptr);
    // Reads the shipped file afresh and lists its problems (content validation).
    static void Validate(std::vector<std::string>& problems);

  private:
    void Read(const nlohmann::ordered_json& doc, std::vector<std::string>& problems);
    void ReadShop(const nlohmann::ordered_json& doc, std::vector<std::string>& problems);
};

}  // namespace hl
