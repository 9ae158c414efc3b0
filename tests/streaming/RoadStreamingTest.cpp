/*
 * Checks how a strip of road pieces is laid ahead of the hero and taken up behind him. The manager
 * lays pieces end to end from a level's list of ids, and the trigger checker asks it for more as
 * the hero meets the pieces' triggers. Every test chooses level and mode with SetRun before
 * calling Init, because both decide what Init lays. Some tests hand a collider straight to the
 * checker, while the last one lets a moving physics body set the triggers off. The camera's left
 * bound, shared through the fixture, decides when an old piece is far enough behind to go.
 */
#include "core/CameraFollow.h"
#include "data/EnvironmentItemData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "progress/PlayerData.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/Road.h"
#include "streaming/RoadCheck.h"
#include "streaming/RoadComponents.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl {
namespace {

// A road piece with its markers at startX and endX and the two trigger children.
std::string PieceJson(const std::string& name, float startX, float endX) {
    // std::to_string writes fixed decimals, so -10 becomes -10.000000, which is still a valid JSON
    // number.
    auto num = [](float v) { return std::to_string(v); };
    // The box is 6 tall and centred at 3, so it spans heights 0 to 6 and a hero at height 1 meets
    // it. Its 0.5 along x is wider than the 0.4 step of the long walk, so no frame can jump over
    // it.
    const std::string trigger =
        R"("components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.5, 6, 1], "center": [0, 3, 0] } ])";
    // The name serves as template key and as object name, which is why the expected names begin
    // with it. The two triggers get no position here, so their places 3 units inside the markers
    // come from the code under test.
    return "\"" + name + "\": { \"name\": \"" + name +
           R"(", "components": [ { "type": "Road", "StartPostion": "Start", "EndPostion": "End",
             "EnterCollider": "EnterCollider", "LeaveCollider": "LeaveCollider" } ], "children": [
           { "name": "Start", "position": [)" +
           num(startX) + R"(, 0, 0] }, { "name": "End", "position": [)" + num(endX) +
           R"(, 0, 0] },
           { "name": "EnterCollider", "tag": "RoadStart", )" +
           trigger + R"( },
           { "name": "LeaveCollider", "tag": "RoadEnd", )" +
           trigger + " } ] }";
}

// Piece ids 1 (20 long), 2 (40 long) and 3 (markers off centre: start 5 behind, end 25 ahead).
constexpr const char* kEnvironmentItemData =
    "ID,PrefableName,ItemId,EditName\r\n"
    "1,RoadTest_A,1,a\r\n"
    "2,RoadTest_B,2,b\r\n"
    "3,RoadTest_C,3,c\r\n"
    "4,,4,no template\r\n";
// Content is a list of piece ids separated by bars, laid in order and then repeated. Row 10000
// reverses row 1, so the order of the pieces alone tells which of the two rows was used.
constexpr const char* kZombieRoadData =
    "ID,Content,Type\r\n"
    "1,1|2,two\r\n"
    "2,1|3|2,three\r\n"
    "3,1,one\r\n"
    "4,,empty\r\n"
    "5,1|x|2,broken id\r\n"
    "6,1|4|2,no template\r\n"
    "10000,2|1,endless\r\n";

// Gives each test its own engine, temporary data folder, camera, manager and trigger checker, with
// level 1 selected outside the tutorial. Tests call Init themselves, after any change of level or
// mode.
class RoadStreamingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterPhysicsComponents();
        RegisterRoadComponents();
        // The templates are added only when absent, so it does not matter whether an earlier test
        // in the same process has registered them.
        if (!Templates::Has("RoadTest_A")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/RoadTest.json",
                                               "{" + PieceJson("RoadTest_A", -10, 10) + "," +
                                                   PieceJson("RoadTest_B", -20, 20) + "," +
                                                   PieceJson("RoadTest_C", -5, 25) + "}"));
        }
        // The folder moves to the temporary directory before the preferences are reloaded, and the
        // singletons are dropped before they are refilled, so the tables hold just the rows above.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        ZombieRoadData::ResetInstance();
        EnvironmentItemData::ResetInstance();
        ZombieRoadData::Instance().InitDataFromText(kZombieRoadData, "Data/ZombieRoadData");
        EnvironmentItemData::Instance().InitDataFromText(kEnvironmentItemData, "Data/EnvironmentItemData");
        SetRun(1, false);

        GameObject* cam = GameObject::Create("GameCamera");
        camera_ = cam->AddComponent<CameraFollow>();
        // Piece 0 ends at x = 10 and is recycled only from a left bound of 25, so at -19 nothing
        // goes until a test moves the bound.
        camera_->xMin = -19.0f;
        camera_->xMax = -3.0f;
        manager_ = GameObject::Create("CreateRoadManager")->AddComponent<CreateRoadManager>();
    }
    // Drops the singletons so that this test's rows and player settings do not reach the next
    // test.
    void TearDown() override {
        PlayerData::ResetInstance();
        ZombieRoadData::ResetInstance();
        EnvironmentItemData::ResetInstance();
    }

    // Takes effect at the next Init. The endless flag makes Init ignore the level number in favour
    // of row 10000, and the tutorial flag makes it lay three pieces instead of two.
    void SetRun(int level, bool tutorial, bool endless = false) {
        PlayerData& p = PlayerData::Instance();
        p.SetGameMode(endless ? "WuJin" : "Level");
        p.SetSelectedLevel(level);
        p.SetProperty("IsNewPlayer", tutorial);
    }

    // The live pieces' object names in sequence order.
    std::vector<std::string> PieceNames() const {
        std::vector<std::string> names;
        // Both ends are inclusive: recycleTableIndex is the oldest live piece and tableIndex the
        // newest. An index without a piece is left out, so a gap shows up as a shorter list.
        for (int i = manager_->recycleTableIndex; i <= manager_->tableIndex; ++i) {
            auto it = manager_->roadTable.find(i);
            if (it != manager_->roadTable.end()) names.push_back(it->second->gameObject()->name);
        }
        return names;
    }
    Road* Piece(int index) const {
        // A lookup with find leaves the table as it is, whereas operator[] would insert a null
        // entry and change the size that tests compare.
        auto it = manager_->roadTable.find(index);
        return it == manager_->roadTable.end() ? nullptr : it->second;
    }
    // The hero's trigger meeting one of a piece's triggers.
    void Cross(Road* piece, bool end) {
        // The collider sits on the same object as the marker transform, and that object's tag
        // tells the checker which kind of trigger was met. No physics step is involved.
        Collider* c =
            (end ? piece->LeaveCollider : piece->EnterCollider)->gameObject()->GetComponent<Collider>();
        ASSERT_NE(c, nullptr);
        check_->OnTriggerEnter(c);
    }

    test::TempDir dir_;
    Engine engine_;
    CameraFollow* camera_ = nullptr;
    CreateRoadManager* manager_ = nullptr;
    // Members are initialised in declaration order, so this object is created after engine_ and
    // before SetUp runs.
    RoadCheck* check_ = GameObject::Create("Trigger")->AddComponent<RoadCheck>();
};

TEST_F(RoadStreamingTest, TwoIdsAlternateAndTheTutorialLaysAThirdPiece) {
    struct Case {
        bool tutorial;
        int extra;  // CreateNextRoad calls after Init
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {false, 0, {"RoadTest_A-Id:1-Index:0", "RoadTest_B-Id:2-Index:1"}},
        {true, 0, {"RoadTest_A-Id:1-Index:0", "RoadTest_B-Id:2-Index:1", "RoadTest_A-Id:1-Index:2"}},
        {false,
         3,
         {"RoadTest_A-Id:1-Index:0", "RoadTest_B-Id:2-Index:1", "RoadTest_A-Id:1-Index:2",
          "RoadTest_B-Id:2-Index:3", "RoadTest_A-Id:1-Index:4"}},
    };
    for (const Case& c : cases) {
        SetRun(1, c.tutorial);
        // The cases share one manager, so the pieces of the previous case go back to the pool
        // before Init starts numbering from 0 again.
        PoolManager::Get("RoadPool")->DespawnAll();
        manager_->Init();
        for (int i = 0; i < c.extra; ++i)
            manager_->CreateNextRoad();
        EXPECT_EQ(PieceNames(), c.names) << "tutorial " << c.tutorial << ", extra " << c.extra;
        // roadIndex is the position in the id list of the piece laid last. With two ids, 2 pieces
        // leave it at 1, while 3 or 5 pieces leave it at 0.
        EXPECT_EQ(manager_->roadIndex, (static_cast<int>(c.names.size()) - 1) % 2);
    }
}

TEST_F(RoadStreamingTest, EndlessModeTakesTheEndlessRow) {
    SetRun(1, false, true);
    manager_->Init();
    EXPECT_EQ(manager_->levelId, CreateRoadManager::kEndlessLevelId);
    EXPECT_EQ(PieceNames(), (std::vector<std::string>{"RoadTest_B-Id:2-Index:0", "RoadTest_A-Id:1-Index:1"}));
}

TEST_F(RoadStreamingTest, FewerThanTwoIdsBuildNothing) {
    for (int level : {3, 4, 99}) {  // one id, an empty cell, no row
        SetRun(level, true);
        Log::Capture log;
        manager_->Init();
        EXPECT_TRUE(log.Contains(Log::Level::Error, "最少两段道路")) << level;
        EXPECT_TRUE(manager_->roadTable.empty()) << level;
        // Level 3 does have one usable id, so a count of zero shows that the list length is
        // checked before anything is spawned.
        EXPECT_EQ(PoolManager::Get("RoadPool")->BuiltCount(), 0) << level;
        manager_->CreateNextRoad();  // a trigger asking for more builds nothing either
        EXPECT_TRUE(manager_->roadTable.empty()) << level;
    }
}

TEST_F(RoadStreamingTest, PiecesMeetAtTheirMarkersWhateverTheirLengths) {
    SetRun(2, false);  // 1 (±10), 3 (−5..+25), 2 (±20), then 1 again
    manager_->Init();
    manager_->CreateNextRoad();
    manager_->CreateNextRoad();
    // A spans -10 to 10 at x = 0. C starts 5 behind its origin, so it sits at 10 + 5 = 15 and ends
    // at 40. B sits at 40 + 20 = 60 and ends at 80, and the next A sits at 80 + 10 = 90.
    const std::vector<float> expected = {0.0f, 15.0f, 60.0f, 90.0f};
    for (int i = 0; i < 4; ++i) {
        Road* piece = Piece(i);
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_FLOAT_EQ(piece->transform()->position().x, expected[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(piece->transform()->parent(), manager_->transform());
        if (i > 0) {
            EXPECT_FLOAT_EQ(piece->StartPostion->position().x, Piece(i - 1)->EndPostion->position().x) << i;
        }
        // Triggers sit 3 units inside the markers.
        EXPECT_FLOAT_EQ(piece->EnterCollider->position().x, piece->StartPostion->position().x + 3.0f);
        EXPECT_FLOAT_EQ(piece->LeaveCollider->position().x, piece->EndPostion->position().x - 3.0f);
    }
}

TEST_F(RoadStreamingTest, CrossingAnEndLaysOnlyTheMissingPieceTwoAhead) {
    SetRun(1, true);  // pieces 0, 1, 2
    manager_->Init();
    // Leaving piece n asks for piece n + 2. The tutorial has already laid piece 2, so leaving
    // piece 0 adds nothing.
    Cross(Piece(0), true);  // piece 2 exists already
    EXPECT_EQ(manager_->tableIndex, 2);
    Cross(Piece(1), true);  // piece 3 is missing
    EXPECT_EQ(manager_->tableIndex, 3);
    EXPECT_EQ(check_->tableIndex, 3);
    EXPECT_EQ(check_->roadScr, Piece(1));
    Cross(Piece(1), true);   // again: nothing more
    Cross(Piece(2), false);  // a start trigger never lays a piece
    EXPECT_EQ(manager_->tableIndex, 3);
}

TEST_F(RoadStreamingTest, RecyclesAtFifteenUnitsPastTheEndMarker) {
    SetRun(1, true);
    manager_->Init();
    Pool* pool = PoolManager::Get("RoadPool");
    GameObject* first = Piece(0)->gameObject();  // its end marker is at x = 10
    struct Case {
        float xMin;
        bool recycled;
    };
    // The order matters, since a recycled piece does not come back: 24.9 must leave it in place
    // before 25.0, which is 10 + 15, takes it. Entering piece 1 is what triggers the check.
    for (const Case& c : {Case{24.9f, false}, Case{25.0f, true}}) {
        camera_->xMin = c.xMin;
        Log::Capture log;
        Cross(Piece(1), false);
        EXPECT_EQ(manager_->recycleTableIndex, c.recycled ? 1 : 0) << c.xMin;
        EXPECT_EQ(pool->IsSpawned(first), !c.recycled) << c.xMin;
        EXPECT_EQ(log.Contains(Log::Level::Info, "road piece recycled: RoadTest_A-Id:1-Index:0"), c.recycled);
    }
    EXPECT_EQ(manager_->recycleTableIndex, 1);
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(RoadStreamingTest, OnlyTheOldestPieceGoesAndTheNewestStays) {
    SetRun(1, true);
    manager_->Init();
    manager_->CreateNextRoad();  // pieces 0..3
    camera_->xMin = 10000.0f;    // everything is far behind
    for (int step = 1; step <= 5; ++step) {
        manager_->RecycleFrontRoad();
        // Each call removes at most one piece. Of the four pieces three can go, so steps 4 and 5
        // change nothing.
        const int expectRecycled = std::min(step, 3);
        EXPECT_EQ(manager_->recycleTableIndex, expectRecycled) << step;
        EXPECT_EQ(static_cast<int>(manager_->roadTable.size()), 4 - expectRecycled) << step;
    }
    // The road still grows from the piece that stayed.
    manager_->CreateNextRoad();
    ASSERT_NE(Piece(4), nullptr);
    // The newest piece must survive because its end marker is where the next one is attached.
    EXPECT_FLOAT_EQ(Piece(4)->StartPostion->position().x, Piece(3)->EndPostion->position().x);
}

TEST_F(RoadStreamingTest, OtherTagsAreIgnored) {
    SetRun(1, false);
    manager_->Init();
    // With the bound this far ahead, a recycling attempt would succeed, and an accepted end
    // trigger on piece 0 would lay piece 2. Either mistake would therefore change an index below.
    camera_->xMin = 10000.0f;
    for (const char* tag : {"RoadGroupStart", "RoadGroupEnd", "Item", "Untagged"}) {
        Road* piece = Piece(0);
        piece->LeaveCollider->gameObject()->tag = tag;
        Cross(piece, true);
        EXPECT_EQ(manager_->tableIndex, 1) << tag;
        EXPECT_EQ(manager_->recycleTableIndex, 0) << tag;
    }
}

TEST_F(RoadStreamingTest, ABrokenIdIsReportedAndSkipped) {
    for (int level : {5, 6}) {  // "x" is no id; piece 4 has no template
        PoolManager::Get("RoadPool")->DespawnAll();
        SetRun(level, false);
        Log::Capture log;
        manager_->Init();
        EXPECT_TRUE(log.HasErrors()) << level;
        EXPECT_EQ(manager_->tableIndex, 0) << level;  // the broken entry took no sequence number
        manager_->CreateNextRoad();
        EXPECT_EQ(PieceNames(),
                  (std::vector<std::string>{"RoadTest_A-Id:1-Index:0", "RoadTest_B-Id:2-Index:1"}))
            << level;
        // Piece 0 ends at 10 and B's start marker is 20 behind its origin, so B sits at 30, with
        // no gap left for the skipped entry.
        EXPECT_FLOAT_EQ(Piece(1)->transform()->position().x, 30.0f) << level;
    }
}

// The hero's trigger walks 2000 units along a real road: the triggers drive everything.
TEST_F(RoadStreamingTest, AWalkOfTwoThousandUnitsReachesASteadyState) {
    SetRun(2, true);
    manager_->Init();
    GameObject* hero = check_->gameObject();
    // The loop sets the position itself, so the body is kinematic. It still takes part in trigger
    // detection, and here the engine's frames deliver the crossings instead of Cross.
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    hero->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Pool* pool = PoolManager::Get("RoadPool");

    size_t mostLive = 0;
    int builtHalfway = 0;
    float x = 0.0f;
    while (x < 2000.0f) {
        x += 0.4f;
        hero->transform()->SetPosition(glm::vec3(x, 1.0f, 0.0f));
        // A piece becomes recyclable once its end is 35 units behind the hero: 20 for this lag
        // plus 15 past the bound.
        camera_->xMin = x - 20.0f;  // the left bound trails the hero
        engine_.Frame(0.02f);
        mostLive = std::max(mostLive, manager_->roadTable.size());
        // The road always reaches ahead of the hero.
        ASSERT_GT(Piece(manager_->tableIndex)->EndPostion->position().x, x + 20.0f) << x;
        if (builtHalfway == 0 && x >= 1000.0f) builtHalfway = pool->BuiltCount();
    }
    // One lap of the three ids is 20 + 30 + 40 = 90 units, so 2000 units take about 22 laps, or
    // some 66 pieces.
    EXPECT_GT(manager_->tableIndex, 50);
    EXPECT_LE(mostLive, 6u);
    // No object was built in the second half of the walk, so new pieces there reuse recycled ones.
    EXPECT_EQ(pool->BuiltCount(), builtHalfway);
    EXPECT_EQ(pool->SpawnedCount(), static_cast<int>(manager_->roadTable.size()));
}

}  // namespace
}  // namespace hl
