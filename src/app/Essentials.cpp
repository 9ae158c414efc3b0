/*
 * Checks that the files a scene depends on are present and readable, without building any object,
 * and returns one line per problem, or an empty list when none was found. Check first gathers the
 * template names from the JSON files and compares the scene's own template with them. Only the
 * scenes that are or lead to a run go on to the default save, the tables and the hero templates.
 * The helpers append to one list and carry on after a failure, so a single call can report several
 * problems.
 */
#include "app/Essentials.h"

#include "app/Scenes.h"
#include "combat/WeaponData.h"
#include "data/BossDescData.h"
#include "data/EnvironmentItemData.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/ModelData.h"
#include "data/ObstacleData.h"
#include "data/PlayerSkillData.h"
#include "data/PropGroupData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"

#include <nlohmann/json.hpp>

#include <set>

namespace hl {
namespace {

// A resource that must be there and readable; false (with a line in problems) when it is not.
bool Readable(const std::string& resource, std::vector<std::string>& problems, std::string* text = nullptr) {
    const std::filesystem::path path = Resources::FullPath(resource);
    if (path.empty()) {
        // FullPath found nothing, so there is no path to show; the line names the folder instead,
        // for "Data/PlayerData" the Data folder under the root.
        problems.push_back(resource + ": missing (looked in " +
                           (Resources::Root() / resource).parent_path().string() + ")");
        return false;
    }
    auto contents = SafeFile::ReadAll(path);
    if (!contents) {
        problems.push_back(resource + ": cannot be read (" + path.string() + ")");
        return false;
    }
    if (contents->empty()) {
        problems.push_back(resource + ": the file is empty (" + path.string() + ")");
        return false;
    }
    // The caller's string is written only on success and stays as it was after a failure.
    if (text) *text = std::move(*contents);
    return true;
}

// A fresh object, so the check sees the file as it is now; a table that does not load at all is as
// good as missing.
template <typename Table>
void CheckTable(std::vector<std::string>& problems) {
    Table table;
    if (table.IsLoaded()) return;
    // A failed load is explained by its nearest cause: a missing, unreadable or empty file gets
    // Readable's line, and the table's own load error is used only when the file itself is fine.
    // Either way a table adds one line.
    if (!Readable(table.GetPath(), problems)) return;
    problems.push_back(table.GetLoadError());
}

void CheckRunTables(std::vector<std::string>& problems) {
    CheckTable<ModelData>(problems);
    CheckTable<PlayerSkillData>(problems);
    CheckTable<WeaponData>(problems);
    CheckTable<LevelData>(problems);
    CheckTable<LevelRoadData>(problems);
    CheckTable<ZombieRoadData>(problems);
    CheckTable<EnvironmentItemData>(problems);
    CheckTable<SectionData>(problems);
    CheckTable<RoadGroupData>(problems);
    CheckTable<ZombieGroupData>(problems);
    CheckTable<PropGroupData>(problems);
    CheckTable<ZombieItemData>(problems);
    CheckTable<ObstacleData>(problems);
    CheckTable<BossDescData>(problems);
}

// Every template file must read as JSON; returns the template names they define.
std::set<std::string> CheckTemplateFiles(std::vector<std::string>& problems) {
    std::set<std::string> names;
    const auto files = Resources::List("Templates", ".json");
    if (files.empty()) {
        problems.push_back("Templates/: no template files (looked in " +
                           (Resources::Root() / "Templates").string() + ")");
        // The empty set also tells Check to skip its comparisons of names, which would all fail
        // for this same reason.
        return names;
    }
    for (const auto& path : files) {
        const std::string label = "Templates/" + path.filename().string();
        auto text = SafeFile::ReadAll(path);
        if (!text) {
            problems.push_back(label + ": cannot be read (" + path.string() + ")");
            continue;
        }
        // With exceptions turned off, broken JSON comes back as a discarded value, and the loop
        // can go on to the next file.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            problems.push_back(label + ": not a readable template file (broken JSON)");
            continue;
        }
        // The keys at the top level are the template names. Names from all files go into one set,
        // so it does not matter which file defines a template.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            names.insert(it.key());
    }
    return names;
}

// Tests only the outer form: {} passes, while [] or broken JSON is reported.
void CheckDefaultSave(std::vector<std::string>& problems) {
    std::string text;
    if (!Readable("Data/PlayerData", problems, &text)) return;
    auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        problems.push_back("Data/PlayerData: the default player data is not a JSON object");
}

}  // namespace

std::vector<std::string> Essentials::Check(const std::string& scene) {
    std::vector<std::string> problems;
    const std::set<std::string> templates = CheckTemplateFiles(problems);
    const std::string root = Scenes::TemplateOf(scene);
    // An empty root means the scene names no template, and an empty set has already been reported
    // or explained by the file checks.
    if (!root.empty() && !templates.empty() && !templates.count(root))
        problems.push_back("Templates/: no file defines the template '" + root + "' of the scene '" + scene +
                           "'");
    // The intro leads into the menus and the menus into runs: they need what a run needs.
    if (scene == Scenes::kIntro && !templates.empty() && !templates.count(Scenes::TemplateOf(Scenes::kMenu)))
        problems.push_back("Templates/: no file defines the template '" + Scenes::TemplateOf(Scenes::kMenu) +
                           "' of the scene '" + Scenes::kMenu + "' the intro leads to");
    // Other scenes are done after the template check, so a faulty table does not count against
    // them.
    if (scene != Scenes::kGame && scene != Scenes::kMenu && scene != Scenes::kIntro) return problems;

    CheckDefaultSave(problems);
    CheckRunTables(problems);
    // The heroes are built from templates the hero table names; without them a run has no hero.
    ModelData models;
    // A hero table that failed to load already has its line from CheckRunTables.
    if (!models.IsLoaded() || templates.empty()) return problems;
    std::set<std::string> reported;
    for (const std::string& id : models.GetRowIds()) {
        const std::string prefab = models.GetProperty("PrefabName", id);
        // The insert comes last, so only missing names are recorded, and its result lets each
        // through once: if rows 1 and 2 name the same missing template, only row 1 is reported.
        if (prefab.empty() || templates.count(prefab) || !reported.insert(prefab).second) continue;
        problems.push_back("Templates/: no file defines the hero template '" + prefab +
                           "' (Data/ModelData row " + id + ", column PrefabName)");
    }
    return problems;
}

}  // namespace hl
