/*
 * Decides what the bot should buy. Offers turns the weapon list, the equipped weapons and the hero
 * into priced candidates, each with the gain it would bring, and Choose picks one that the coins
 * or jewels can pay for. Neither spends anything or changes state; both work from their arguments,
 * and Offers also from the data tables.
 */
#include "app/UpgradePolicy.h"

#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "data/ModelData.h"

#include <algorithm>
#include <tuple>

namespace hl {

namespace {

// Damage per second of one weapon level; 0 for a row the table lacks.
float UpgradePolicyWeaponDps(int id) {
    const WeaponData& table = WeaponData::Instance();
    const float cool = table.GetCoolTime(id);
    // Damage 30 with a cool time of 0.5 gives 60; the test also prevents a division by zero.
    return cool > 0.0f ? table.GetDamage(id) / cool : 0.0f;
}

bool UpgradePolicyWeaponRow(int id) {
    // An empty property text is taken to mean that the table has no such row.
    return !WeaponData::Instance().GetProperty("damage", id).empty();
}

bool UpgradePolicyHeroRow(int id) {
    return !ModelData::Instance().GetProperty("HP", id).empty();
}

bool UpgradePolicyCarried(int id, const std::vector<int>& equipped) {
    // Level 0 is a weapon not yet unlocked, which is never carried, even if its id is in the
    // equipped list.
    if (IDTool::GetModelLevel(id) <= 0) return false;
    if (IDTool::GetModelType(id) == 1) return true;  // the pistols are always carried
    return std::find(equipped.begin(), equipped.end(), id) != equipped.end();
}

}  // namespace

const char* UpgradePolicy::KindName(Kind kind) {
    switch (kind) {
        case Kind::HeroUpgrade: return "hero upgrade";
        case Kind::WeaponUpgrade: return "weapon upgrade";
        case Kind::WeaponUnlock: return "weapon unlock";
    }
    return "?";
}

std::optional<UpgradePolicy::Offer> UpgradePolicy::Choose(const std::vector<Offer>& offers, int coins, int jewels) {
    std::optional<Offer> best;
    // Tuples compare from left to right: coins before jewels, then the lower price, the kind and
    // the id. An offer of 500 coins therefore beats one of 5 jewels.
    auto key = [](const Offer& o) {
        return std::make_tuple(o.costType == "Coin" ? 0 : 1, o.cost, static_cast<int>(o.kind), o.id);
    };
    for (const Offer& o : offers) {
        // Written as a negation so that a NaN gain is dropped too.
        if (!(o.gain > 0.0f) || o.cost < 0) continue;
        const bool coin = o.costType == "Coin";
        if (!coin && o.costType != "Jewel") continue;  // a price the bot cannot read is not paid
        if (o.cost > (coin ? coins : jewels)) continue;
        if (!best || key(o) < key(*best)) best = o;
    }
    return best;
}

std::vector<UpgradePolicy::Offer> UpgradePolicy::Offers(const std::vector<int>& weaponList,
                                                        const std::vector<int>& equipped, int hero) {
    const WeaponData& weapons = WeaponData::Instance();
    std::vector<Offer> out;
    // Stays 0 when no weapon is carried, so an unlock is then credited with its full damage per
    // second.
    float carriedDps = 0.0f;
    for (int id : weaponList) {
        if (UpgradePolicyCarried(id, equipped)) carriedDps = std::max(carriedDps, UpgradePolicyWeaponDps(id));
    }
    for (int id : weaponList) {
        const int level = IDTool::GetModelLevel(id);
        if (level == 0) {
            // A locked weapon's own row is level 0; its price and damage come from the next row,
            // so id 300 reads row 301.
            const int first = id + 1;
            if (!UpgradePolicyWeaponRow(first) || !weapons.GetIsShow(first)) continue;
            // Measured against the best carried weapon: 40 against 55 gives -15, which Choose
            // discards.
            out.push_back({Kind::WeaponUnlock, id, weapons.GetZhaohuanCostType(first), weapons.GetZhaohuanCost(first),
                           UpgradePolicyWeaponDps(first) - carriedDps});
        } else if (UpgradePolicyCarried(id, equipped) && level < weapons.GetMaxLevel(id) && UpgradePolicyWeaponRow(id + 1)) {
            out.push_back({Kind::WeaponUpgrade, id, weapons.GetUpgradeCostType(id), weapons.GetUpgradeCost(id),
                           UpgradePolicyWeaponDps(id + 1) - UpgradePolicyWeaponDps(id)});
        }
    }
    const ModelData& models = ModelData::Instance();
    const int heroLevel = IDTool::GetModelLevel(hero);
    // The hero's gain is in health while a weapon's is damage per second. That works because
    // Choose tests only the sign of a gain and never compares two of them.
    if (heroLevel > 0 && UpgradePolicyHeroRow(hero) && heroLevel < models.GetMaxLevel(hero) && UpgradePolicyHeroRow(hero + 1)) {
        // The next level's row carries the price of reaching it.
        out.push_back({Kind::HeroUpgrade, hero, models.GetUpgradeCostType(hero + 1), models.GetUpgradeCostCount(hero + 1),
                       models.GetHP(hero + 1) - models.GetHP(hero)});
    }
    return out;
}

}  // namespace hl
