// The achievement table: typed reads and the content check of its 13 chains of three levels.
#include "data/AchievementData.h"

#include "data/ScopedAssetsRoot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

// A sound row of chain k, level l: type k + 1, goals 10, 20, 30, coins and jewels.
std::string Row(int id, const std::string& type, const std::string& cumulative, const std::string& level,
                const std::string& target, const std::string& rewardIds = "1|2",
                const std::string& rewardCounts = "100|1", const std::string& icon = "icon") {
    // The icon is the last argument but the third cell. Row(4, "2", "True", "1", "10") gives
    // "4,t,icon,d,2,True,1,10,1|2,100|1" and a CR LF.
    return std::to_string(id) + ",t,"+ icon + ",d," + type + "," + cumulative + "," + level + "," + target + "," +
           rewardIds + "," + rewardCounts + "\r\n";
}

// Builds the header and rows 1 to 39, taking a row from the map where there is one and a sound row
// otherwise. The replacement text goes in as it stands, so it must bring its own line end, and an
// empty string leaves the row out.
std::string Table(const std::map<int, std::string>& replaced) {
    std::string text = "ID,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount\r\n";
    for (int id = 1; id <= 39; ++id) {
        if (auto it = replaced.find(id); it != replaced.end()) {
            text += it->second;
            continue;
        }
        // Three ids in a row form one chain. Id 12 gives k = 11 / 3 = 3 and l = 11 % 3 + 1 = 3, so
        // it is type 4, level 3, with a target of 30.
        const int k = (id - 1) / 3, l = (id - 1) % 3 + 1;
        text += Row(id, std::to_string(k + 1), "True", std::to_string(l), std::to_string(l * 10));
    }
    // Id 40 lies past the last chain, so it is written only when a test asks for it.
    if (auto it = replaced.find(40); it != replaced.end()) text += it->second;
    return text;
}

class AchievementDataTest : public ::testing::Test {
  protected:
    // Lays down what a sound row refers to: one sprite named "icon" and the reward rows. Rewards 1
    // and 2 match the default "1|2" of Row; reward 3 is a Weapon and serves the case of a reward
    // that is not an item.
    void SetUp() override {
        std::filesystem::create_directories(dir_.path() / "Data");
        std::filesystem::create_directories(dir_.path() / "Sprites");
        std::ofstream(dir_.path() / "Sprites" / "icon.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        Write("RewardData.csv", "ID,Name,ItemType,IconName\r\n1,c,Coin,icon\r\n2,j,Jewel,icon\r\n3,w,Weapon,icon\r\n");
    }
    void Write(const char* name, const std::string& text) {
        // Binary mode keeps the CR LF of the text unchanged on each platform. The stream is a
        // temporary, so the file is closed before the next statement reads it.
        std::ofstream(dir_.path() / "Data" / name, std::ios::binary) << text;
    }
    // The file has to be written before the table object is made, since the constructor loads it.
    // The object is local, so one call leaves no rows behind for the next.
    std::vector<std::string> Check(const std::string& table) {
        Write("AchievementData.csv", table);
        AchievementData data;
        EXPECT_TRUE(data.IsLoaded()) << data.GetLoadError();
        std::vector<std::string> problems;
        data.Validate(problems);
        return problems;
    }
    // Declared before root_, which is built from its path; members are destroyed in reverse order,
    // so root_ goes while the folder is still there.
    test::TempDir dir_;
    test::ScopedAssetsRoot root_{dir_.path()};
};

TEST_F(AchievementDataTest, ReadsItsColumns) {
    // The whole second chain is replaced, not just row 4, because a chain whose rows differ in
    // IsCumulative is itself a problem. The targets 7, 20, 30 still rise, so the content check at
    // the end finds nothing.
    Write("AchievementData.csv", Table({{4, Row(4, "2", "False", "1", "7", "1|2", "250|4")},
                                        {5, Row(5, "2", "False", "2", "20")},
                                        {6, Row(6, "2", "False", "3", "30")}}));
    AchievementData data;
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_EQ(data.GetCheckType(4), 2);
    EXPECT_FALSE(data.GetIsCumulative(4));
    EXPECT_TRUE(data.GetIsCumulative(1));
    EXPECT_EQ(data.GetLevel(6), 3);
    EXPECT_EQ(data.GetTargetNum(4), 7);
    EXPECT_EQ(data.GetRewardIdArr(4), (std::vector<int>{1, 2}));
    EXPECT_EQ(data.GetRewardCountArr(4), (std::vector<int>{250, 4}));
    EXPECT_TRUE(data.HasAchievement(39));
    EXPECT_FALSE(data.HasAchievement(40));
    std::vector<std::string> problems;
    data.Validate(problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(AchievementDataTest, TheContentCheckNamesEveryBrokenRow) {
    struct Case {
        int id;
        std::string row;
        const char* problem;
    };
    // The broken rows share one table, so the check has to carry on after its first find. Row 15
    // fails because its 15 comes after the 20 of row 14, and row 23 because "2|1" puts the jewels
    // where the coins are shown.
    const Case cases[] = {
        {2, Row(2, "14", "True", "2", "20"), "row 2, column CheckType"},
        {5, Row(5, "2", "True", "3", "20"), "row 5, column Level: 3 where the chain needs 2"},
        {8, Row(8, "4", "True", "2", "20"), "row 8, column CheckType: 4 breaks the chain of type 3"},
        {12, "", "row 12: missing"},
        {15, Row(15, "5", "True", "3", "15"), "row 15, column TargetNum: 15 does not rise"},
        {20, Row(20, "7", "True", "2", "20", "1|99"), "row 20, column RewardId: 99 is not a row of Data/RewardData"},
        {23, Row(23, "8", "True", "2", "20", "2|1"), "row 23, column RewardId: entry 0 is shown as the coins but pays Jewel"},
        {26, Row(26, "9", "True", "2", "20", "1|2", "100"), "row 26, column RewardCount: 1 amounts for 2 rewards"},
        {29, Row(29, "10", "False", "2", "20"), "row 29, column IsCumulative"},
        {31, Row(31, "11", "True", "1", "10", "1|2", "100|1", "gone"), "row 31, column IconName: no sprite \"gone\""},
        {33, Row(33, "11", "True", "3", "30", "1|3", "100|1"), "row 33, column RewardId: reward 3 is not an item"},
        {36, Row(36, "12", "True", "3", "30", "1|2", "100|0"), "row 36, column RewardCount"},
        {40, Row(40, "1", "True", "1", "10"), "row 40: achievement ids run from 1 to 39"},
    };
    // Keyed by id, so a second case with the same id would silently replace the first.
    std::map<int, std::string> replaced;
    for (const Case& c : cases)
        replaced[c.id] = c.row;
    const std::vector<std::string> problems = Check(Table(replaced));
    for (const Case& c : cases)
        EXPECT_TRUE(Mentions(problems, c.problem)) << c.problem << "\n" << Join(problems);
    // A second chain of one counter is named too.
    const std::vector<std::string> twice = Check(Table({{4, Row(4, "1", "True", "1", "10")},
                                                        {5, Row(5, "1", "True", "2", "20")},
                                                        {6, Row(6, "1", "True", "3", "30")}}));
    // The three rows agree with each other and differ from a sound chain only in repeating type 1,
    // so the problem is reported at the row that opens the chain.
    EXPECT_TRUE(Mentions(twice, "row 4, column CheckType: type 1 already has a chain")) << Join(twice);
}

}  // namespace
}  // namespace hl
