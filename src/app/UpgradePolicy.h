#pragma once
// How the campaign bot spends between levels: it buys whatever raises its damage or health for the
// least money. The offers are
//   - the next level of a weapon it carries (the pistols or the equipped second weapon): more damage per
//     second,
//   - a weapon it does not own whose first level deals more damage per second than the best weapon it
//     carries (the unlock also equips it),
//   - the next level of the hero it plays: more health.
// An offer that gains nothing is never bought. Of the affordable offers, coin prices come before jewel
// prices (jewels are the rarer currency), then the lower price, then hero before weapon upgrade before
// unlock, then the lower id, so a run is the same every time.
// The first levels are played as a newcomer plays them, without any upgrade: the bot starts spending
// only before the level after them, so those levels prove winnable with the starting hero and pistols.
#include <optional>
#include <string>
#include <vector>

namespace hl {

class UpgradePolicy {
  public:
    enum class Kind { HeroUpgrade = 0, WeaponUpgrade = 1, WeaponUnlock = 2 };

    // The levels played with no upgrade bought; the bot spends before every later level.
    static constexpr int kLevelsWithoutUpgrade = 3;
    static bool ShopsBefore(int level) { return level > kLevelsWithoutUpgrade; }

    struct Offer {
        Kind kind = Kind::WeaponUpgrade;
        int id = 0;            // the id as the screen lists it now (t x 100 for a weapon not owned)
        std::string costType;  // "Coin" or "Jewel"
        int cost = 0;
        float gain = 0.0f;     // damage per second or health gained
    };

    // The offer to buy with `coins` and `jewels` in hand, or none.
    static std::optional<Offer> Choose(const std::vector<Offer>& offers, int coins, int jewels);

    // The offers of a save: `weaponList` as the weapon screen lists it (owned id, or t x 100 per type),
    // the equipped weapons, the played hero. Prices and values come from the weapon and hero tables.
    static std::vector<Offer> Offers(const std::vector<int>& weaponList, const std::vector<int>& equipped,
                                     int hero);

    static const char* KindName(Kind kind);
};

}  // namespace hl
