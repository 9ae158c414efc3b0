/*
 * Builds sections with prop groups from small in-memory tables and follows the items from parsing
 * to their return to the pool. SectionWithProps creates a section under the manager, which parses
 * the group's content or takes it from propCacheTable, spawns the items and then moves with them.
 * The tests look at positions, the shared cache, the order in which an item is set up, and the
 * reuse of emptied holders.
 */
#include "combat/ItemBase.h"
#include "combat/KnifeObs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "streaming/PropGroup.h"
#include "streaming/SectionTestWorld.h"
#include "streaming/ZombieSection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace hl {
namespace {

// Notes what the other info had set by the time SetData ran.
class RecordingKnife : public KnifeObs {
  public:
    // Does not call KnifeObs::SetData, so the values copied here are the ones the item held on
    // entry.
    void SetData(int rowId) override {
        setDataId = rowId;
        idAtSetData = id;
        delayAtSetData = moveDelayTime;
        useAtSetData = moveUseTime;
    }
    // The -1 values mark a SetData that never ran, as none of the expected values is negative.
    int setDataId = -1;
    int idAtSetData = -1;
    float delayAtSetData = -1.0f;
    float useAtSetData = -1.0f;
};

// Items are separated by | and their fields by ^. In row 22 the item is 4, its offset is 2*0*0 and
// the last field, 12&1.5&0.75, is the other info: id 12, delay 1.5, use 0.75. Row 23 has
// separators only, so it yields no item.
constexpr const char* kPropGroupData =
    "ID,Content,Note\r\n"
    "21,1^0^5*0*0^|1^0^6*0*0^|1^0^7*0*0^,three coins\r\n"
    "22,4^0^2*0*0^^1.0*1.0*1.0^12&1.5&0.75,knife with other info\r\n"
    "23,||,broken\r\n";
constexpr const char* kPropItemDataWithRecorder =
    "ID,PrefableName,ItemId,EditName\r\n"
    "1,SecTest_Coin,1,coin\r\n"
    "4,SecTest_RecordingKnife,4,knife\r\n";

class PropGroupTest : public test::SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        ComponentRegistry::Register<RecordingKnife>("SecTest_RecordingKnifeObs");
        // SetUp runs before each test but templates outlive a single test, so the knife is added
        // only when it is not there yet.
        if (!Templates::Has("SecTest_RecordingKnife")) {
            ASSERT_TRUE(
                Templates::AddFromText("Templates/SecTestKnife.json",
                                       R"({ "SecTest_RecordingKnife": { "name": "SecTest_RecordingKnife",
                     "components": [ { "type": "SecTest_RecordingKnifeObs" } ] } })"));
        }
        LoadTable<PropGroupData>(kPropGroupData);
        LoadTable<PropItemData>(kPropItemDataWithRecorder);
    }
    // A section built at the origin with the prop group, then moved to x.
    ZombieSection* SectionWithProps(int propGroupId, float x) {
        auto* s = GameObject::Create("Section:test", manager_->transform())->AddComponent<ZombieSection>();
        s->Init(0);
        s->CreatePropGroupById(propGroupId);
        // Moving after the items exist shows that they hang on the section: an item at offset 5
        // ends at 105 when x is 100.
        s->transform()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        return s;
    }
    static std::vector<float> ItemXs(ZombieSection* s) {
        std::vector<float> xs;
        for (Transform* c : s->propGroupScr->transform()->children())
            xs.push_back(c->position().x);
        return xs;
    }
};

TEST_F(PropGroupTest, ItemsSitAtTheirOffsetsFromTheMovedSection) {
    ZombieSection* s = SectionWithProps(21, 100.0f);
    ASSERT_NE(s->propGroupScr, nullptr);
    EXPECT_EQ(s->propGroupScr->gameObject()->name, "PropGroup:21");
    EXPECT_EQ(ItemXs(s), (std::vector<float>{105.0f, 106.0f, 107.0f}));
    for (Transform* c : s->propGroupScr->transform()->children())
        EXPECT_TRUE(c->gameObject()->activeSelf());
}

TEST_F(PropGroupTest, OneCachedListSpawnsIndependentSets) {
    ZombieSection* a = SectionWithProps(21, 0.0f);
    ZombieSection* b = SectionWithProps(21, 50.0f);
    EXPECT_EQ(a->propGroupScr->propList, b->propGroupScr->propList);
    // One entry after two sections means the second was served from the cache.
    EXPECT_EQ(CreateSectionManager::propCacheTable.size(), 1u);
    std::set<Transform*> items;
    for (ZombieSection* s : {a, b})
        for (Transform* c : s->propGroupScr->transform()->children())
            items.insert(c);
    // A set drops duplicates, so six entries prove that the two sections own three separate items
    // each, although they share the parsed list.
    EXPECT_EQ(items.size(), 6u);
    EXPECT_EQ(ItemXs(b), (std::vector<float>{55.0f, 56.0f, 57.0f}));
}

TEST_F(PropGroupTest, KnifeTakesItsOtherInfoBeforeSetData) {
    ZombieSection* s = SectionWithProps(22, 0.0f);
    ASSERT_EQ(s->propGroupScr->transform()->childCount(), 1);
    auto* knife = s->propGroupScr->transform()->GetChild(0)->gameObject()->GetComponent<RecordingKnife>();
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->setDataId, 4);
    // Had the other info been applied after SetData, the id noted there would be the one from
    // before, not 12.
    EXPECT_EQ(knife->idAtSetData, 12);
    EXPECT_FLOAT_EQ(knife->delayAtSetData, 1.5f);
    EXPECT_FLOAT_EQ(knife->useAtSetData, 0.75f);
}

TEST_F(PropGroupTest, RecyclingReturnsEveryItemAndRemovesTheEmptySection) {
    ZombieSection* s = SectionWithProps(21, 0.0f);
    // The helper creates the section without entering it in the manager's table, so it is entered
    // by hand at index 0, the index given to Init. Without this the later GetSection(0) check
    // would pass without proving any removal.
    manager_->zombieSectionTable[0] = s;
    Pool* pool = PoolManager::Get("ItemPool");
    ASSERT_EQ(pool->SpawnedCount(), 3);
    // One item switched off by something else is still handed back to the pool.
    s->propGroupScr->transform()->GetChild(1)->gameObject()->SetActive(false);
    s->RecyclePropGroup();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(s->propGroupScr, nullptr);
    EXPECT_EQ(manager_->GetSection(0), nullptr);
    Run(0.02f);
    // What is left under the manager are the section's and the group's holders, parked for reuse.
    int active = 0;
    for (Transform* child : manager_->transform()->children())
        active += child->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(manager_->transform()->childCount(), 2);
    EXPECT_EQ(active, 0);
    // The next section takes them back.
    auto* again = manager_->TakeSectionHolder("22");
    // The same pointer shows that the parked holder was reused, and the name and active flag that
    // it was made ready again.
    EXPECT_EQ(again, s);
    EXPECT_EQ(again->gameObject()->name, "Section:22");
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

// The endless mode comes back to the same ids lap after lap: broken content is parsed and reported the
// first time only, then served from the cache as broken.
TEST_F(PropGroupTest, ContentThatGivesNothingIsReportedOnceAndServedBrokenFromTheCache) {
    // Must start before the first section is built, since the error is logged while its content is
    // parsed.
    Log::Capture log;
    ZombieSection* s = SectionWithProps(23, 0.0f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/PropGroupData row 23"));
    EXPECT_EQ(s->propGroupScr->transform()->childCount(), 0);
    // Looked up with count first, because operator[] on a missing key would insert an empty entry.
    ASSERT_EQ(CreateSectionManager::propCacheTable.count(23), 1u);
    EXPECT_TRUE(CreateSectionManager::propCacheTable[23]->empty());

    const int errors = log.Count(Log::Level::Error);
    ZombieSection* again = SectionWithProps(23, 50.0f);
    EXPECT_EQ(again->propGroupScr->transform()->childCount(), 0);
    // The count, not just the presence of an error, is compared: parsing row 23 again would raise
    // it.
    EXPECT_EQ(log.Count(Log::Level::Error), errors);
}

}  // namespace
}  // namespace hl
