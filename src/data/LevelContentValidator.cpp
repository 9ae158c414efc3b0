/*
 * Cross-checks the level tables against each other and against the templates, appending one line
 * per finding to the caller's list. Validate loads the tables and runs the checks in turn, each
 * only when the tables it needs are loaded; the checks share nothing else but that list.
 * References are tested against a RowSet, the ids of the target table, while layout contents go
 * through LevelContentParser, which adds its own findings to the same list. The shared enemy and
 * prop tables must be refreshed before any content is parsed, because the parser resolves ids
 * through them.
 */
#include "data/LevelContentValidator.h"

#include "combat/ZombieType.h"
#include "data/BossDescData.h"
#include "data/ConvertTool.h"
#include "data/EnvironmentItemData.h"
#include "data/LevelContentParser.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RewardData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/TemplateRootCarries.h"
#include "platform/engine/Templates.h"
#include "combat/ItemBase.h"
#include "combat/ZombieObs.h"
#include "streaming/Road.h"
#include "streaming/RoadGroup.h"

#include <optional>
#include <unordered_set>

namespace hl {

namespace {

// The row ids of one table, gathered once so that many references can be tested against them. It
// copies the name and the ids, so it does not depend on the table after construction; a repeated
// id collapses into one.
class RowSet {
  public:
    explicit RowSet(const IData& table) : name_(table.GetFileName()) {
        for (const std::string& id : table.GetRowIds())
            ids_.insert(id);
    }
    // Renders the number in plain decimal, as IData's look-up by int does, so both agree on which
    // spelling of an id counts: a row written "007" is not found by Has(7).
    bool Has(int id) const { return ids_.contains(std::to_string(id)); }
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
    std::unordered_set<std::string> ids_;
};

// Gives, for example, "Data/ModelData row 101, column HP". The section and group checks also pass
// it to the parser as source, so the parser's lines start the same way as the ones written here.
std::string WhereInLevel(const IData& table, const std::string& id, const char* column) {
    return table.GetFileName() + " row " + id + ", column " + column;
}

// A level's id list: every id a row of `target`. Pieces that are not numbers are left to the column check.
void CheckIdList(const IData& levels, const RowSet& target, const char* what,
                 std::vector<std::string>& problems) {
    for (const std::string& id : levels.GetRowIds()) {
        const std::string content = levels.GetProperty("Content", id);
        if (content.empty()) {
            problems.push_back(WhereInLevel(levels, id, "Content") + ": the level has no " + what + "s");
            continue;
        }
        // With rows 1 and 2 in the target, "1|9|-3|x" adds two lines: 9 is not a row and -3 is
        // below 0, while x is passed over. A repeated bad id is reported each time it occurs.
        for (const std::string& piece : ConvertTool::Split(content, '|')) {
            int value = 0;
            if (!ConvertTool::TryParse(piece, value)) continue;
            if (value < 0) {
                problems.push_back(WhereInLevel(levels, id, "Content") + ": " + what + " id " + piece + " is below 0");
            } else if (!target.Has(value)) {
                problems.push_back(WhereInLevel(levels, id, "Content") + ": " + what + " " + piece +
                                   " is not a row of " + target.Name());
            }
        }
    }
}

// What the game needs the template of a row to be: the component it looks for, and how to say so.
struct TemplateRole {
    std::optional<bool> (*carries)(const std::string&);
    // Follows the quoted template name in the message, so it has to start with a verb ("carries no
    // ...").
    const char* lacking;
};

// Adds at most one line per row. The tests build on each other: the name must be there before it
// is looked up, and the role is only asked of a template that exists.
void CheckTemplates(const IData& table, const TemplateRole& role, std::vector<std::string>& problems) {
    for (const std::string& id : table.GetRowIds()) {
        const std::string name = table.GetProperty("PrefableName", id);
        if (name.empty()) {
            problems.push_back(WhereInLevel(table, id, "PrefableName") + ": no template named");
        } else if (!Templates::Has(name)) {
            problems.push_back(WhereInLevel(table, id, "PrefableName") + ": template \"" + name +
                               "\" does not exist");
        } else if (role.carries(name) == false) {
            // Reached only when the optional holds a definite false. An empty optional does not
            // compare equal to false, so a template without a verdict is not reported.
            problems.push_back(WhereInLevel(table, id, "PrefableName") + ": template \"" + name + "\" " + role.lacking);
        }
    }
}

// Holds references only, so the three sets must outlive it, as the locals in Validate do.
struct GroupTables {
    const RowSet& roads;
    const RowSet& zombies;
    const RowSet& props;
};

// Checks each entry's kind and row, then how many groups of each kind the section holds.
void CheckSections(const SectionData& sections, const GroupTables& groups,
                   std::vector<std::string>& problems) {
    for (const std::string& id : sections.GetRowIds()) {
        const std::string where = WhereInLevel(sections, id, "Content");
        int roadCount = 0;
        int zombieCount = 0;
        int propCount = 0;
        // Entries that do not parse are reported by the parser and never reach this loop, so they
        // are not counted either. A section holding just "RoadGroup:x" gets the parser's line and
        // then the one about 0 road groups.
        for (const SectionStru& entry :
             LevelContentParser::Section(sections.GetProperty("Content", id), where, nullptr, &problems)) {
            const std::string text = entry.prefabName + ":" + std::to_string(entry.itemId);
            const RowSet* target = nullptr;
            if (entry.prefabName == "RoadGroup") {
                // Counted before the row is looked up, so a road group with an unknown id gives
                // one line about the id and none about a missing road.
                ++roadCount;
                target = &groups.roads;
            } else if (entry.prefabName == "ZombieGroup") {
                ++zombieCount;
                target = &groups.zombies;
            } else if (entry.prefabName == "PropGroup") {
                ++propCount;
                target = &groups.props;
            } else {
                problems.push_back(where + ": entry \"" + text + "\": \"" + entry.prefabName +
                                   "\" is not ZombieGroup, RoadGroup or PropGroup");
                // target is still null for an unknown kind, so the look-up below must not be
                // reached.
                continue;
            }
            if (!target->Has(entry.itemId)) {
                problems.push_back(where + ": entry \"" + text + "\": " + std::to_string(entry.itemId) +
                                   " is not a row of " + target->Name());
            }
        }
        // Both none and several are wrong here: "RoadGroup:1|RoadGroup:2" counts 2 and is
        // reported. Zombie and prop groups may be absent, so the tests below only look for more
        // than one.
        if (roadCount != 1) {
            problems.push_back(where + ": " + std::to_string(roadCount) +
                               " road groups (a section has exactly one)");
        }
        if (zombieCount > 1) {
            problems.push_back(where + ": " + std::to_string(zombieCount) +
                               " zombie groups (a section has at most one)");
        }
        if (propCount > 1) {
            problems.push_back(where + ": " + std::to_string(propCount) +
                               " prop groups (a section has at most one)");
        }
    }
}

void CheckRoadGroups(const RoadGroupData& table, std::vector<std::string>& problems) {
    for (const std::string& id : table.GetRowIds()) {
        const std::string where = WhereInLevel(table, id, "Content");
        auto road = LevelContentParser::Road(table.GetProperty("Content", id), where, nullptr, &problems);
        // The parser has already put the reason in problems, and there is no template name to go
        // on with.
        if (!road) continue;
        if (!Templates::Has(road->prefabName)) {
            problems.push_back(where + ": template \"" + road->prefabName + "\" does not exist");
        } else if (TemplateRootCarries<RoadGroup>(road->prefabName) == false) {
            // As in CheckTemplates, only a definite false counts.
            problems.push_back(where + ": template \"" + road->prefabName +
                               "\" carries no RoadGroup, so the section has no road to stand on");
        }
    }
}

// Parses for the findings alone and drops the waves. Enemy ids need no RowSet here, because the
// parser resolves each one to its template and reports those without a row.
void CheckZombieGroups(const ZombieGroupData& table, std::vector<std::string>& problems) {
    for (const std::string& id : table.GetRowIds())
        LevelContentParser::ZombieGroup(table.GetProperty("Content", id), WhereInLevel(table, id, "Content"), nullptr,
                                        &problems);
}

// Works like CheckZombieGroups, with prop ids resolved through PropItemData.
void CheckPropGroups(const PropGroupData& table, std::vector<std::string>& problems) {
    for (const std::string& id : table.GetRowIds())
        LevelContentParser::PropList(table.GetProperty("Content", id), WhereInLevel(table, id, "Content"), nullptr,
                                     &problems);
}

// Covers both places where a level names rewards: the award lists for one to three stars and the
// drop list.
void CheckLevelRewards(const LevelData& levels, const RowSet& rewards, std::vector<std::string>& problems) {
    for (const std::string& idText : levels.GetRowIds()) {
        int id = 0;
        // The award lists are read by a numeric level id, so a row whose id is not a number gets
        // this one line and its drop list is not looked at either.
        if (!ConvertTool::TryParse(idText, id)) {
            problems.push_back(levels.GetFileName() + " row " + idText + ": the id is not a number");
            continue;
        }
        for (int star = 1; star <= 3; ++star) {
            // Needed for the message only; the list itself is chosen by the star number.
            const std::string column = "LevelAward" + std::to_string(star) + "Star";
            for (const LevelData::AwardEntry& entry : levels.GetLevelAwardList(star, id, &problems)) {
                if (!rewards.Has(entry.rewardId)) {
                    problems.push_back(WhereInLevel(levels, idText, column.c_str()) + ": entry \"" +
                                       std::to_string(entry.rewardId) + "=" + entry.count + "\": reward " +
                                       std::to_string(entry.rewardId) + " is not a row of " + rewards.Name());
                }
            }
        }
        const std::string drops = levels.GetProperty("DropItemRewardIdList", idText);
        // The list converts as a whole. An empty cell or a single piece that does not convert
        // gives no list, so with "4|x" not even 4 is looked up; CheckIdList, in contrast, passes
        // over single pieces.
        if (auto ids = ConvertTool::TryStringToAnyTypeArray<int>(drops, '|')) {
            for (int reward : *ids) {
                if (!rewards.Has(reward)) {
                    problems.push_back(WhereInLevel(levels, idText, "DropItemRewardIdList") + ": reward " +
                                       std::to_string(reward) + " is not a row of " + rewards.Name());
                }
            }
        }
    }
}

// The row ids of this table are themselves ZombieType values, so each is tested as a number, as a
// known type and as a boss.
void CheckBossRows(const BossDescData& table, std::vector<std::string>& problems) {
    for (const std::string& idText : table.GetRowIds()) {
        int value = 0;
        // A cast accepts whatever number it is given, so the value is turned into its name and
        // back: it is known only if that name is recognised again. The parse comes first, so an id
        // that is not a number is never cast.
        const bool known = ConvertTool::TryParse(idText, value) &&
                           ZombieTypeFromName(ZombieTypeName(static_cast<ZombieType>(value))).has_value();
        if (!known || !IsBossType(static_cast<ZombieType>(value))) {
            problems.push_back(table.GetFileName() + " row " + idText +
                               ": not the ZombieType value of a boss");
        }
    }
}

// Every boss kind an enemy row names has its description, which its arrival dialog shows.
void CheckBossDescriptions(const ZombieItemData& enemies, const BossDescData& bosses,
                           std::vector<std::string>& problems) {
    const RowSet described(bosses);
    // Boss values already found without a description, so that several enemy rows of the same boss
    // give one line, naming the first of them.
    std::unordered_set<int> reported;
    for (const std::string& id : enemies.GetRowIds()) {
        const std::string kind = enemies.GetProperty("MonType", id);
        const auto type = ZombieTypeFromName(kind);
        if (!type || !IsBossType(*type)) continue;  // an unknown kind is the column check's
        const int value = static_cast<int>(*type);
        // The insert runs only for a boss without a row, and its result is false from the second
        // time on.
        if (described.Has(value) || !reported.insert(value).second) continue;
        problems.push_back(WhereInLevel(enemies, id, "MonType") + ": the boss " + kind + " has no row " +
                           std::to_string(value) + " in " + bosses.GetFileName() +
                           "; its arrival dialog would have no text");
    }
}

// The enemies' drop lists: every fruit a row of the reward table whose icon has a floating template,
// every pickup a row of the pickup table. Lists that do not parse or differ in length are the enemy
// table's own column check.
void CheckDropLists(const ZombieItemData& enemies, const RewardData& rewards, const PropItemData& props,
                    std::vector<std::string>& problems) {
    const RowSet fruitRows(rewards);
    const RowSet propRows(props);
    // Fruit ids whose icon has been tested. Many enemies can drop the same fruit, and its icon
    // needs one look-up and at most one line.
    std::unordered_set<int> iconsChecked;
    for (const std::string& id : enemies.GetRowIds()) {
        for (const char* column : {"DropFruitArr", "DropPropArr"}) {
            // The fifth letter tells the two columns apart: "DropFruitArr" has F there,
            // "DropPropArr" has P.
            const bool fruit = column[4] == 'F';
            const std::string list = enemies.GetProperty(column, id);
            if (list.empty()) continue;
            for (const std::string& piece : ConvertTool::Split(list, '|')) {
                int value = 0;
                if (!ConvertTool::TryParse(piece, value)) continue;
                const RowSet& target = fruit ? fruitRows : propRows;
                if (!target.Has(value)) {
                    problems.push_back(WhereInLevel(enemies, id, column) + ": " + (fruit ? "fruit " : "pickup ") + piece +
                                       " is not a row of " + target.Name());
                    // Without a reward row there is no icon to read. This also comes before the
                    // insert below, so a missing row is reported for every enemy that names it,
                    // not just the first.
                    continue;
                }
                // Pickups are done after the row test; a fruit goes on only the first time its id
                // is seen.
                if (!fruit || !iconsChecked.insert(value).second) continue;
                const std::string icon = rewards.GetProperty("IconName", piece);
                if (!Templates::Has(icon)) {
                    problems.push_back(WhereInLevel(rewards, piece, "IconName") + ": fruit dropped by " +
                                       enemies.GetFileName() + " row " + id + " has no template \"" + icon +
                                       "\" to fly");
                }
            }
        }
    }
}

}  // namespace

// Runs every check and only adds to problems, so findings the caller already has are kept. The
// order of the checks sets the order of the lines; none relies on the result of another.
void LevelContentValidator::Validate(std::vector<std::string>& problems) {
    // Enemy and prop templates are resolved through the shared tables while parsing; make them read the
    // files as they are now.
    ZombieItemData::Instance().RefreshData();
    PropItemData::Instance().RefreshData();

    // Separate objects from the shared instances refreshed above; the checks read these, while the
    // parser reads the shared ones.
    const LevelRoadData levelRoads;
    const ZombieRoadData zombieRoads;
    const EnvironmentItemData pieces;
    const SectionData sections;
    const RoadGroupData roadGroups;
    const ZombieGroupData zombieGroups;
    const PropGroupData propGroups;
    const PropItemData propItems;
    const ZombieItemData zombieItems;
    const LevelData levels;
    const RewardData rewards;
    const BossDescData bosses;

    // A table that did not load is empty, and checking against it would report every reference as
    // a missing row, so each check waits for all the tables it reads. The RowSet made in the call
    // lasts until the call returns.
    if (levelRoads.IsLoaded() && sections.IsLoaded())
        CheckIdList(levelRoads, RowSet(sections), "section", problems);
    if (zombieRoads.IsLoaded() && pieces.IsLoaded())
        CheckIdList(zombieRoads, RowSet(pieces), "road piece", problems);
    if (pieces.IsLoaded())
        CheckTemplates(pieces, {TemplateRootCarries<Road>, "carries no Road, so it cannot be laid as a road piece"},
                       problems);
    if (propItems.IsLoaded())
        CheckTemplates(propItems, {TemplateRootCarries<ItemBase>, "carries no pickup or obstacle, so it cannot be placed"},
                       problems);
    if (zombieItems.IsLoaded())
        CheckTemplates(zombieItems, {TemplateRootCarries<ZombieObs>, "carries no ZombieObs, so it cannot be spawned as an enemy"},
                       problems);
    // All three group tables are needed at once, since one section can name rows of each.
    if (sections.IsLoaded() && roadGroups.IsLoaded() && zombieGroups.IsLoaded() && propGroups.IsLoaded()) {
        const RowSet roads(roadGroups);
        const RowSet zombies(zombieGroups);
        const RowSet props(propGroups);
        CheckSections(sections, {roads, zombies, props}, problems);
    }
    if (roadGroups.IsLoaded()) CheckRoadGroups(roadGroups, problems);
    // The enemy table is not passed on, but parsing resolves enemy ids; without its rows every
    // enemy entry could be reported as broken. The prop check below depends on the prop table in
    // the same way.
    if (zombieGroups.IsLoaded() && zombieItems.IsLoaded()) CheckZombieGroups(zombieGroups, problems);
    if (propGroups.IsLoaded() && propItems.IsLoaded()) CheckPropGroups(propGroups, problems);
    if (levels.IsLoaded() && rewards.IsLoaded()) CheckLevelRewards(levels, RowSet(rewards), problems);
    if (bosses.IsLoaded()) CheckBossRows(bosses, problems);
    if (bosses.IsLoaded() && zombieItems.IsLoaded()) CheckBossDescriptions(zombieItems, bosses, problems);
    if (zombieItems.IsLoaded() && rewards.IsLoaded() && propItems.IsLoaded())
        CheckDropLists(zombieItems, rewards, propItems, problems);
}

}  // namespace hl
