#include "combat/CoinProp.h"

#include "core/GameData.h"

namespace hl {

namespace {

constexpr int kCoinValue = 10;

}  // namespace

void CoinProp::GetItem() {
    // No sound of its own: only the sparkle shows.
    if (!Collect()) return;
    GameData* data = GameData::Instance();
    data->curCoin(data->curCoin() + kCoinValue);
}

}  // namespace hl
