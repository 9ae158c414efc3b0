/*
 * Tests the check of the starting save document against the data tables its ids point to. Each
 * test directs the assets root to a folder, runs Validate and reads the list of problems it fills.
 * The shipped data must give an empty list, a copy damaged key by key must give one line for each
 * bad value, and an empty folder must give a single line.
 */
#include "progress/DefaultSaveValidator.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

// Runs on the real assets, so an edit to a table or to the starting document can make it fail; the
// message then lists the problems.
TEST(DefaultSaveValidatorTest, TheShippedStartingDataNamesWhatTheTablesHold) {
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
    std::vector<std::string> problems;
    DefaultSaveValidator::Validate(problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(DefaultSaveValidatorTest, NamesTheKeyOfEveryStartingValueTheGameCannotUse) {
    test::TempDir dir;
    const std::filesystem::path shipped = std::filesystem::path(HL_SOURCE_ASSETS) / "Data";
    std::filesystem::create_directories(dir.path() / "Data");
    // The tables are copied unchanged, so every problem found comes from the edits to the document
    // below.
    for (const char* table : {"ModelData.csv", "WeaponData.csv", "LevelData.csv", "AchievementData.csv"})
        std::filesystem::copy_file(shipped / table, dir.path() / "Data" / table);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::ifstream(shipped / "PlayerData.json"));
    doc["Item"].erase("Magnet");
    doc["Item"]["Coin"] = -5;
    doc["Item"]["Gold"] = 3;
    doc["SelectedModel"] = 201;     // a hero the player does not own
    doc["ModelState"] = "101|999";  // and one that does not exist
    // A valid value that adds no line of its own. The fault under test is the next one, where a
    // single unreadable part makes the whole list count as no list of ids.
    doc["WeaponState"] = "101";
    doc["EquipWeapon"] = "101|x";
    doc["SelectedLevel"] = 31;
    doc["GameMode"] = "Story";
    doc["UIGuide"]["FlyGuide"] = true;
    doc["UIGuide"]["LevelInfoGuide"] = 1;
    doc["Achievement"]["Ids"] = "1|4|7|999";
    // The stream is a temporary, closed at the end of this statement, so the document is complete
    // on disk before Validate reads it.
    std::ofstream(dir.path() / "Data" / "PlayerData.json", std::ios::binary) << doc.dump(2);
    test::ScopedAssetsRoot root(dir.path());

    Log::Capture log;
    std::vector<std::string> problems;
    DefaultSaveValidator::Validate(problems);
    const char* expected[] = {
        "Data/PlayerData key \"Item/Magnet\": missing",
        "Data/PlayerData key \"Item/Coin\": -5 is not a whole count not below 0",
        "Data/PlayerData key \"Item/Gold\": not an item the game counts",
        "Data/PlayerData key \"SelectedModel\": 201 is not among the ids of \"ModelState\"",
        "Data/PlayerData key \"ModelState\": 999 is not a row of Data/ModelData",
        "Data/PlayerData key \"EquipWeapon\": \"101|x\" is not a list of ids",
        "Data/PlayerData key \"SelectedLevel\": 31 is not a row of Data/LevelData",
        "Data/PlayerData key \"GameMode\": \"Story\" is not \"Level\" or \"WuJin\"",
        "Data/PlayerData key \"UIGuide/FlyGuide\": not a tutorial step of the game",
        "Data/PlayerData key \"UIGuide/LevelInfoGuide\": 1 is not true or false",
        "Data/PlayerData key \"Achievement/Ids\": 999 is not a row of Data/AchievementData",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // The loop finds only missing lines; comparing the sizes also catches a problem reported twice
    // or one nobody expected.
    EXPECT_EQ(problems.size(), std::size(expected)) << Join(problems);
}

// Without a document the validator stops at one line instead of calling each key missing.
TEST(DefaultSaveValidatorTest, AMissingDocumentIsOneProblem) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    Log::Capture log;
    std::vector<std::string> problems;
    DefaultSaveValidator::Validate(problems);
    ASSERT_EQ(problems.size(), 1u) << Join(problems);
    EXPECT_TRUE(Mentions(problems, "Data/PlayerData: missing or empty")) << Join(problems);
}

}  // namespace
}  // namespace hl
