/*
 * Turns the mission table's text cells into typed kinds and rewards, and checks what the table
 * holds. The same parsers stand behind the column checks and the Parsed getters, so a kind or
 * reward cell that passes its check also parses in play. The getters report a bad cell through
 * ReportBadCell and return nullopt, while Validate adds its findings to the caller's list.
 */
#include "data/DailyMissionData.h"

#include "data/ConvertTool.h"
#include "platform/engine/Resources.h"

#include <charconv>

namespace hl {

namespace {

bool IsDailyTypeName(std::string_view cell) {
    return DailyMissionTypeFromName(cell).has_value();
}

bool IsDailyMissionReward(std::string_view cell) {
    return DailyMissionData::ParseReward(cell).has_value();
}

// from_chars accepts neither leading white space nor a plus sign, so this is stricter than the Int
// kind: " 5" and "+5" convert there but fail here.
bool IsDailyMissionPositiveInt(std::string_view cell) {
    int v = 0;
    auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    return ec == std::errc() && p == cell.data() + cell.size() && v > 0;
}

const ColumnSpec kDailyMissionColumns[] = {
    {"missionName"},
    {"missionDes"},
    {"missionType", ColumnKind::Text, IsDailyTypeName},
    {"missonTarget", ColumnKind::Int, IsDailyMissionPositiveInt},
    {"missionReward", ColumnKind::Text, IsDailyMissionReward},
    {"missionIcon"},
};

// All of the text must be used up, so "12x" fails although its digits convert. A minus sign gets
// through; ParseReward tests the signs itself.
bool WholeNumber(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<DailyMissionData::Reward> DailyMissionData::ParseReward(std::string_view cell) {
    // For "1*50" the star is at 1, which gives type 1 and count 50. A second star, as in "1*50*2",
    // or an empty side, as in "*50", gives nullopt.
    const size_t star = cell.find('*');
    if (star == std::string_view::npos || cell.find('*', star + 1) != std::string_view::npos) return std::nullopt;
    Reward r;
    if (!WholeNumber(cell.substr(0, star), r.type) || !WholeNumber(cell.substr(star + 1), r.count)) return std::nullopt;
    if (r.count <= 0 || r.type < 0) return std::nullopt;
    return r;
}

std::optional<DailyMissionType> DailyMissionData::ParsedMissionType(int id) const {
    const std::string* cell = FindCell("missionType", id);
    if (!cell) {
        ReportBadCell("missionType", id, "there is no such mission");
        return std::nullopt;
    }
    auto type = DailyMissionTypeFromName(*cell);
    if (!type) ReportBadCell("missionType", id, "\"" + *cell + "\" is not a daily-mission kind");
    return type;
}

std::optional<DailyMissionData::Reward> DailyMissionData::ParsedReward(int id) const {
    const std::string* cell = FindCell("missionReward", id);
    if (!cell) {
        ReportBadCell("missionReward", id, "there is no such mission");
        return std::nullopt;
    }
    auto r = ParseReward(*cell);
    if (!r) ReportBadCell("missionReward", id, "\"" + *cell + "\" is not a reward (type*amount, amount above 0)");
    return r;
}

std::span<const ColumnSpec> DailyMissionData::Columns() const {
    return kDailyMissionColumns;
}

void DailyMissionData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    int expected = 1;
    bool coinPool = false, jewelPool = false;
    for (const std::string& id : GetRowIds()) {
        const std::string where = GetFileName() + " row " + id;
        // Compared as text, so "01" fails as well. The expected number moves on after a mismatch
        // too: ids 1, 3, 4 give a problem for both later rows.
        if (id != std::to_string(expected))
            problems.push_back(where + ": rows must be numbered 1, 2, ... in order (expected " +
                               std::to_string(expected) + ")");
        const std::string icon = GetProperty("missionIcon", id);
        if (icon.empty())
            problems.push_back(where + ", column missionIcon: no sprite named");
        else if (!Resources::Exists("Sprites/" + icon + ".svg"))
            problems.push_back(where + ", column missionIcon: no sprite \"" + icon + "\" (Sprites/" + icon + ".svg)");
        // The row's position stands in for its id; the two agree when the numbering above holds. A
        // reward that does not parse counts for neither pool.
        if (expected % 2 == 1) {
            if (auto r = ParseReward(GetProperty("missionReward", id))) (r->type == 1 ? coinPool : jewelPool) = true;
        }
        ++expected;
    }
    if (!coinPool) problems.push_back(GetFileName() + ": no drawable (odd id) mission pays coins (reward type 1)");
    if (!jewelPool) problems.push_back(GetFileName() + ": no drawable (odd id) mission pays jewels");
}

}  // namespace hl
