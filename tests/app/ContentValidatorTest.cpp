/*
 * Runs the content validator over the shipped assets, over a copy with known faults and over
 * folders that lack templates. Each test points the assets root at its folder and then calls Run,
 * which returns the problems as text together with counts of the templates built and of those with
 * faults. Templates and some tables are cached for the whole process, so the fixture clears them
 * before and after each test. The broken copy is made by small text edits, and the reports are
 * compared with a fixed list, so both a missed fault and a false alarm fail.
 */
#include "app/ContentValidator.h"

#include "app/ComponentTypes.h"
#include "data/PropItemData.h"
#include "data/ScopedAssetsRoot.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

class ContentValidatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Forget();
        RegisterComponentTypes();
    }
    void TearDown() override { Forget(); }
    // Without this a test could be answered from templates or item tables loaded under another
    // test's assets root.
    static void Forget() {
        Templates::Clear();
        ZombieItemData::ResetInstance();
        PropItemData::ResetInstance();
    }

    // Members are built before SetUp and destroyed after TearDown, so the engine exists during
    // both calls to Forget.
    Engine engine;
    Log::Capture log;
};

TEST_F(ContentValidatorTest, TheShippedContentHasNoProblems) {
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
    const ContentValidator::Report report = ContentValidator::Run();
    // Guards the zeros below: a run that found no templates would have no template faults either.
    EXPECT_GT(report.templatesBuilt, 100);
    EXPECT_EQ(report.templateProblems, 0);
    EXPECT_EQ(report.Total(), 0) << Join(report.problems);
}

// Replaces the first `from` in one file of the copied assets; the test fails when the text is not there.
void BreakAsset(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    // The inner block closes the input file before the same path is opened again for writing.
    // Binary mode on both sides leaves every other byte, line ends included, as it was.
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t at = text.find(from);
    // This ASSERT leaves only the helper. The calling test is marked as failed but carries on with
    // its next edit.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The shipped assets with one fault of each kind; each is reported where it is, and only those.
TEST_F(ContentValidatorTest, ABrokenCopyOfTheContentIsCaughtFaultByFault) {
    test::TempDir dir;
    std::filesystem::copy(HL_SOURCE_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
    const auto& d = dir.path();
    // Level 1 asks for more kills than it spawns; level 2 opens with a boss mission and has no boss.
    BreakAsset(d / "Data/LevelData.csv", "\n1,1|2|3,85|", "\n1,1|2|3,99999|");
    // The leading \n ties the search to the start of a row: "\n2," cannot match inside row 12 or
    // 102. The first mission of the level changes from 1 to 5 here.
    BreakAsset(d / "Data/LevelData.csv", "\n2,1|8|2,", "\n2,5|8|2,");
    BreakAsset(d / "Data/SectionData.csv", "\n102,ZombieGroup:102|RoadGroup:2|PropGroup:102,",
               "\n102,ZombieGroup:102|RoadGroup:2|PropGroup:102|Bogus:3,");
    // One renamed key causes two problems: level29 is missing and levelXX is unknown. Keys count
    // from 0, so level29 belongs to level 30.
    BreakAsset(d / "Data/LevelItemJsonData.json", "\"level29\"", "\"levelXX\"");
    BreakAsset(d / "Data/BossDescData.csv", "\n5,", "\n5,\t");
    BreakAsset(d / "Data/RewardData.csv", ",magnet_icon", ",magnet_lost");
    // The new name is a template that exists, so the fault is the missing WeaponManage component,
    // not a missing template.
    BreakAsset(d / "Data/WeaponData.csv", "\n101,手枪,雷霆手枪,WeaponSet_1,", "\n101,手枪,雷霆手枪,Prop_Coin,");
    // A string where a number is expected. It shows up in the log and in templateProblems, not in
    // the list of problems.
    BreakAsset(d / "Templates/MenuBackground.json", "\"speed\": 7", "\"speed\": \"fast\"");
    BreakAsset(d / "Templates/CharacterDetail.json", "召唤NameStr加入", "召唤英雄加入");
    BreakAsset(d / "Templates/CharacterDetail.json", "选择NameStr出战", "选择出战");
    test::ScopedAssetsRoot root(d);

    // Runs after all the edits, with the assets root already on the copy, so the validator reads
    // the broken files.
    const ContentValidator::Report report = ContentValidator::Run();
    // The ten edits give nine lines: seven table edits give eight because the renamed key counts
    // twice, the two NameStr edits give one together, and the speed edit gives none here.
    const char* expected[] = {
        "Data/LevelData row 1, column MissionNumList: mission 1 (KillCount 99999): the level spawns only",
        "Data/LevelData row 2, column MissionNumList: mission 5 (KillBossCount 80): no boss spawns in the "
        "level; it "
        "is the level's first mission, so the level cannot be won",
        "Data/SectionData row 102, column Content: entry \"Bogus:3\": \"Bogus\" is not ZombieGroup, "
        "RoadGroup or "
        "PropGroup",
        "key \"level29\" is missing; level 30 has no button on the map",
        "key \"levelXX\" is not one of level0..level29",
        "Data/BossDescData row 5, column Desc: control character U+0009",
        "Data/RewardData row 15, column IconName: no sprite \"magnet_lost\"",
        "Data/WeaponData row 101, column weaponPrefabName: template \"Prop_Coin\" carries no WeaponManage",
        "template ZorvanZhaohuan [ZorvanZhaohuanControllor] field 'descTextStr': no \"NameStr\"",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(report.problems, line)) << line << "\nin:\n" << Join(report.problems);
    EXPECT_TRUE(Mentions(report.problems, "cannot be won")) << Join(report.problems);
    // With the loop above this makes the match exact: each expected line is present and nothing
    // else was reported.
    EXPECT_EQ(report.problems.size(), std::size(expected)) << Join(report.problems);
    // The bad field is the loader's to log, and it counts.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "field 'speed': expected a number"));
    EXPECT_EQ(report.templateProblems, 1);
    // Total adds the template faults to the listed problems: 9 + 1 = 10.
    EXPECT_EQ(report.Total(), static_cast<int>(std::size(expected)) + 1);
}

TEST_F(ContentValidatorTest, ContentWithoutTemplatesOrAScenesTemplateIsAProblem) {
    test::TempDir dir;
    {
        // The block ends the first redirection before the same directory is filled and a second
        // one begins.
        test::ScopedAssetsRoot root(dir.path());
        const ContentValidator::Report report = ContentValidator::Run();
        EXPECT_EQ(report.templatesBuilt, 0);
        EXPECT_TRUE(Mentions(report.problems, "Templates/: no template could be built"))
            << Join(report.problems);
    }
    std::filesystem::copy(HL_SOURCE_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
    // The scene's template is removed from an otherwise complete copy, so templates still build
    // and the fault is the scene left without one. Only the presence of the message is checked,
    // not the number of problems.
    std::filesystem::remove(dir.path() / "Templates" / "IntroScene.json");
    test::ScopedAssetsRoot root(dir.path());
    const ContentValidator::Report report = ContentValidator::Run();
    EXPECT_TRUE(Mentions(report.problems, "Templates/: no template 'IntroScene' for the scene 'intro'"))
        << Join(report.problems);
}

}  // namespace
}  // namespace hl
