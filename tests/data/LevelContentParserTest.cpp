/*
 * Feeds hand-written content strings to LevelContentParser and checks three results together: what
 * comes back, the ok flag, and the problem texts, which must also reach the error log. Good input
 * must leave ok true and the log free of errors, while a broken piece costs itself and leaves its
 * neighbours in place. The item tables and templates come from the fixture folder and are held in
 * shared state, which is cleared around each test. The last test is a table of cases that runs
 * every parser entry point over values the grammar accepts but the game cannot use.
 */
#include "data/LevelContentParser.h"

#include "data/PropItemData.h"
#include "data/ScopedAssetsRoot.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

// Enemy 1 is "Zombie_A", enemy 2 "Zombie_Missing", there is no enemy 3; prop 1 is "Coin_A", prop 2 has no
// template, prop 3 is "Knife_A", there is no prop 9.
class LevelContentParserTest : public ::testing::Test {
  protected:
    // Templates and the two item tables are reached through static calls and outlive a test.
    // Clearing them here keeps out whatever ran earlier in the same process, and TearDown does the
    // same for whatever runs next.
    void SetUp() override {
        Templates::Clear();
        ZombieItemData::ResetInstance();
        PropItemData::ResetInstance();
    }
    void TearDown() override {
        Templates::Clear();
        ZombieItemData::ResetInstance();
        PropItemData::ResetInstance();
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the fixture
    // folder is the assets root for the whole test.
    test::ScopedAssetsRoot root{std::filesystem::path(HL_TEST_FIXTURES) / "data" / "level"};
    // Only a label: the parser puts it in front of a problem so that the table cell can be found.
    // The content itself comes from the strings in the tests, not from that row.
    const std::string source = "Data/ZombieGroupData row 9, column Content";
};

// EXPECT_FLOAT_EQ allows a few units in the last place, which absorbs float rounding but not a
// real difference. A failed axis does not stop the other axes from being checked.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Compares component by component, so a quaternion and its negation count as different although
// they turn an object the same way.
void ExpectNear(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
}

// The glm constructor takes w first, while the content strings write x*y*z*w. The identity is
// therefore 1, 0, 0, 0 here but "0*0*0*1" in an entry.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

TEST_F(LevelContentParserTest, EnemyEntryOptionalFieldsTakeTheirDefaults) {
    struct Case {
        const char* entry;
        glm::vec3 position;
        PositionType anchor;
        glm::quat rotation;
        glm::vec3 scale;
        // Optional, because an entry without the field and an entry with an empty field are
        // different results: no value against an empty string.
        std::optional<std::string> otherInfo;
    };
    // A closing "^" opens one more, empty field. "1^^1*2*3^CameraPosition^" thus has five fields,
    // the last being an empty rotation, and the third case has seven, which is why it expects an
    // empty string where the first two expect no value.
    const Case cases[] = {
        // Five fields: unit scale and no other info.
        {"1^^1*2*3^CameraPosition^", {1, 2, 3}, PositionType::CameraPosition, kIdentity, {1, 1, 1}, {}},
        // Six fields with an empty scale: still unit scale and no other info.
        {"1^^0*0*0^RoadPosition^0.0*0.0*0.0*1.0^",
         {0, 0, 0},
         PositionType::RoadPosition,
         kIdentity,
         {1, 1, 1},
         {}},
        {"1^^0*0*0^PlayerPosition^^1.0*1.0*1.0^",
         {0, 0, 0},
         PositionType::PlayerPosition,
         kIdentity,
         {1, 1, 1},
         std::string()},
        // The four numbers are the quaternion itself (x, y, z, w); field 1 is never read.
        {"1^anything^-4.5*0*2^PlayerPosition^0*0.6*0*0.8^2*0.5*1^5&1&2",
         {-4.5f, 0, 2},
         PositionType::PlayerPosition,
         glm::quat(0.8f, 0.0f, 0.6f, 0.0f),
         {2, 0.5f, 1},
         std::string("5&1&2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new capture for each case, so that HasErrors speaks for this entry alone.
        Log::Capture log;
        bool ok = true;
        auto list = LevelContentParser::ZombieList(c.entry, source, &ok);
        // Must be an ASSERT, since list[0] is read below.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(log.HasErrors());
        const ZombieItemStru& e = list[0];
        EXPECT_EQ(e.itemId, "1");
        // The name is looked up by id in the enemy table. The last case proves it is not taken
        // from the entry, as its field 1 says "anything".
        EXPECT_EQ(e.prefabName, "Zombie_A");
        ExpectNear(e.position, c.position);
        EXPECT_EQ(e.positionType, c.anchor);
        ExpectNear(e.rotation, c.rotation);
        ExpectNear(e.scale, c.scale);
        EXPECT_EQ(e.otherInfo, c.otherInfo);
    }
}

TEST_F(LevelContentParserTest, BrokenEnemyEntryIsReportedAndSkippedWhileItsNeighboursStay) {
    // Each string has a single fault, because the loop below demands exactly one problem per
    // entry.
    const char* broken[] = {
        "",                                 // empty piece
        "1^^0*0*0^PlayerPosition",          // four fields
        "3^^0*0*0^PlayerPosition^",         // no such enemy
        "x^^0*0*0^PlayerPosition^",         // id not a number
        "1^^0*0^PlayerPosition^",           // two numbers for a position
        "1^^0*a*0^PlayerPosition^",         // text where a number belongs
        "1^^0*0*0^playerPosition^",         // anchor names are exact
        "1^^0*0*0^PlayerPosition^0*0*0^",   // three numbers for a rotation
        "1^^0*0*0^PlayerPosition^^1*1^",    // two numbers for a scale
        "1^^0*0*0^PlayerPosition^0**0*1^",  // empty number
    };
    for (const char* entry : broken) {
        SCOPED_TRACE(entry);
        // Puts the broken entry between two good ones, joined by "#". For the empty piece this
        // gives "##" in the middle, which must count as a broken entry and not be passed over in
        // silence.
        const std::string content =
            std::string("1^^0*0*0^PlayerPosition^#") + entry + "#2^^5*0*0^RoadPosition^";
        Log::Capture log;
        // Starts as true so that the false expected below can only have been written by the
        // parser.
        bool ok = true;
        std::vector<std::string> problems;
        auto list = LevelContentParser::ZombieList(content, source, &ok, &problems);
        EXPECT_FALSE(ok);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].prefabName, "Zombie_A");
        // The parser keeps this enemy without a word even though the fixture has no such template;
        // LevelContentValidatorTest expects that fault from the table validation instead.
        EXPECT_EQ(list[1].prefabName, "Zombie_Missing");
        ASSERT_EQ(problems.size(), 1u);
        // The message quotes the entry exactly as written, right after the source label, so a
        // designer can search the table for it.
        EXPECT_NE(problems[0].find(source + ": entry \"" + entry + "\""), std::string::npos) << problems[0];
        EXPECT_TRUE(log.Contains(Log::Level::Error, problems[0]));
    }
}

// "|" separates waves, the first part up to ":" is the wait in seconds, and "#" separates the
// enemies of one wave. The second wave here waits 2.5 and holds two enemies.
TEST_F(LevelContentParserTest, WavesKeepTheirTimesAndOrder) {
    Log::Capture log;
    bool ok = true;
    auto waves = LevelContentParser::ZombieGroup(
        "0:1^^0*0*0^PlayerPosition^|2.5:1^^1*0*0^RoadPosition^#2^^2*0*0^CameraPosition^", source, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_FLOAT_EQ(waves[0].waitTime, 0.0f);
    EXPECT_EQ(waves[0].zombieDataList.size(), 1u);
    EXPECT_FLOAT_EQ(waves[1].waitTime, 2.5f);
    ASSERT_EQ(waves[1].zombieDataList.size(), 2u);
    EXPECT_EQ(waves[1].zombieDataList[1].positionType, PositionType::CameraPosition);
    EXPECT_FALSE(log.HasErrors());
}

TEST_F(LevelContentParserTest, BrokenWavesAreSkippedButAWaveWithABrokenEnemyKeepsItsPlace) {
    const std::string enemy = "1^^0*0*0^PlayerPosition^";
    // Expands to seven pieces between the "|" signs: a good wave at 1, an empty one, a wait of
    // "x", an empty wait, one without ":", a wave at 3 with a good enemy and the unknown enemy 3,
    // and a wave at 4 with an empty list.
    const std::string content = "1:" + enemy + "||x:" + enemy + "|:" + enemy + "|" + enemy + "|3:" + enemy +
                                "#3^^0*0*0^PlayerPosition^|4:";
    Log::Capture log;
    bool ok = true;
    std::vector<std::string> problems;
    auto waves = LevelContentParser::ZombieGroup(content, source, &ok, &problems);
    EXPECT_FALSE(ok);
    // The empty wave, the two bad wait times and the wave without ":" are gone; the wave at 3 s keeps its
    // good enemy, the one at 4 s keeps its time with nothing in it.
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_FLOAT_EQ(waves[0].waitTime, 1.0f);
    EXPECT_FLOAT_EQ(waves[1].waitTime, 3.0f);
    EXPECT_EQ(waves[1].zombieDataList.size(), 1u);
    EXPECT_FLOAT_EQ(waves[2].waitTime, 4.0f);
    EXPECT_TRUE(waves[2].zombieDataList.empty());
    // Four problems for the dropped waves, one for enemy 3 and one for the empty enemy piece after
    // "4:".
    EXPECT_EQ(problems.size(), 6u);
}

TEST_F(LevelContentParserTest, SectionEntriesKeepTheirOrderAndKindsAsWritten) {
    Log::Capture log;
    bool ok = true;
    // The section decides what a misspelt kind means; the grammar only carries it.
    auto entries = LevelContentParser::Section("RoadGroup:1|ZombeGroup:2|PropGroup :3", "s", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].prefabName, "RoadGroup");
    EXPECT_EQ(entries[0].itemId, 1);
    EXPECT_EQ(entries[1].prefabName, "ZombeGroup");
    // The blank before ":" survives: kinds are not trimmed, so this one differs from "PropGroup".
    EXPECT_EQ(entries[2].prefabName, "PropGroup ");
    EXPECT_EQ(entries[2].itemId, 3);
}

TEST_F(LevelContentParserTest, BrokenSectionEntriesAreSkipped) {
    Log::Capture log;
    bool ok = true;
    std::vector<std::string> problems;
    // Six pieces, of which the first is good. The others fail for an empty piece, an id that is
    // not a number, a second ":", an empty kind and a missing ":".
    auto entries = LevelContentParser::Section("RoadGroup:1||PropGroup:x|RoadGroup:1:2|:4|ZombieGroup", "s",
                                               &ok, &problems);
    EXPECT_FALSE(ok);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].prefabName, "RoadGroup");
    EXPECT_EQ(problems.size(), 5u);
    // Empty content yields no entries. The call also shows that the ok and problems arguments may
    // be left out.
    EXPECT_TRUE(LevelContentParser::Section("", "s").empty());
}

TEST_F(LevelContentParserTest, RoadGroupContent) {
    auto road = LevelContentParser::Road("RoadGroup_A:20.5", "r");
    ASSERT_TRUE(road.has_value());
    EXPECT_EQ(road->prefabName, "RoadGroup_A");
    EXPECT_FLOAT_EQ(road->roadLength, 20.5f);

    for (const char* bad : {"", "RoadGroup_A", ":20", "RoadGroup_A:", "RoadGroup_A:long", "A:1:2"}) {
        SCOPED_TRACE(bad);
        Log::Capture log;
        bool ok = true;
        // A road is a single entry, so there is no neighbour to keep: a fault anywhere gives an
        // empty optional.
        EXPECT_FALSE(LevelContentParser::Road(bad, "Data/RoadGroupData row 4, column Content", &ok));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/RoadGroupData row 4, column Content: entry"));
    }
}

// Without the anchor the later fields move down by one: rotation is field 3, scale field 4 and
// other info field 5, against 4, 5 and 6 for an enemy.
TEST_F(LevelContentParserTest, PropEntriesHaveNoAnchorField) {
    Log::Capture log;
    bool ok = true;
    auto props =
        LevelContentParser::PropList("1^^1*0*0^|1^^2*0*0^^2*1*1|1^^3*0*0^0*0*0*1^^7&0.5&1.5", "p", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(props[0].prefabName, "Coin_A");
    ExpectNear(props[0].position, {1, 0, 0});
    ExpectNear(props[0].scale, {1, 1, 1});
    EXPECT_FALSE(props[0].otherInfo.has_value());
    ExpectNear(props[1].scale, {2, 1, 1});
    EXPECT_FALSE(props[1].otherInfo.has_value());
    ExpectNear(props[2].rotation, kIdentity);
    ExpectNear(props[2].scale, {1, 1, 1});
    // The coin's other info is handed on as raw text; splitting it is not the job of the list.
    EXPECT_EQ(props[2].otherInfo, "7&0.5&1.5");
}

TEST_F(LevelContentParserTest, BrokenPropEntriesAreSkipped) {
    Log::Capture log;
    bool ok = true;
    std::vector<std::string> problems;
    // Three fields; prop 2 without a template; no prop 9; an empty piece; a bad rotation.
    auto props = LevelContentParser::PropList("1^^0*0*0|2^^0*0*0^|9^^0*0*0^||1^^0*0*0^x|1^^4*0*0^", "p", &ok,
                                              &problems);
    EXPECT_FALSE(ok);
    ASSERT_EQ(props.size(), 1u);
    // The broken entries with a readable position all sit at 0, so the 4 proves that the survivor
    // is the last entry.
    ExpectNear(props[0].position, {4, 0, 0});
    EXPECT_EQ(problems.size(), 5u);
}

// The checks beyond the grammar, one case per line: what is reported (nullptr: nothing) and how many
// entries (waves for a group, 0 or 1 for a road) are kept.
TEST_F(LevelContentParserTest, ChecksBeyondTheGrammar) {
    enum class Kind { Enemies, Waves, Props, Section, Road };
    struct Case {
        // Selects which parser function the switch below calls with the content.
        Kind kind;
        const char* content;
        // A fragment of the message, not the whole text. It is independent of kept, since some
        // reported entries are kept after a correction.
        const char* problem;
        size_t kept;
    };
    // Fields count from 0. "1^^0*0*0^^^^x^y" splits into eight, fields 0 to 7, and other info is
    // field 5, so two are left over. Surplus fields, a negative wait and a broken knife timing are
    // reported but keep the entry; a zero rotation, a bad scale, a negative id and a bad road
    // length drop it.
    const Case cases[] = {
        {Kind::Enemies, "1^^0*0*0^PlayerPosition^0*0*0*0^", "field 4: \"0*0*0*0\" is a zero rotation", 0},
        {Kind::Enemies, "1^^0*0*0^PlayerPosition^0*0*0*2^", nullptr, 1},  // normalised
        {Kind::Enemies, "1^^0*0*0^PlayerPosition^^0*1*1", "field 5: \"0*1*1\" is not a scale above 0", 0},
        {Kind::Enemies, "1^^0*0*0^PlayerPosition^^1*-1*1", "is not a scale above 0 on every axis", 0},
        {Kind::Enemies, "1^^0*0*0^PlayerPosition^^1*1*1^5&1&1^more", "1 field after the last", 1},
        {Kind::Waves, "-1:1^^0*0*0^PlayerPosition^", "the wait -1 is below 0; taken as 0", 1},
        {Kind::Waves, "0:1^^0*0*0^PlayerPosition^", nullptr, 1},
        {Kind::Props, "1^^0*0*0^0*0*0*0", "field 3: \"0*0*0*0\" is a zero rotation", 0},
        {Kind::Props, "1^^0*0*0^^-2*1*1", "field 4: \"-2*1*1\" is not a scale above 0", 0},
        {Kind::Props, "1^^0*0*0^^^^x^y", "2 fields after the last (other info, field 5) not read", 1},
        // A knife reads its timing from the other info; a coin ignores whatever is written there.
        {Kind::Props, "3^^0*0*0^^^7&1.5&0.5", nullptr, 1},
        {Kind::Props, "3^^0*0*0^^^7&1.5", nullptr, 1},  // too few parts: nothing is read
        {Kind::Props, "3^^0*0*0^^^x&1&2", "field 5: other info \"x&1&2\" is not <id>&<delay>&<rise time>", 1},
        {Kind::Props, "3^^0*0*0^^^7&1&-2", "field 5: other info \"7&1&-2\" has a time below 0", 1},
        {Kind::Props, "1^^0*0*0^^^x&1&2", nullptr, 1},
        {Kind::Section, "RoadGroup:-1", "entry \"RoadGroup:-1\": the id -1 is below 0", 0},
        {Kind::Section, "RoadGroup:0", nullptr, 1},
        {Kind::Road, "RoadGroup_A:0", "the length 0 is not above 0", 0},
        {Kind::Road, "RoadGroup_A:-3", "the length -3 is not above 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Log::Capture log;
        bool ok = true;
        std::vector<std::string> problems;
        size_t kept = 0;
        switch (c.kind) {
            case Kind::Enemies: kept = LevelContentParser::ZombieList(c.content, source, &ok, &problems).size(); break;
            case Kind::Waves: kept = LevelContentParser::ZombieGroup(c.content, source, &ok, &problems).size(); break;
            case Kind::Props: kept = LevelContentParser::PropList(c.content, source, &ok, &problems).size(); break;
            case Kind::Section: kept = LevelContentParser::Section(c.content, source, &ok, &problems).size(); break;
            // A road is optional rather than a list, so it is turned into 1 or 0 to share the
            // comparison below.
            case Kind::Road: kept = LevelContentParser::Road(c.content, source, &ok, &problems) ? 1 : 0; break;
        }
        EXPECT_EQ(kept, c.kept);
        // The flag falls whenever something is reported, even if the entry was kept, so a caller
        // cannot read false as "nothing usable".
        EXPECT_EQ(ok, c.problem == nullptr);
        if (c.problem) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(source + ": entry"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
            EXPECT_TRUE(log.Contains(Log::Level::Error, problems[0]));
        } else {
            EXPECT_TRUE(problems.empty());
            EXPECT_FALSE(log.HasErrors());
        }
    }

    // What is kept is sound: a rotation brought to unit length, a wave that goes out at once.
    auto turned = LevelContentParser::ZombieList("1^^0*0*0^PlayerPosition^0*3*0*4^", source);
    ASSERT_EQ(turned.size(), 1u);
    ExpectNear(turned[0].rotation, glm::quat(0.8f, 0.0f, 0.6f, 0.0f));
    auto doubled = LevelContentParser::PropList("1^^0*0*0^0*0*0*2", source);
    ASSERT_EQ(doubled.size(), 1u);
    ExpectNear(doubled[0].rotation, kIdentity);
    // A knife's broken timing is left out, so the knife keeps its template's; a good one is kept.
    Log::Capture knifeLog;
    auto knives = LevelContentParser::PropList("3^^0*0*0^^^x&1&2|3^^1*0*0^^^7&1.5&0.5", source);
    ASSERT_EQ(knives.size(), 2u);
    // The broken text is removed and not passed on, so whoever reads the knife later sees no value
    // and need not check it again.
    EXPECT_FALSE(knives[0].otherInfo.has_value());
    EXPECT_EQ(knives[1].otherInfo, std::optional<std::string>("7&1.5&0.5"));
    // The wait of -1 becomes 0 and the enemies stay, so a bad time does not empty the level of a
    // wave.
    auto early = LevelContentParser::ZombieGroup("-1:1^^0*0*0^PlayerPosition^", source);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_FLOAT_EQ(early[0].waitTime, 0.0f);
    EXPECT_EQ(early[0].zombieDataList.size(), 1u);
}

}  // namespace
}  // namespace hl
