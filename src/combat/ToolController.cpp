#include "combat/ToolController.h"

#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "progress/PlayerData.h"

#include <cmath>
#include <string>

namespace hl {

namespace {

// Walks the rows first, first + 1, ... up to and including lastRow, paying each row's price from the
// coins and jewels left; stops at the first that cannot be paid (or names no currency we know).
template <typename Price>
int CountAffordable(int firstRow, int lastRow, Price price) {
    PlayerData& player = PlayerData::Instance();
    int coins = player.GetItemNum(PlayerData::ItemType::Coin);
    int jewels = player.GetItemNum(PlayerData::ItemType::Jewel);
    int count = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [cost, type] = price(row);
        int* purse = type == "Coin" ? &coins : type == "Jewel" ? &jewels : nullptr;
        if (!purse || *purse < cost) break;
        *purse -= cost;
        ++count;
    }
    return count;
}

}  // namespace

glm::vec3 ToolController::GetDropPosition(const glm::vec3& o, float radius, float angle) {
    const float rad = glm::radians(angle);
    return o + glm::vec3(std::cos(rad) * radius, std::sin(rad) * radius, 0.0f);
}

int ToolController::GetTipCounnt(int modelId) {
    const ModelData& table = ModelData::Instance();
    const int type = IDTool::GetModelType(modelId);
    if (IDTool::GetModelLevel(modelId) == 0) {
        const int row = modelId + 1;
        return PlayerData::Instance().GetItemNum(table.GetUpgradeCostType(row)) >= table.GetUpgradeCostCount(row)
                   ? 1
                   : 0;
    }
    // Row r's price is the price of reaching level r: from level L the rows L+1 .. the top level count.
    const int top = IDTool::GetMaxModelId(type, table.GetMaxLevel(modelId));
    return CountAffordable(modelId + 1, top, [&table](int row) {
        return std::pair<int, std::string>(table.GetUpgradeCostCount(row), table.GetUpgradeCostType(row));
    });
}

int ToolController::GetWeaponTipCounnt(int weaponId) {
    const WeaponData& table = WeaponData::Instance();
    const int type = IDTool::GetModelType(weaponId);
    if (IDTool::GetModelLevel(weaponId) == 0) {
        const int levelOne = type * 100 + 1;
        return PlayerData::Instance().GetItemNum(table.GetZhaohuanCostType(levelOne)) >=
                       table.GetZhaohuanCost(levelOne)
                   ? 1
                   : 0;
    }
    // Row r's price is the price of leaving level r: rows L .. top level - 1 count.
    const int top = type * 100 + table.GetMaxLevel(weaponId);
    return CountAffordable(weaponId, top - 1, [&table](int row) {
        return std::pair<int, std::string>(table.GetUpgradeCost(row), table.GetUpgradeCostType(row));
    });
}

}  // namespace hl
