/*
 * Checks the starting save against the game's tables and appends one readable line per problem,
 * changing nothing itself. Validate gives up early only when the document is missing or not a JSON
 * object; after that each check runs whatever the earlier ones found, so one pass lists problems
 * from all sections. Ids turns a key into a list of row ids, and Among then compares two such
 * lists, for example the selected hero with the owned ones.
 */
#include "progress/DefaultSaveValidator.h"

#include "combat/WeaponData.h"
#include "data/AchievementData.h"
#include "data/ConvertTool.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"
#include "progress/PlayerData.h"
#include "progress/UIGuideType.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <unordered_set>

namespace hl {

namespace {

using SaveJson = nlohmann::ordered_json;

constexpr const char* kDefaultSaveResource = "Data/PlayerData";

// Ids are compared as text, which works because SaveIdList rewrites each piece as a plain decimal
// number.
std::unordered_set<std::string> SaveRowIds(const IData& table) {
    const std::vector<std::string> ids = table.GetRowIds();
    return {ids.begin(), ids.end()};
}

// An id list as the save keeps it: "101|201" (or a lone number); nullopt when a piece is not an id.
std::optional<std::vector<std::string>> SaveIdList(const SaveJson& value) {
    std::string text;
    // A lone integer such as 101 becomes "101" and takes the same path as a string; a fraction, a
    // boolean or an array is refused.
    if (value.is_number_integer())
        text = std::to_string(value.get<long long>());
    else if (value.is_string())
        text = value.get<std::string>();
    else
        return std::nullopt;
    std::vector<std::string> out;
    // Empty text is a valid list with no ids, not an error. Ids still refuses it where exactly one
    // id is required.
    if (text.empty()) return out;
    for (const std::string& piece : ConvertTool::Split(text, '|')) {
        int id = 0;
        // One bad piece rejects the whole list: "101|x|201" gives nullopt, not the two readable
        // ids.
        if (!ConvertTool::TryParse(piece, id)) return std::nullopt;
        out.push_back(std::to_string(id));
    }
    return out;
}

// Holds only references, so the document and the problem list must outlive it.
class DefaultSaveCheck {
  public:
    DefaultSaveCheck(const SaveJson& doc, std::vector<std::string>& problems)
        : doc_(doc), problems_(problems) {}

    void Report(const std::string& key, const std::string& what) {
        problems_.push_back(std::string(kDefaultSaveResource) + " key \"" + key + "\": " + what);
    }

    // The ids under `key`, each a row of `table`; nullopt when the key is missing or not an id list.
    std::optional<std::vector<std::string>> Ids(const char* key, const IData& table, bool single) {
        auto it = doc_.find(key);
        if (it == doc_.end()) {
            Report(key, "missing");
            return std::nullopt;
        }
        auto ids = SaveIdList(*it);
        // With single set, "101|102" is refused for its two ids and empty text for having none.
        if (!ids || (single && ids->size() != 1)) {
            Report(key, it->dump() + (single ? " is not one id" : " is not a list of ids \"101|201\""));
            return std::nullopt;
        }
        // The ids are still returned, so Among can compare them even though their rows cannot be
        // looked up.
        if (!table.IsLoaded()) return ids;  // the table check reports it
        const auto rows = SaveRowIds(table);
        // An unknown id is reported but stays in the result; the comparison between lists then
        // works on what the save really holds.
        for (const std::string& id : *ids)
            if (!rows.contains(id)) Report(key, id + " is not a row of " + table.GetFileName());
        return ids;
    }

    void Among(const char* key, const std::optional<std::vector<std::string>>& ids, const char* listKey,
               const std::optional<std::vector<std::string>>& list) {
        // A missing list was already reported by Ids, so comparing against it would only add
        // follow-on problems.
        if (!ids || !list) return;
        for (const std::string& id : *ids) {
            bool found = false;
            for (const std::string& owned : *list)
                found = found || owned == id;
            if (!found) Report(key, id + " is not among the ids of \"" + listKey + "\"");
        }
    }

    // Works in both directions: the first loop finds item types the save lacks or gives a bad
    // count, the second finds entries that match no counted item.
    void Items() {
        auto it = doc_.find("Item");
        if (it == doc_.end() || !it->is_object()) {
            Report("Item", "missing or not an object of item counts");
            return;
        }
        // Relies on the item types being numbered without gaps from 0 and on ColorEgg being the
        // last; a type placed after it would not be required here.
        for (int i = 0; i <= static_cast<int>(PlayerData::ItemType::ColorEgg); ++i) {
            const auto type = static_cast<PlayerData::ItemType>(i);
            if (type == PlayerData::ItemType::Weapon) continue;  // weapons are owned, not counted
            const std::string name = PlayerData::ItemTypeName(type);
            auto count = it->find(name);
            // The type is tested before the value is read, because get on a string would throw. A
            // count written as 2.0 is refused too, as JSON stores it as a floating-point number.
            if (count == it->end())
                Report("Item/" + name, "missing");
            else if (!count->is_number_integer() || count->get<long long>() < 0)
                Report("Item/" + name, count->dump() + " is not a whole count not below 0");
        }
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            const auto type = PlayerData::ItemTypeFromName(entry.key());
            // Weapon is refused here to match the loop above, which skips it.
            if (!type || *type == PlayerData::ItemType::Weapon)
                Report("Item/" + entry.key(), "not an item the game counts");
        }
    }

    void Guides() {
        auto it = doc_.find("UIGuide");
        if (it == doc_.end() || !it->is_object()) {
            Report("UIGuide", "missing or not an object of tutorial flags");
            return;
        }
        // Only the entries present are checked: an absent step is not a problem, and an empty
        // object passes.
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            if (!UIGuideTypeFromName(entry.key()))
                Report("UIGuide/" + entry.key(), "not a tutorial step of the game");
            else if (!entry->is_boolean())
                Report("UIGuide/" + entry.key(), entry->dump() + " is not true or false");
        }
    }

    void Mode() {
        auto it = doc_.find("GameMode");
        // The tests run left to right, so the iterator is not read when the key is missing. The
        // name must match one of the two modes exactly.
        const bool known = it != doc_.end() && it->is_string() &&
                           (*it == PlayerData::GameModeName(PlayerData::GameMode::Level) ||
                            *it == PlayerData::GameModeName(PlayerData::GameMode::WuJin));
        // A missing key reads as missing followed by the two accepted names; a wrong value is
        // quoted first, followed by "is not" and the same names.
        if (!known)
            Report("GameMode", (it == doc_.end() ? std::string("missing") : it->dump() + " is not") + " \"" +
                                   PlayerData::GameModeName(PlayerData::GameMode::Level) + "\" or \"" +
                                   PlayerData::GameModeName(PlayerData::GameMode::WuJin) + "\"");
    }

    void Achievements(const AchievementData& table) {
        auto it = doc_.find("Achievement");
        if (it == doc_.end() || !it->is_object()) {
            Report("Achievement", "missing or not an object");
            return;
        }
        auto ids = it->find("Ids");
        // Only the Ids list is optional; the enclosing Achievement object has to exist.
        if (ids == it->end()) return;  // nothing followed from the start
        auto list = SaveIdList(*ids);
        if (!list) {
            Report("Achievement/Ids", ids->dump() + " is not a list of ids");
            return;
        }
        // The form of the list has been checked by now; without a loaded table only the row lookup
        // is left out.
        if (!table.IsLoaded()) return;
        const auto rows = SaveRowIds(table);
        for (const std::string& id : *list)
            if (!rows.contains(id)) Report("Achievement/Ids", id + " is not a row of " + table.GetFileName());
    }

  private:
    const SaveJson& doc_;
    std::vector<std::string>& problems_;
};

}  // namespace

void DefaultSaveValidator::Validate(std::vector<std::string>& problems) {
    const std::string text = Resources::LoadText(kDefaultSaveResource);
    if (text.empty()) {
        problems.push_back(std::string(kDefaultSaveResource) +
                           ": missing or empty; a new player has no starting values");
        return;
    }
    auto doc = JsonReader::Parse<SaveJson>(text);
    // The key lookups below need an object, so valid JSON of another kind, such as an array, stops
    // here as well.
    if (!doc || !doc->is_object()) {
        problems.push_back(std::string(kDefaultSaveResource) + ": not a JSON object");
        return;
    }
    const ModelData heroes;
    const WeaponData weapons;
    const LevelData levels;
    const AchievementData achievements;
    DefaultSaveCheck check(*doc, problems);
    check.Items();
    // Both lists are read before they are compared, and each is checked against the hero table by
    // itself. A selected hero 102 with owned heroes "101|103" thus adds a problem even when 102 is
    // a real row.
    const auto hero = check.Ids("SelectedModel", heroes, true);
    const auto ownedHeroes = check.Ids("ModelState", heroes, false);
    check.Among("SelectedModel", hero, "ModelState", ownedHeroes);
    const auto weapon = check.Ids("SelectWeapon", weapons, true);
    const auto ownedWeapons = check.Ids("WeaponState", weapons, false);
    const auto equipped = check.Ids("EquipWeapon", weapons, false);
    check.Among("SelectWeapon", weapon, "WeaponState", ownedWeapons);
    // Several weapons may be equipped, and each one missing from the owned list is reported
    // separately.
    check.Among("EquipWeapon", equipped, "WeaponState", ownedWeapons);
    // The level ids have no owned list to be compared with, so the returned values are dropped and
    // only the reports count.
    check.Ids("SelectedLevel", levels, true);
    check.Ids("CurrentChallengeLevel", levels, true);
    check.Mode();
    check.Guides();
    check.Achievements(achievements);
}

}  // namespace hl
