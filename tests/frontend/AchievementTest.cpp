// The achievement list: one entry per slot, sorted claimable first, then by level and id; a claim
// pays once, moves its entry on and shows the state's parts.
#include "app/ComponentTypes.h"
#include "core/RunTables.h"
#include "data/AchievementData.h"
#include "frontend/AchievementControllor.h"
#include "frontend/AchievementItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiLabel.h"
#include "progress/AchievementCheckManager.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using State = AchievementItem::State;
using AchievementIT = PlayerData::ItemType;

// Gives each test freshly loaded templates and new instances of the achievement table and check
// manager. The tests shape the save first and then call Open, since the list they inspect is built
// from the save as it stands at that moment.
class AchievementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        AchievementData::ResetInstance();
        AchievementCheckManager::ResetInstance();
        AchievementCheckManager::Install();
    }
    void TearDown() override {
        // The manager is uninstalled while its instance still exists, then the instance is
        // dropped, so the next test installs a new one.
        AchievementCheckManager::Uninstall();
        AchievementCheckManager::ResetInstance();
    }
    // Builds the screen from its template in the order the tests rely on: inactive, Init, then
    // Show. A missing template gives null, which the callers assert on before they touch the list.
    AchievementControllor* Open() {
        GameObject* go = Templates::Instantiate("Achievement");
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        go->SetActive(false);
        auto* module = go->GetComponent<AchievementControllor>();
        EXPECT_NE(module, nullptr);
        module->Init();
        module->Show();
        return module;
    }
    // Progress at the slot's goal makes it claimable.
    static void Reach(int slot) {
        // The goal is looked up by the id now in the slot, not by the slot number. After a test
        // has moved slot 4 on by one level, Reach(4) therefore fills it to the goal of that second
        // level.
        const int id = PlayerData::Instance().GetAchievementIds()[static_cast<size_t>(slot)];
        PlayerData::Instance().SetAchievementCurrentNum(slot, static_cast<float>(AchievementData::Instance().GetTargetNum(id)));
    }
    static std::string Text(AchievementItem* item, const char* name) {
        GameObject* go = item->gameObject()->FindDeep(name);
        return go ? go->GetComponent<UiLabel>()->text : "<none>";
    }

    test::RunTables tables_;
    Engine engine_;
};

TEST_F(AchievementTest, ListsEverySlotClaimableFirstThenByLevelAndId) {
    PlayerData& save = PlayerData::Instance();
    // Slot 4 at level 2 and slot 9 at level 1 are claimable; slot 2 is finished; slot 6 is at level 2.
    std::vector<int> ids = save.GetAchievementIds();
    // The levels of one slot have consecutive ids, so adding 1 moves a slot to level 2 and adding
    // 2 moves it to level 3. Slot 2 also needs its claimed mark below to count as finished.
    ids[4] += 1;
    ids[6] += 1;
    ids[2] += 2;
    save.SetAchievementIds(ids);
    save.SetAchievementAreadyIsGet(2, ids[2]);
    AchievementCheckManager::Instance().Init();
    Reach(4);
    Reach(9);
    AchievementControllor* module = Open();
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(module->AchievementItemList.size(), 13u);
    EXPECT_EQ(module->ClaimableCount(), 2);
    // The slot numbers are gathered in list order, so one comparison covers both the sorting and
    // the presence of each slot exactly once.
    std::vector<int> order;
    for (AchievementItem* item : module->AchievementItemList)
        order.push_back(item->achievementIndex);
    // Claimable (level 1 slot 9, level 2 slot 4), in progress (level 1 by id, then slot 6 at level 2),
    // finished (slot 2).
    const std::vector<int> expected = {9, 4, 0, 1, 3, 5, 7, 8, 10, 11, 12, 6, 2};
    EXPECT_EQ(order, expected);
    // Entries are one ItemLength apart going down: the first sits at +1 length, the second at 0,
    // the third at -1.
    for (size_t i = 0; i < module->AchievementItemList.size(); ++i)
        EXPECT_FLOAT_EQ(module->AchievementItemList[i]->transform()->localPosition().y,
                        (1.0f - static_cast<float>(i)) * module->ItemLength);
}

TEST_F(AchievementTest, EachStateShowsItsParts) {
    struct Case {
        State state;
        bool before, now, after, content;
    };
    // The flags are the parts before, now, after and content. A finished entry shows the before
    // part together with the after part and is the one state that hides its content.
    const Case cases[] = {
        {State::NowGet, false, true, false, true},
        {State::BeforeGet, true, false, false, true},
        {State::AfterGet, true, false, true, false},
    };
    PlayerData& save = PlayerData::Instance();
    // One list has to hold all three states: slot 0 becomes claimable here, slot 2 is marked
    // finished below, and the untouched slots are still in progress.
    Reach(0);
    std::vector<int> ids = save.GetAchievementIds();
    ids[2] += 2;
    save.SetAchievementIds(ids);
    save.SetAchievementAreadyIsGet(2, ids[2]);
    AchievementControllor* module = Open();
    ASSERT_NE(module, nullptr);
    for (const Case& c : cases) {
        AchievementItem* item = nullptr;
        for (AchievementItem* i : module->AchievementItemList)
            if (i->getState == c.state) item = i;
        // Fails if the list holds no entry in this state, so a case cannot pass without having
        // checked an entry.
        ASSERT_NE(item, nullptr) << static_cast<int>(c.state);
        EXPECT_EQ(item->BeforeGet->activeSelf(), c.before) << static_cast<int>(c.state);
        EXPECT_EQ(item->NowGet->activeSelf(), c.now) << static_cast<int>(c.state);
        EXPECT_EQ(item->AfterGet->activeSelf(), c.after) << static_cast<int>(c.state);
        EXPECT_EQ(item->ContentGO->activeSelf(), c.content) << static_cast<int>(c.state);
        EXPECT_FALSE(item->TipText->gameObject()->activeSelf());
    }
}

TEST_F(AchievementTest, AClaimPaysOnceAndTheEntryShowsTheNextLevel) {
    PlayerData& save = PlayerData::Instance();
    Reach(0);
    AchievementControllor* module = Open();
    ASSERT_NE(module, nullptr);
    // Slot 0 is the single claimable slot, so sorting puts it first.
    AchievementItem* item = module->AchievementItemList.front();
    ASSERT_EQ(item->achievementIndex, 0);
    ASSERT_EQ(item->GetState(), State::NowGet);
    const AchievementData& table = AchievementData::Instance();
    // The reward is read for id 1 before the claim, because the claim moves the entry on to id 2,
    // which has a row of its own.
    const std::vector<int> reward = table.GetRewardCountArr(1);
    EXPECT_EQ(Text(item, "CoinCount"), "x" + std::to_string(reward[0]));
    EXPECT_EQ(Text(item, "JewelCount"), "x" + std::to_string(reward[1]));
    const int coins = save.GetItemNum(AchievementIT::Coin);
    const int jewels = save.GetItemNum(AchievementIT::Jewel);
    // The first press pays and moves the entry to level 2, which is not reached yet. The second
    // press then finds nothing to claim, so the balances below rise by one reward.
    item->GetOnClick();
    item->GetOnClick();
    EXPECT_EQ(save.GetItemNum(AchievementIT::Coin), coins + reward[0]);
    EXPECT_EQ(save.GetItemNum(AchievementIT::Jewel), jewels + reward[1]);
    EXPECT_EQ(item->achievementId, 2);
    EXPECT_EQ(item->achievementLevel, 2);
    EXPECT_EQ(item->GetState(), State::BeforeGet);
    // Progress is kept across the claim: the text shows the old goal, already reached, against the
    // goal of level 2.
    EXPECT_EQ(Text(item, "ProgressText"),
              std::to_string(table.GetTargetNum(1)) + "/" + std::to_string(table.GetTargetNum(2)));
    EXPECT_EQ(module->ClaimableCount(), 0);
    EXPECT_TRUE(item->Particle1->gameObject()->activeSelf());
}

// The menus build the module hidden; a scene change may destroy it without it ever being shown, and the
// reports of the next run must not reach it.
TEST_F(AchievementTest, AModuleDestroyedUnshownHearsNoMoreReports) {
    GameObject* go = Templates::Instantiate("Achievement");
    ASSERT_NE(go, nullptr);
    go->SetActive(false);
    go->GetComponent<AchievementControllor>()->Init();
    // Instance is already set although Show was never called, so destroying the module has to
    // clear it along with the manager's refresh callback.
    EXPECT_NE(AchievementControllor::Instance, nullptr);
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(AchievementControllor::Instance, nullptr);
    EXPECT_FALSE(AchievementCheckManager::Instance().refreshView);
    // A report without a screen must still reach the save: slot 0 goes from nothing to 5.
    AchievementCheckManager::Instance().Check(AchievementType::Kill_Zombie, 5);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetAchievementCurrentNum(0), 5.0f);
}

}  // namespace
}  // namespace hl
