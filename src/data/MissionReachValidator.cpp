/*
 * Compares mission targets with what a level's content can supply. LevelWalker follows a level's
 * section list into its enemy, prop and road groups and totals enemies, bosses, badges and road
 * length; CheckMission then holds one target against those totals. Validate drives this per row of
 * the level table, after CheckCoverage has looked for missing campaign and endless rows. Along the
 * way it also reports a boss outside the last section and a repeated mission kind. Broken ids and
 * contents are passed over here, since other checks report them.
 */
#include "data/MissionReachValidator.h"

#include "combat/ZombieType.h"
#include "core/MissionType.h"
#include "core/PlayerController.h"
#include "data/ConvertTool.h"
#include "data/LevelContentParser.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/MissionData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/Templates.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_set>

namespace hl {

namespace {

// Collects the ids into a set so that a reference can be tested for existence before its row is
// read.
std::unordered_set<std::string> RowIds(const IData& table) {
    std::unordered_set<std::string> out;
    for (const std::string& id : table.GetRowIds())
        out.insert(id);
    return out;
}

// A missing template, or one without a components array, counts as not having the component, so
// such a prop adds nothing to the totals.
bool TemplateHasComponent(const std::string& name, const char* type) {
    const Templates::Json* tree = Templates::Find(name);
    if (!tree || !tree->is_object() || !tree->contains("components")) return false;
    const Templates::Json& components = (*tree)["components"];
    if (!components.is_array()) return false;
    for (const Templates::Json& c : components) {
        if (c.is_object() && c.value("type", std::string()) == type) return true;
    }
    return false;
}

// The %g format drops trailing zeros, so targets read as "0.5" or "30" in the messages.
std::string Text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The tables a level's content is read from, loaded once for all levels.
class LevelWalker {
  public:
    // Members are initialised in declaration order, not in the order written here. The tables must
    // stay declared above the id sets, or RowIds would read tables that are not yet constructed.
    LevelWalker() : sectionRows_(RowIds(sections_)), zombieRows_(RowIds(zombies_)), propRows_(RowIds(props_)),
                    roadRows_(RowIds(roads_)), enemyRows_(RowIds(enemies_)) {}

    bool Loaded() const {
        return levelRoads_.IsLoaded() && sections_.IsLoaded() && zombies_.IsLoaded() && props_.IsLoaded() &&
               roads_.IsLoaded() && enemies_.IsLoaded() && propItems_.IsLoaded();
    }

    // Sums the level's sections; `bossSections` receives the positions (0-based) of sections with a boss.
    MissionReachValidator::LevelContent Walk(int level, std::vector<size_t>& bossSections,
                                             size_t& sectionCount) const {
        // Totals start at zero and grow per listed entry, so a section that a level lists twice
        // counts twice. A level without sections keeps all totals at zero.
        MissionReachValidator::LevelContent out;
        std::vector<std::string> ignored;  // parse problems are the content check's to report
        const std::vector<std::string> ids = levelRoads_.GetSectionIDList(level);
        sectionCount = ids.size();
        for (size_t i = 0; i < ids.size(); ++i) {
            // A skipped section still uses up its position, so the indices in bossSections stay
            // comparable with sectionCount.
            if (!sectionRows_.contains(ids[i])) continue;
            const std::string source = sections_.GetFileName() + " row " + ids[i] + ", column Content";
            for (const SectionStru& entry :
                 LevelContentParser::Section(sections_.GetProperty("Content", ids[i]), source, nullptr, &ignored)) {
                // The entry holds a number while row ids are text, hence the conversion before the
                // set lookups.
                const std::string id = std::to_string(entry.itemId);
                if (entry.prefabName == "ZombieGroup" && zombieRows_.contains(id)) {
                    int bosses = 0;
                    for (const ZombieWaveStru& wave :
                         LevelContentParser::ZombieGroup(zombies_.GetProperty("Content", id), source, nullptr, &ignored)) {
                        for (const ZombieItemStru& enemy : wave.zombieDataList) {
                            // Counted before the row lookup: an enemy whose id has no row still
                            // adds to the enemy total, but cannot be recognised as a boss.
                            ++out.enemies;
                            if (!enemyRows_.contains(enemy.itemId)) continue;
                            auto type = ZombieTypeFromName(enemies_.GetProperty("MonType", enemy.itemId));
                            if (type && IsBossType(*type)) ++bosses;
                        }
                    }
                    out.bosses += bosses;
                    // Added once per enemy group with a boss, however many bosses the group holds.
                    if (bosses > 0) bossSections.push_back(i);
                } else if (entry.prefabName == "PropGroup" && propRows_.contains(id)) {
                    for (const PropItemStru& prop :
                         LevelContentParser::PropList(props_.GetProperty("Content", id), source, nullptr, &ignored)) {
                        if (TemplateHasComponent(prop.prefabName, "BadgeProp")) ++out.badges;
                    }
                } else if (entry.prefabName == "RoadGroup" && roadRows_.contains(id)) {
                    // A road content that does not parse yields no value and adds no length, which
                    // lowers the reach used for Distance missions.
                    if (auto road = LevelContentParser::Road(roads_.GetProperty("Content", id), source, nullptr, &ignored))
                        out.roadLength += road->roadLength;
                }
            }
        }
        return out;
    }

    const LevelRoadData& levelRoads() const { return levelRoads_; }

  private:
    // Declared before the id sets below because those are built from these tables.
    const LevelRoadData levelRoads_;
    const SectionData sections_;
    const ZombieGroupData zombies_;
    const PropGroupData props_;
    const RoadGroupData roads_;
    const ZombieItemData enemies_;
    const PropItemData propItems_;
    std::unordered_set<std::string> sectionRows_, zombieRows_, propRows_, roadRows_, enemyRows_;
};

// Holds one target against the level totals and appends a line when it is out of reach.
// Comparisons are strict, so a target equal to the total passes: 40 kills are fine with 40
// enemies, 41 are reported.
void CheckMission(const std::string& where, int missionId, MissionType type, float target,
                  const MissionReachValidator::LevelContent& c, std::vector<std::string>& problems) {
    const std::string head = where + ": mission " + std::to_string(missionId) + " (" +
                             MissionTypeName(type) + " " + Text(target) + ")";
    // NaN has to be caught here: it compares false with everything, so the "target > total" tests
    // below would let it through.
    if (!std::isfinite(target) || target <= 0.0f) {
        problems.push_back(head + ": the target is not above 0");
        return;
    }
    switch (type) {
        case MissionType::KillCount:
            if (target > static_cast<float>(c.enemies))
                problems.push_back(head + ": the level spawns only " + std::to_string(c.enemies) + " enemies");
            break;
        case MissionType::KillBossCount:
            // Zero bosses gets its own wording; the branch below then deals with levels that have
            // some, but too few.
            if (c.bosses == 0)
                problems.push_back(head + ": no boss spawns in the level");
            else if (target > static_cast<float>(c.bosses))
                problems.push_back(head + ": the level spawns only " + std::to_string(c.bosses) + " bosses");
            break;
        case MissionType::CollectBadge:
            if (target > static_cast<float>(c.badges))
                problems.push_back(head + ": the level holds only " + std::to_string(c.badges) + " badges");
            break;
        case MissionType::Distance: {
            // The run begins at kStartX rather than at 0, so that part of the road cannot be
            // covered. With 500 of road and a start at 20, the reach would be 480.
            const float reach = c.roadLength - PlayerController::kStartX;
            if (target > reach)
                problems.push_back(head + ": the road reaches only " + Text(reach) + " from the start");
            break;
        }
        case MissionType::WinHp:
            // The target is a fraction of full health: 0.5 asks for half, and exactly 1 is still
            // allowed.
            if (target > 1.0f) problems.push_back(head + ": a health share above 1 (full health)");
            break;
        case MissionType::Score:
            break;  // combos and pickups add to the score: no upper bound to hold it against
    }
}

// Each lookup is guarded by its own table's load state; otherwise one table that failed to load
// would produce a line for every campaign level.
void CheckCoverage(const LevelData& levels, const IData& levelRoads, const IData& zombieRoads,
                   std::vector<std::string>& problems) {
    const auto levelRows = RowIds(levels);
    const auto sectionRows = RowIds(levelRoads);
    const auto pieceRows = RowIds(zombieRoads);
    for (int level = 1; level <= MissionReachValidator::kCampaignLevels; ++level) {
        const std::string id = std::to_string(level);
        if (levels.IsLoaded() && !levelRows.contains(id))
            problems.push_back(levels.GetFileName() + ": campaign level " + id + " has no row");
        if (levelRoads.IsLoaded() && !sectionRows.contains(id))
            problems.push_back(levelRoads.GetFileName() + ": campaign level " + id + " has no sections row");
        if (zombieRoads.IsLoaded() && !pieceRows.contains(id))
            problems.push_back(zombieRoads.GetFileName() + ": campaign level " + id + " has no road pieces row");
    }
    // The endless level needs its sections and road pieces; no row in the level table is asked
    // for.
    const std::string endless = std::to_string(MissionReachValidator::kEndlessLevel);
    if (levelRoads.IsLoaded() && !sectionRows.contains(endless))
        problems.push_back(levelRoads.GetFileName() + ": the endless level " + endless + " has no sections row");
    if (zombieRoads.IsLoaded() && !pieceRows.contains(endless))
        problems.push_back(zombieRoads.GetFileName() + ": the endless level " + endless + " has no road pieces row");
}

}  // namespace

void MissionReachValidator::Validate(std::vector<std::string>& problems) {
    // These two shared instances are refreshed before any content is parsed below; the tables
    // created next are separate local objects.
    ZombieItemData::Instance().RefreshData();
    PropItemData::Instance().RefreshData();
    const LevelData levels;
    const MissionData missions;
    const ZombieRoadData zombieRoads;
    const LevelWalker walker;
    // Runs ahead of the load test below, so missing rows are still reported for the tables that
    // did load.
    CheckCoverage(levels, walker.levelRoads(), zombieRoads, problems);
    if (!levels.IsLoaded() || !missions.IsLoaded() || !walker.Loaded()) return;

    const auto missionRows = RowIds(missions);
    for (const std::string& idText : levels.GetRowIds()) {
        int level = 0;
        if (!ConvertTool::TryParse(idText, level)) continue;  // the reward check reports it
        std::vector<size_t> bossSections;
        size_t sectionCount = 0;
        const LevelContent content = walker.Walk(level, bossSections, sectionCount);
        // Positions are 0-based, so the last of 5 sections is 4 and passes as 4 + 1 == 5. Position
        // 2 is reported as section 3 of 5. This comes before the mission lists are parsed, so a
        // broken list does not hide it.
        for (size_t at : bossSections) {
            if (at + 1 != sectionCount) {
                problems.push_back(walker.levelRoads().GetFileName() + " row " + idText + ", column Content: section " +
                                   std::to_string(at + 1) + " of " + std::to_string(sectionCount) +
                                   " holds a boss; a boss belongs in the last section");
            }
        }
        const auto ids = ConvertTool::TryStringToAnyTypeArray<int>(levels.GetProperty("MissionIdList", idText), '|');
        const auto nums = ConvertTool::TryStringToAnyTypeArray<float>(levels.GetProperty("MissionNumList", idText), '|');
        if (!ids || !nums) continue;  // the column checks report the lists
        const std::string where = levels.GetFileName() + " row " + idText + ", column MissionNumList";
        if (ids->size() != nums->size()) {
            problems.push_back(where + ": " + std::to_string(nums->size()) + " targets for " +
                               std::to_string(ids->size()) + " missions");
        }
        std::set<MissionType> kinds;
        // Ids and targets are paired by index up to the shorter list: 3 missions with 2 targets
        // leave the third unchecked, after the mismatch has been reported above.
        for (size_t i = 0; i < ids->size() && i < nums->size(); ++i) {
            const int missionId = (*ids)[i];
            if (!missionRows.contains(std::to_string(missionId))) continue;  // the mission check reports it
            const auto type = MissionTypeFromName(missions.GetProperty("MissionType", missionId));
            if (!type) continue;
            // insert returns false in second when the kind is already in the set, so the first
            // mission of a kind gets its target checked and later ones are reported instead.
            if (!kinds.insert(*type).second) {
                problems.push_back(levels.GetFileName() + " row " + idText + ", column MissionIdList: mission " +
                                   std::to_string(missionId) + " is a second " + MissionTypeName(*type) +
                                   " mission; only the first of a kind is followed in the run");
                continue;
            }
            // Remembers where this mission's lines begin. If 7 problems exist and CheckMission
            // adds one, the loop below extends index 7 alone and leaves earlier lines untouched.
            const size_t before = problems.size();
            CheckMission(where, missionId, *type, (*nums)[i], content, problems);
            // The first mission is the level's goal: out of reach, the run can only end in a loss.
            if (i == 0)
                for (size_t k = before; k < problems.size(); ++k)
                    problems[k] += "; it is the level's first mission, so the level cannot be won";
        }
    }
}

}  // namespace hl
