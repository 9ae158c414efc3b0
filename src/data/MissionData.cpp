/*
 * Turns the kind column of the mission table into a MissionType and checks the table's texts. The
 * name conversion used for reading also serves as the column check, so both accept the same names.
 */
#include "data/MissionData.h"

namespace hl {

namespace {

bool IsMissionTypeName(std::string_view cell) {
    return MissionTypeFromName(cell).has_value();
}

const ColumnSpec kMissionColumns[] = {
    {"MissionType", ColumnKind::Text, IsMissionTypeName},
    {"GameDesc"},
    {"Desc"},
    {"Icon"},
};

}  // namespace

std::optional<MissionType> MissionData::GetMissionType(int Id) const {
    const std::string* cell = FindCell("MissionType", Id);
    // A missing row and an unreadable kind both end as nullopt; testing the pointer first gives
    // them separate reports and keeps the dereference below valid.
    if (!cell) {
        ReportBadCell("MissionType", Id, "there is no such mission");
        return std::nullopt;
    }
    auto type = MissionTypeFromName(*cell);
    if (!type) ReportBadCell("MissionType", Id, "\"" + *cell + "\" is not a mission kind");
    return type;
}

std::span<const ColumnSpec> MissionData::Columns() const {
    return kMissionColumns;
}

void MissionData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    // The level information screen puts the mission's target where "N" stands.
    for (const std::string& id : GetRowIds()) {
        if (GetProperty("Desc", id).find('N') == std::string::npos)
            problems.push_back(GetFileName() + " row " + id + ", column Desc: no \"N\" where the target goes");
    }
}

}  // namespace hl
