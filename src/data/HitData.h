#pragma once
// The combo labels: row i (ids 1, 2, ... in order) names the label sprite shown when a chain reaches
// exactly "Count" kills. The first match in row order wins; below the first row's count there is none.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class HitData : public TableBase<HitData> {
  public:
    HitData() : TableBase("Data/HitData") {}

    // The label sprite for a chain of `count` kills, or "" when no row has that count.
    std::string GetSprite(int count) { return SpriteFor(count); }
    // The same without a copy, for the kill path.
    const std::string& SpriteFor(int count);
    int GetCount(int Id) const { return GetInt("Count", Id); }
    std::string GetUseSpriteName(int Id) const { return GetText("UseSpriteName", Id); }
    // Fills limitCount (entry i = "Count" of row i; entry 0 unused) and the sprite names beside it.
    void InitCount();

    std::vector<int> limitCount;

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: rows numbered 1, 2, ... in order, and every label sprite present.
    void Validate(std::vector<std::string>& problems) const override;

  private:
    std::vector<std::string> spriteNames_;
    bool counted_ = false;
};

}  // namespace hl
