#pragma once
// Masked phone numbers for the prize ticker ("138****0417"): row ids 1..N, column "PhoneNum", each
// entry exactly 11 characters. The ticker draws a row at random; no real number is ever shown.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class RandomPhoneNumData : public TableBase<RandomPhoneNumData> {
  public:
    static constexpr int kPhoneNumLength = 11;

    RandomPhoneNumData() : TableBase("Data/RandomPhoneNumData/PhoneNumData") {}

    std::string GetPhoneNum(int id) const { return GetText("PhoneNum", id); }

    // Characters (not bytes) of a UTF-8 text.
    static int CharacterCount(std::string_view text);

    std::span<const ColumnSpec> Columns() const override;
    // The column check, ids 1..N without gaps, and entries of exactly 11 characters.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
