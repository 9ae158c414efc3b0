/*
 * Checks the hero table beyond what single cells can show. The column list judges each cell by
 * itself, and Validate then looks across rows: first that the grid of types and levels is full,
 * then that each row agrees with its own limits and with the row one level below. Both the count
 * of types in use and the grid check take the number of types from the row count, so they assume
 * types numbered from 1 without gaps.
 */
#include "data/ModelData.h"

#include "data/IDTool.h"
#include "platform/engine/Templates.h"

#include <unordered_set>

namespace hl {

namespace {

// The match is exact, so "coin" in lower case is refused.
bool IsModelCurrencyName(std::string_view cell) {
    return cell == "Coin" || cell == "Jewel";
}

// These specs see one cell at a time; relations between cells, such as MidLevel against MaxLevel,
// are left to Validate.
const ColumnSpec kModelColumns[] = {
    {"Name"},
    {"PrefabName"},
    {"ZorvanSound"},
    {"ZorvanShowSound"},
    {"UpgradeCostType", ColumnKind::Text, IsModelCurrencyName},
    {"UpgradeCostCount", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"PlayerIcon"},
    {"RoleIcon"},
    {"HP", ColumnKind::Float, nullptr, NumberRange::AboveZero},
    {"Speed", ColumnKind::Float, nullptr, NumberRange::AboveZero},
    {"ViolentTime", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"MaxLevel", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
    {"MidLevel", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
    {"MidLevelSkill"},
    {"MidLevelSkillDesc"},
    {"MidLevelSkillIcon"},
    {"MidLevelSkillValue", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"MaxLevelSkill"},
    {"MaxLevelSkillDesc"},
    {"MaxLevelSkillIcon"},
    {"MaxLevelSkillValue", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"IsUse", ColumnKind::Bool},
};

}  // namespace

int ModelData::GetUseModelDataCount() const {
    if (GetDataRow() < kRowsPerType) return 0;
    int count = 0;
    // Integer division drops an incomplete last block: 45 rows give 45 / 20 = 2 types, and the 5
    // rows left over are not looked at here.
    for (int type = 1; type <= GetDataRow() / kRowsPerType; ++type) {
        if (GetIsUse(IDTool::GetMaxModelId(type, 1))) ++count;
    }
    return count;
}

std::span<const ColumnSpec> ModelData::Columns() const {
    return kModelColumns;
}

// Problems are only appended and no check ends the run, so one pass lists everything found.
void ModelData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    const std::string& file = GetFileName();
    if (GetDataRow() % kRowsPerType != 0) {
        problems.push_back(file + ": " + std::to_string(GetDataRow()) + " data rows, not a whole number of " +
                           std::to_string(kRowsPerType) + " rows per character type");
    }
    if (GetUseModelDataCount() == 0) problems.push_back(file + ": no character type is in use");
    const std::vector<std::string> ids = GetRowIds();
    // A set, because the ids are looked up once per expected row and again for each row's
    // predecessor.
    const std::unordered_set<std::string> present(ids.begin(), ids.end());
    const int types = GetDataRow() / kRowsPerType;
    for (int type = 1; type <= types; ++type) {
        for (int level = 1; level <= kRowsPerType; ++level) {
            const int id = IDTool::GetMaxModelId(type, level);
            // A row count that divides evenly proves little by itself: 40 rows can still lack
            // level 7 of type 2 if some other id takes its place, so each expected id is looked
            // up.
            if (!present.contains(std::to_string(id))) {
                problems.push_back(file + " row " + std::to_string(id) +
                                   ": missing (every type has levels 1 to " + std::to_string(kRowsPerType) +
                                   ")");
            }
        }
    }
    // The ramps are only checked over rows whose cells parse; broken cells are reported above.
    auto number = [this](const char* column, const std::string& id, float& out) {
        // False on a cell that does not parse, which ends the && chains below before the unset
        // number is compared.
        return ConvertTool::TryParse(GetProperty(column, id), out);
    };
    for (const std::string& idText : ids) {
        int id = 0;
        if (!ConvertTool::TryParse(idText, id)) {
            problems.push_back(file + " row " + idText + ": the id is not a number");
            continue;
        }
        float maxLevel = 0.0f;
        float midLevel = 0.0f;
        const int level = IDTool::GetModelLevel(id);
        // The level comes from the id, not from a column: with MaxLevel 20, a row whose id gives
        // level 21 is reported.
        if (number("MaxLevel", idText, maxLevel) && (level < 1 || level > static_cast<int>(maxLevel))) {
            problems.push_back(file + " row " + idText + ", column MaxLevel: level " + std::to_string(level) +
                               " is outside 1.." + ConvertTool::ToText(maxLevel));
        }
        // Equal values pass; only a MidLevel above MaxLevel is a problem.
        if (number("MaxLevel", idText, maxLevel) && number("MidLevel", idText, midLevel) &&
            midLevel > maxLevel) {
            problems.push_back(file + " row " + idText + ", column MidLevel: above MaxLevel");
        }
        // The hero is built from this template when the run starts.
        const std::string prefab = GetProperty("PrefabName", idText);
        if (prefab.empty())
            problems.push_back(file + " row " + idText + ", column PrefabName: no template named");
        else if (!Templates::Has(prefab))
            problems.push_back(file + " row " + idText + ", column PrefabName: template \"" + prefab +
                               "\" does not exist");
        const std::string previous = std::to_string(id - 1);
        // A level-1 row has nothing below it within its type, and a missing predecessor was
        // already reported if it belongs to the grid.
        if (level <= 1 || !present.contains(previous)) continue;
        for (const char* column : {"HP", "Speed", "ViolentTime"}) {
            float now = 0.0f;
            float before = 0.0f;
            // Equal values pass, so a stat may stay flat between levels: HP 100 then 100 is
            // accepted, 100 then 95 is reported.
            if (number(column, idText, now) && number(column, previous, before) && now < before) {
                problems.push_back(file + " row " + idText + ", column " + column + ": lower than at level " +
                                   std::to_string(level - 1));
            }
        }
    }
}

}  // namespace hl
