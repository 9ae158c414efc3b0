// The mission and combo label tables: kinds by name and the content check across the level table.
#include "data/MissionData.h"

#include "data/ScopedAssetsRoot.h"
#include "data/TableValidator.h"
#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

// The table is filled from text, so no assets root is needed. Rows 1 to 6 hold the valid kinds and
// row 7 a kind in the wrong case; the text still loads, and the bad kind shows when it is asked
// for.
TEST(MissionDataTest, KindsReadByTheirExactNames) {
    MissionData::ResetInstance();
    ASSERT_TRUE(MissionData::Instance().InitDataFromText(
        "ID,MissionType,GameDesc,Desc,Icon\r\n"
        "1,KillCount,a,a N,i\r\n2,Distance,b,b N,i\r\n3,KillBossCount,c,c N,i\r\n"
        "4,Score,d,d N,i\r\n5,WinHp,e,e N%,i\r\n6,CollectBadge,f,f N,i\r\n7,killcount,g,g,i\r\n",
        "Data/MissionData"));
    const MissionData& table = MissionData::Instance();
    for (int id = 1; id <= 6; ++id) {
        auto kind = table.GetMissionType(id);
        ASSERT_TRUE(kind.has_value()) << id;
        // The rows follow the order of the enum, whose values start at 0: row 1 must give 0 and
        // row 6 must give 5. Reordering the enum breaks this line.
        EXPECT_EQ(static_cast<int>(*kind), id - 1);
        // Closes the circle: the kind's name must be the very text it was read from.
        EXPECT_STREQ(MissionTypeName(*kind), table.GetProperty("MissionType", id).c_str());
    }
    // Starts after the good lookups, so the error found below comes from the failed ones.
    Log::Capture log;
    EXPECT_FALSE(table.GetMissionType(7).has_value());
    EXPECT_FALSE(table.GetMissionType(99).has_value());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/MissionData row 7, column MissionType"));
    EXPECT_EQ(table.GetGameDesc(5), "e");
    // The "N" is still there: the getter returns the text as written and does not fill in a
    // target.
    EXPECT_EQ(table.GetDesc(5), "e N%");
    EXPECT_EQ(table.GetIcon(5), "i");
    MissionData::ResetInstance();
}

TEST(MissionDataTest, ContentCheckNamesBrokenMissionsAndComboRows) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    // An output file stream does not create folders, so this has to come before the first write.
    std::filesystem::create_directories(dir.path() / "Data");
    // Binary mode keeps each "\r\n" as written; in text mode Windows would turn it into "\r\r\n".
    auto write = [&dir](const char* name, const char* text) {
        std::ofstream(dir.path() / "Data" / name, std::ios::binary) << text;
    };
    // The ids jump from 4 to 6, so the fifth row is reported as row 6 with 5 expected: messages
    // name a row by its id, not by its place in the file.
    write("HitData.csv", "ID,Count,UseSpriteName\r\n1,3,a\r\n2,0,a\r\n3,x,a\r\n4,-5,a\r\n6,8,gone\r\n");
    std::filesystem::create_directories(dir.path() / "Sprites");
    // Makes the icon "a" exist, so that "gone" is the one sprite name without a file.
    std::ofstream(dir.path() / "Sprites" / "a.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    write("MissionData.csv",
          "ID,MissionType,GameDesc,Desc,Icon\r\n1,KillCount,a,a N,a\r\n2,WinHp,b,b N%,a\r\n3,Points,c,c N,a\r\n"
          "4,Score,d,d,a\r\n");
    // Missions and targets pair up by position: level 1 asks for 30 in mission 1, 0.5 in mission 2
    // and 60 in mission 1 again. Level 3 breaks two rules at once and must raise both lines.
    write("LevelData.csv",
          "ID,MissionIdList,MissionNumList,DropItemRewardIdList,LevelAward1Star,LevelAward2Star,LevelAward3Star\r\n"
          "1,1|2|1,30|0.5|60,,,,\r\n"     // fine
          "2,1|9|2,30|5|0.5,,,,\r\n"      // 9 is no mission
          "3,1|2,30|0.5|7,,,,\r\n"        // two missions, three targets
          "4,2|1|1,0.5|30|60,,,,\r\n");   // a health mission first
    Log::Capture capture;
    std::vector<std::string> problems;
    EXPECT_FALSE(ValidateTables(problems));
    for (const char* expected : {
             "Data/HitData row 2, column Count",
             "Data/HitData row 3, column Count",
             "Data/HitData row 4, column Count",
             "Data/HitData row 6: rows must be numbered 1, 2, ... in order (expected 5)",
             "Data/HitData row 6, column UseSpriteName: no sprite \"gone\"",
             "Data/MissionData row 3, column MissionType",
             "Data/MissionData row 4, column Desc: no \"N\" where the target goes",
             "Data/LevelData row 2, column MissionIdList: mission 9 is not a row of Data/MissionData",
             "Data/LevelData row 3, column MissionNumList: 3 targets for 2 missions",
             "Data/LevelData row 3, column MissionIdList: 2 missions; a level needs 3",
             "Data/LevelData row 4, column MissionIdList: the first mission 2 is a WinHp mission",
         }) {
        EXPECT_TRUE(Mentions(problems, expected)) << expected << "\n" << Join(problems);
    }
    // Level 1 lists mission 1 twice and leaves its rewards empty, and neither may be reported.
    for (const char* fine : {"Data/HitData row 1,", "Data/LevelData row 1,", "Data/MissionData row 1,", "Data/MissionData row 2,"})
        EXPECT_FALSE(Mentions(problems, fine)) << fine << "\n" << Join(problems);
}

}  // namespace
}  // namespace hl
