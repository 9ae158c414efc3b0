/*
 * Describes the weapon table's columns, answers questions that need more than one cell, and checks
 * the table's content. Ids are split into type and level through IDTool, and the lookups here
 * often build another id from those parts: the type's level-1 row for shared values, its top row
 * for the maximum. GetAllSystemWeaponIds joins the table with the owned weapons in the save data.
 * Validate runs the base check first, then adds the rules that span several cells, rows or
 * templates, appending messages instead of stopping at the first problem.
 */
#include "combat/WeaponData.h"

#include "combat/WeaponManage.h"
#include "data/IDTool.h"
#include "platform/engine/TemplateRootCarries.h"
#include "platform/engine/Templates.h"
#include "progress/PlayerData.h"

#include <unordered_set>

namespace hl {

namespace {

bool IsCurrencyName(std::string_view cell) {
    return cell == "Coin" || cell == "Jewel";
}

// "A*B": at least one name and no empty piece.
bool IsTemplateList(std::string_view cell) {
    // The piece after the last star is checked as well, so "A*", "*B" and "A**B" all fail. In "A*"
    // the second search starts at 2, the cell's length, where substr still yields an empty piece.
    if (cell.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t star = cell.find('*', start);
        const std::string_view piece =
            cell.substr(start, star == std::string_view::npos ? star : star - start);
        if (piece.empty()) return false;
        if (star == std::string_view::npos) return true;
        start = star + 1;
    }
}

// coolTime and critical carry no range here; Validate checks their limits itself.
const ColumnSpec kWeaponColumns[] = {
    {"weaponName"},
    {"weaponItemName"},
    {"weaponPrefabName"},
    {"bulletPrefabName", ColumnKind::Text, IsTemplateList},
    {"bulletSpeed", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"isCanHoldToFire", ColumnKind::Bool},
    {"coolTime", ColumnKind::Float},
    {"damage", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"addBulletCount", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"weaponInfo"},
    {"maxLevel", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
    {"critical", ColumnKind::Float},
    {"upgradeCost", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"upgradeCostType", ColumnKind::Text, IsCurrencyName},
    {"zhaohuanCost", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"zhaohuanCostType", ColumnKind::Text, IsCurrencyName},
    {"Desc"},
    {"spriteName"},
    {"SoundName"},
    {"UseBulletCount", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"BulletThroughNum", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
    {"QuickClickFireReducePercent", ColumnKind::Float, nullptr, NumberRange::Share},
    {"IsShow", ColumnKind::Bool},
};

// Empty pieces are kept so that positions still match the gun indexes: "A**B" gives "A", "" and
// "B". An empty cell gives an empty list, not a list with one empty name.
std::vector<std::string> SplitStars(const std::string& cell) {
    std::vector<std::string> out;
    if (cell.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t star = cell.find('*', start);
        out.push_back(cell.substr(start, star == std::string::npos ? std::string::npos : star - start));
        if (star == std::string::npos) return out;
        start = star + 1;
    }
}

}  // namespace

// For id 305 the type is 3 and the result is 301.
int WeaponData::GetLevelOneId(int id) {
    return IDTool::GetMaxModelId(IDTool::GetModelType(id), 1);
}

std::vector<std::string> WeaponData::GetBulletPrefabName(int id) const {
    return SplitStars(GetText("bulletPrefabName", id));
}

int WeaponData::GetMaxID(int id) const {
    return IDTool::GetMaxModelId(IDTool::GetModelType(id), GetMaxLevel(id));
}

float WeaponData::GetMaxSpeed(int id) const {
    const float coolTime = GetCoolTime(GetMaxID(id));
    // A top-level cool-down of 0.25 s gives 4 shots per second; the test keeps a zero cool-down
    // from dividing.
    return coolTime > 0.0f ? 1.0f / coolTime : 0.0f;
}

int WeaponData::GetWeaponCount(bool includeUnShow) const {
    int count = 0;
    for (const std::string& idText : GetRowIds()) {
        int id = 0;
        // Counting level-1 rows alone makes a type count once however many levels it has. Ids that
        // do not parse are passed over.
        if (!ConvertTool::TryParse(idText, id) || IDTool::GetModelLevel(id) != 1) continue;
        if (includeUnShow || GetIsShow(id)) ++count;
    }
    return count;
}

// The count of types serves as the last type number, so types must be numbered from 1 without
// gaps: with types 1, 2 and 4 the count is 3 and the loop ends before type 4. Entry i of the
// result belongs to type i + 1.
std::vector<int> WeaponData::GetAllSystemWeaponIds() const {
    const int types = GetWeaponCount(true);
    const std::vector<int> owned = PlayerData::Instance().GetWeaponState();
    std::vector<int> ids;
    ids.reserve(static_cast<size_t>(types));
    for (int type = 1; type <= types; ++type) {
        // The level-1 id stands unless an owned entry of this type replaces it below, so each type
        // adds exactly one id.
        int id = IDTool::GetMaxModelId(type, 1);
        for (int ownedId : owned) {
            // Level 0 is "not owned"; such an entry has no row and would build no weapon.
            if (IDTool::GetModelType(ownedId) == type && IDTool::GetModelLevel(ownedId) > 0) {
                id = ownedId;
                break;
            }
        }
        ids.push_back(id);
    }
    return ids;
}

std::span<const ColumnSpec> WeaponData::Columns() const {
    return kWeaponColumns;
}

void WeaponData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    const std::string& file = GetFileName();
    const std::vector<std::string> ids = GetRowIds();
    const std::unordered_set<std::string> present(ids.begin(), ids.end());
    auto where = [&file](const std::string& id, const char* column) {
        return file + " row " + id + ", column " + column;
    };
    if (GetWeaponCount(true) == 0) problems.push_back(file + ": no weapon type has a level-1 row");
    for (const std::string& idText : ids) {
        int id = 0;
        // A row with an unreadable id, or one whose type lacks a level-1 row, gets a single
        // message and is skipped, because the checks further down need its type, level and
        // maxLevel.
        if (!ConvertTool::TryParse(idText, id)) {
            problems.push_back(file + " row " + idText + ": the id is not a number");
            continue;
        }
        const int type = IDTool::GetModelType(id);
        const int level = IDTool::GetModelLevel(id);
        const std::string levelOne = std::to_string(GetLevelOneId(id));
        if (!present.contains(levelOne)) {
            problems.push_back(file + " row " + idText + ": its type has no level-1 row " + levelOne);
            continue;
        }
        int maxLevel = 0;
        // Reads the level-1 row's cell directly, so that a maxLevel that does not parse skips the
        // level checks instead of feeding them a number.
        if (ConvertTool::TryParse(GetProperty("maxLevel", levelOne), maxLevel)) {
            if (level < 1 || level > maxLevel) {
                problems.push_back(where(idText, "maxLevel") + ": level " + std::to_string(level) +
                                   " is outside 1.." + std::to_string(maxLevel));
            }
            // Gaps are searched from the level-1 row only, so a missing level is reported once and
            // not again for each sibling row. With maxLevel 3 on row 201, rows 202 and 203 must
            // exist.
            if (level == 1) {
                for (int l = 2; l <= maxLevel; ++l) {
                    const std::string missing = std::to_string(IDTool::GetMaxModelId(type, l));
                    if (!present.contains(missing))
                        problems.push_back(file + " row " + missing + ": missing (type " +
                                           std::to_string(type) + " has " + std::to_string(maxLevel) +
                                           " levels)");
                }
            }
        }
        float value = 0.0f;
        // The negated comparison also catches a NaN, which would pass a plain "value <= 0" test. A
        // cell that does not parse is not judged here.
        if (ConvertTool::TryParse(GetProperty("coolTime", idText), value) && !(value > 0.0f))
            problems.push_back(where(idText, "coolTime") + ": must be above 0");
        if (ConvertTool::TryParse(GetProperty("critical", idText), value) && (value < 0.0f || value > 100.0f))
            problems.push_back(where(idText, "critical") + ": must be within 0..100");
        const std::string prefab = GetProperty("weaponPrefabName", idText);
        // The order matters: each test relies on the one before it having passed, so a row gets at
        // most one message about its weapon template, and the root is inspected only for a
        // template that exists.
        if (prefab.empty())
            problems.push_back(where(idText, "weaponPrefabName") + ": no template named");
        else if (!Templates::Has(prefab))
            problems.push_back(where(idText, "weaponPrefabName") + ": template \"" + prefab +
                               "\" does not exist");
        else if (TemplateRootCarries<WeaponManage>(prefab) == false)
            problems.push_back(where(idText, "weaponPrefabName") + ": template \"" + prefab +
                               "\" carries no WeaponManage, so the hero cannot hold it");
        // Empty pieces are passed over because IsTemplateList, the column's own rule, is what
        // rejects them; each named projectile that does not exist gets its own message.
        for (const std::string& bullet : SplitStars(GetProperty("bulletPrefabName", idText))) {
            if (!bullet.empty() && !Templates::Has(bullet))
                problems.push_back(where(idText, "bulletPrefabName") + ": template \"" + bullet +
                                   "\" does not exist");
        }
    }
}

}  // namespace hl
