/*
 * Works out which levels and heroes exist from the data tables and checks the saved selection
 * against them. Levels and Characters both build on NumericIds, whose sorted lists without
 * duplicates are what Contains and Describe depend on. MendStored uses all of these and writes to
 * the save only when a selection is not in its list.
 */
#include "app/RunSelection.h"

#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <charconv>

namespace hl {
namespace {

std::vector<int> NumericIds(const IData& table) {
    std::vector<int> ids;
    for (const std::string& text : table.GetRowIds()) {
        int id = 0;
        // The whole text must be a number: "12" is kept, while "12a" and an empty id are dropped.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (ec == std::errc() && end == text.data() + text.size()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    // Different texts can give the same number, such as "7" and "07"; unique finds them only
    // because the list is sorted.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::binary_search(ids.begin(), ids.end(), id);
}

}  // namespace

std::vector<int> RunSelection::Levels() {
    std::vector<int> levels;
    const ZombieRoadData& roads = ZombieRoadData::Instance();
    for (int id : NumericIds(LevelData::Instance())) {
        if (!roads.GetRoadIdList(id).empty()) levels.push_back(id);
    }
    return levels;
}

std::vector<int> RunSelection::Characters() {
    return NumericIds(ModelData::Instance());
}

std::string RunSelection::Describe(const std::vector<int>& ids) {
    std::string out;
    // Each pass takes one run of ids: for 1, 2, 3, 7 the first goes from i = 0 to j = 2 and adds
    // "1-3", the second adds "7", giving "1-3, 7".
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(ids[i]);
        if (j > i) out += "-" + std::to_string(ids[j]);
        i = j + 1;
    }
    return out.empty() ? "none" : out;
}

void RunSelection::MendStored() {
    PlayerData& save = PlayerData::Instance();
    const std::vector<int> levels = Levels();
    const int level = save.GetSelectedLevel();
    // An empty list means no level could be found at all, so the stored one is left alone.
    if (!levels.empty() && !Contains(levels, level)) {
        const int challenge = save.GetCurrentChallengeLevel();
        const int chosen = Contains(levels, challenge) ? challenge : levels.front();
        Log::Warning("{}: the selected level {} does not exist (levels: {}); playing level {}",
                     save.SavePath(), level, Describe(levels), chosen);
        save.SetSelectedLevel(chosen);
    }
    const std::vector<int> heroes = Characters();
    const int hero = save.GetSelectedModel();
    if (!heroes.empty() && !Contains(heroes, hero)) {
        int chosen = heroes.front();
        // The first owned hero in the save's own order wins, not the one with the lowest id.
        for (int owned : save.GetModelState()) {
            if (Contains(heroes, owned)) {
                chosen = owned;
                break;
            }
        }
        Log::Warning("{}: the selected hero {} does not exist (heroes: {}); playing hero {}", save.SavePath(),
                     hero, Describe(heroes), chosen);
        save.SetSelectedModel(chosen);
    }
}

}  // namespace hl
