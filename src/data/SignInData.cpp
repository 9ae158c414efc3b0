/*
 * Turns a day's three parallel lists (ids, amounts, kinds) into reward slots. Each cell is cut at
 * "|" and the pieces are matched by index, so the order within the cells carries the meaning.
 * GetRewards joins the lists and drops entries it cannot read; Validate works on its result, so
 * ids are looked up in the other tables only for slots that were readable.
 */
#include "data/SignInData.h"

#include "combat/WeaponData.h"
#include "data/ModelData.h"
#include "data/RewardData.h"

#include <cctype>

namespace hl {

namespace {

// Empty pieces are kept so that positions stay aligned between the lists: "3||1" gives "3", "" and
// "1", and a trailing separator gives a last empty piece. Empty text gives no pieces at all.
std::vector<std::string> Split(const std::string& text, char split) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(split, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

bool IsRewardList(std::string_view cell) {
    // "3", "3|1" or "601^2|1": whole numbers, entries of one id or two joined by "^".
    for (const std::string& entry : Split(std::string(cell), '|')) {
        const auto ids = Split(entry, '^');
        // An empty entry, as in "3||1", splits into no ids and fails here; "601^2^1" fails with
        // three.
        if (ids.empty() || ids.size() > 2) return false;
        for (const std::string& id : ids) {
            int v = 0;
            if (!ConvertTool::TryParse(id, v) || v <= 0) return false;
        }
    }
    // An empty cell never enters the loop, so it has to be refused here.
    return !cell.empty();
}

// Amounts must be whole numbers above zero, one per entry; the number of entries is compared with
// the ids in Validate, since a cell check sees only its own cell.
bool IsCountList(std::string_view cell) {
    for (const std::string& entry : Split(std::string(cell), '|')) {
        int v = 0;
        if (!ConvertTool::TryParse(entry, v) || v <= 0) return false;
    }
    return !cell.empty();
}

const ColumnSpec kSignInColumns[] = {
    {"Title"},
    {"RewardId", ColumnKind::Text, IsRewardList},
    {"RewardCount", ColumnKind::Text, IsCountList},
    {"RewardType"},
};

// Only the part before the first "^" counts, in any letter case: "Weapon^Coin" is a weapon kind,
// "Coin^Weapon" is not.
bool IsWeaponKind(const std::string& kinds) {
    const auto parts = Split(kinds, '^');
    std::string first = parts.empty() ? std::string() : parts[0];
    for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return first == "weapon";
}

}  // namespace

std::vector<std::string> SignInData::GetRewardIdArr(int day) const {
    return Split(GetText("RewardId", day), '|');
}

std::vector<int> SignInData::GetRewardCountArr(int day) const {
    // A cell that yields no array becomes an empty list, and GetRewards then drops every readable
    // slot of the day for want of an amount.
    return GetArray<int>("RewardCount", day, '|').value_or(std::vector<int>{});
}

std::vector<std::string> SignInData::GetRewardType(int day) const {
    return Split(GetText("RewardType", day), '|');
}

// With ids "601^2|1" and amounts "1|50", slot 0 gets grantId 601, rewardId 2 and count 1, and slot
// 1 gets rewardId 1 and count 50.
std::vector<SignInData::Reward> SignInData::GetRewards(int day) const {
    std::vector<Reward> rewards;
    const auto ids = GetRewardIdArr(day);
    const auto counts = GetRewardCountArr(day);
    const auto kinds = GetRewardType(day);
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto parts = Split(ids[i], '^');
        std::vector<int> numbers;
        for (const std::string& p : parts) {
            int v = 0;
            if (ConvertTool::TryParse(p, v)) numbers.push_back(v);
        }
        // Comparing the sizes catches a half-readable pair: "601^x" yields one number from two
        // parts and would otherwise pass as plain reward 601.
        if (numbers.empty() || numbers.size() != parts.size() || numbers.size() > 2) {
            ReportBadCell("RewardId", day, "entry " + std::to_string(i) + " \"" + ids[i] + "\" is not a reward");
            continue;
        }
        if (i >= counts.size()) {
            ReportBadCell("RewardCount", day, "no amount for reward " + std::to_string(i));
            // Skipping an entry does not shift the others, because amounts and kinds are read with
            // the index of the id list.
            continue;
        }
        Reward r;
        r.count = counts[i];
        if (numbers.size() == 1) {
            r.rewardId = numbers[0];
        } else {
            r.grantId = numbers[0];
            r.rewardId = numbers[1];
            // A pair with no kind at its index, or with any other kind, counts as a character.
            r.isWeapon = i < kinds.size() && IsWeaponKind(kinds[i]);
        }
        rewards.push_back(r);
    }
    return rewards;
}

std::span<const ColumnSpec> SignInData::Columns() const {
    return kSignInColumns;
}

void SignInData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    const std::string& file = GetFileName();
    const RewardData& rewards = RewardData::Instance();
    for (int day = 1; day <= kDays; ++day) {
        const std::string row = file + " row " + std::to_string(day);
        // An empty RewardId is taken as a missing day, and the remaining checks are skipped for
        // it.
        if (GetText("RewardId", day).empty()) {
            problems.push_back(row + ": missing (the calendar has days 1 to 7)");
            continue;
        }
        const auto ids = GetRewardIdArr(day);
        const auto counts = GetRewardCountArr(day);
        // Needed besides GetRewards, which reports too few amounts but leaves surplus ones unread.
        if (counts.size() != ids.size())
            problems.push_back(row + ", column RewardCount: " + std::to_string(counts.size()) + " amounts for " +
                               std::to_string(ids.size()) + " rewards");
        for (const Reward& r : GetRewards(day)) {
            if (!rewards.HasReward(r.rewardId))
                problems.push_back(row + ", column RewardId: reward " + std::to_string(r.rewardId) +
                                   " is not in Data/RewardData");
            // A plain reward has nothing more to look up.
            if (r.grantId == 0) continue;
            // An id counts as known when its row gives a non-empty name, so a row with a blank
            // name is reported as absent.
            const bool known = r.isWeapon ? !WeaponData::Instance().GetWeaponName(r.grantId).empty()
                                          : !ModelData::Instance().GetName(r.grantId).empty();
            if (!known)
                problems.push_back(row + ", column RewardId: " + std::string(r.isWeapon ? "weapon " : "character ") +
                                   std::to_string(r.grantId) + " is not in " +
                                   (r.isWeapon ? "Data/WeaponData" : "Data/ModelData"));
        }
    }
}

}  // namespace hl
