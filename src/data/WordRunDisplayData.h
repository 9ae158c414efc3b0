#pragma once
// The lines of the prize ticker on the hub: per row, the middle text of a line and the prizes it may
// name, with their weights ("WeightList" ints and "ItemList" texts, both split at "|", in the same order).
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class WordRunDisplayData : public TableBase<WordRunDisplayData> {
  public:
    WordRunDisplayData() : TableBase("Data/WordRunDisplayData") {}

    std::string GetGetText(int id) const { return GetText("GetText", id); }
    // Empty (a bad piece logged) when the cell does not read as "|"-separated ints.
    std::vector<int> GetWeightList(int id) const;
    std::vector<std::string> GetItemList(int id) const;

    std::span<const ColumnSpec> Columns() const override;
    // The column check, and per row: weights that are whole numbers of at least 0, as many as the prizes.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
