#pragma once
// The seven days of the sign-in calendar: per day (row id 1 … 7) a caption and its rewards. A reward is
// either one reward id, or a character or weapon id with the reward id given instead when the player
// already has that character or weapon ("601^2"), with one amount per reward.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class SignInData : public TableBase<SignInData> {
  public:
    static constexpr int kDays = 7;

    // One reward slot of a day, split into its parts.
    struct Reward {
        int rewardId = 0;      // the reward, or for a character or weapon its substitute
        int grantId = 0;       // the character or weapon id; 0 for a plain reward
        bool isWeapon = false;  // for a character or weapon: which of the two
        int count = 0;
    };

    SignInData() : TableBase("Data/SignInData") {}

    std::string GetTitle(int day) const { return GetText("Title", day); }
    std::vector<std::string> GetRewardIdArr(int day) const;
    std::vector<int> GetRewardCountArr(int day) const;
    std::vector<std::string> GetRewardType(int day) const;

    // The day's slots; a slot that does not read (a broken id, no amount) is logged with its row and
    // column and left out, so the day still pays what it can.
    std::vector<Reward> GetRewards(int day) const;

    std::span<const ColumnSpec> Columns() const override;
    // Every day 1 … 7 present, one amount per reward, and every id found in its table.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
