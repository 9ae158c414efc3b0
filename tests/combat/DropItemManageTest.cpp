// Drops and floating numbers on the enemy test road: what a kill throws off, where it flies and that it
// goes back to "DropItemPool"; the drop-list draw; the damage number's text and look.
#include "combat/DropItem.h"
#include "combat/DropItemManage.h"
#include "combat/DropPower.h"
#include "combat/DropText.h"
#include "combat/HurtShowItem.h"
#include "combat/ShowLabel.h"
#include "data/RewardData.h"
#include "frontend/FrontendComponents.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "EnemyTestWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace hl::test {
namespace {

// Row 3 always drops an apple (reward 8) and the coin pickup (pickup 1); row 1 always drops 5 coins.
constexpr const char* kDropItemData =
    "ID,ItemId,EditName,PrefableName,MonLv,MonType,HP,Damage,CoolTime,MoveSpeed,AddMp,AddCoin,AddJewel,"
    "AddScore,AddCoinRate,AddJewelRate,DropFruitArr,DropFruitRateArr,DropPropArr,DropPropRateArr,"
    "FlyBombDamagePercent,AttackRange\r\n"
    "1,1,walker,EnmTest_Walker,1,zombie,100,10,2,1.5,5,5,1,10,1,0,,,,,0.25,2\r\n"
    "3,3,giver,EnmTest_Walker,1,zombie,100,10,2,1.5,5,5,1,10,0,0,8,1,1,1,0.25,2\r\n";
constexpr const char* kDropPropItems =
    "ID,PrefableName,ItemId,EditName\r\n"
    "1,Prop_Coin,1,coin\r\n";

class DropItemManageTest : public EnemyTestWorld {
  protected:
    void SetUp() override {
        RegisterFrontendComponents();  // the labels and sprites of the floating objects
        EnemyTestWorld::SetUp();
        LoadTable<ZombieItemData>(kDropItemData);
        LoadTable<PropItemData>(kDropPropItems);
        data_->Init();
        data_->IsPause(false);
        data_->curHp(100.0f);
        drops().Init();
    }
    static DropItemManage& drops() { return DropItemManage::Instance(); }
    static Pool* DropPool() { return PoolManager::Get(DropItemManage::kDropPoolName); }

    // The floating objects of a kind that are out now.
    template <typename T>
    static std::vector<T*> Out() {
        std::vector<T*> out;
        for (Transform* child : DropPool()->transform()->children()) {
            GameObject* go = child->gameObject();
            if (DropPool()->IsSpawned(go))
                if (T* c = go->GetComponent<T>()) out.push_back(c);
        }
        return out;
    }
    ZombieObs* Kill(int row, float x = 3.0f) {
        ZombieObs* z = SpawnWalking("EnmTest_Walker", row, x);
        EXPECT_TRUE(z->BeAttack(1000.0f, glm::vec3(0.0f), false));
        return z;
    }
};

TEST_F(DropItemManageTest, ARollPicksTheFirstIdWhoseRunningSumReachesIt) {
    struct Case {
        std::vector<float> rates;
        size_t ids;
        int roll;
        int index;
    };
    const Case cases[] = {
        {{0.2f, 0.3f}, 2, 1, 0},    {{0.2f, 0.3f}, 2, 20, 0},  {{0.2f, 0.3f}, 2, 21, 1},
        {{0.2f, 0.3f}, 2, 50, 1},   {{0.2f, 0.3f}, 2, 51, -1}, {{0.2f, 0.3f}, 2, 100, -1},
        {{1.0f}, 1, 100, 0},        {{0.29f}, 1, 29, 0},       // 0.29 reads as 0.28999999
        {{0.7f, 0.7f}, 2, 100, 1},  // more than 1 in all: the later id gets only the rest
        {{0.5f}, 2, 80, -1},        // an id without a rate adds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropItemManage::IndexForRoll(c.rates, c.ids, c.roll), c.index) << "roll " << c.roll;
}

TEST_F(DropItemManageTest, DrawsFromTheListAndNothingFromAnUnreadableOne) {
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(drops().GetDropIndex("11|12", "1|0"), 0);
    EXPECT_EQ(drops().dropIdArr, (std::vector<int>{11, 12}));
    const std::pair<const char*, const char*> unreadable[] = {
        {"", ""}, {"11", ""}, {"", "0.5"}, {"11|x", "0.5|0.5"}, {"11|12", "0.5|"}, {"11", "half"}};
    for (const auto& [ids, rates] : unreadable)
        EXPECT_EQ(drops().GetDropIndex(ids, rates), -1) << ids << " / " << rates;
    // Over many draws 11 and 12 come about as often as their rates say.
    int hits[3] = {0, 0, 0};
    for (int i = 0; i < 2000; ++i)
        ++hits[drops().GetDropIndex("11|12", "0.2|0.3") + 1];
    EXPECT_NEAR(hits[1] / 2000.0, 0.2, 0.04);
    EXPECT_NEAR(hits[2] / 2000.0, 0.3, 0.04);
    EXPECT_NEAR(hits[0] / 2000.0, 0.5, 0.04);
}

TEST_F(DropItemManageTest, DamageNumbersShowTheTruncatedValueCriticalOnesLargerWhiteAndToTheRight) {
    drops().DropHurtValue(glm::vec3(0.0f), 25, true);
    drops().DropHurtValue(glm::vec3(0.0f), 25, false);
    auto numbers = Out<HurtShowItem>();
    ASSERT_EQ(numbers.size(), 2u);
    struct Look {
        HurtShowItem* item;
        float scale, x;
        glm::vec4 color;
    };
    // The pool hands out its most recently returned first: order them by what they show.
    HurtShowItem* critical = numbers[0]->showText->color.r == 1.0f ? numbers[0] : numbers[1];
    HurtShowItem* normal = critical == numbers[0] ? numbers[1] : numbers[0];
    for (const Look& l : {Look{critical, 1.2f, 100.0f, glm::vec4(1.0f)},
                          Look{normal, 0.8f, 0.0f, glm::vec4(71 / 255.0f, 1.0f, 171 / 255.0f, 1.0f)}}) {
        UiLabel* text = l.item->showText;
        EXPECT_EQ(text->text, "25");
        EXPECT_FLOAT_EQ(text->transform()->localScale().x, l.scale);
        EXPECT_FLOAT_EQ(text->transform()->localPosition().x, l.x);
        EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 13.0f);
        EXPECT_EQ(text->color, l.color);
        EXPECT_TRUE(text->glyphRun);  // a new number per hit must not build a new texture
    }
    // Shown 50 above the enemy's place, it rises 20 and is gone after half a second.
    EXPECT_FLOAT_EQ(normal->transform()->localPosition().y, 50.0f);
    Run(0.3f);
    EXPECT_GT(normal->transform()->localPosition().y, 60.0f);
    Run(0.3f);
    EXPECT_TRUE(Out<HurtShowItem>().empty());

    // A hit of 7.9 shows 7, the killing hit too.
    ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, 3.0f);
    z->BeAttack(7.9f, glm::vec3(0.0f), false);
    z->BeAttack(200.0f, glm::vec3(0.0f), true);
    std::vector<std::string> shown;
    for (HurtShowItem* n : Out<HurtShowItem>())
        shown.push_back(n->showText->text);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"200", "7"}));
    EXPECT_EQ(drops().counts().hurtNumbers, 4);
}

TEST_F(DropItemManageTest, AKillsCoinTokenFliesToTheCoinCounterAndGoesBackToThePool) {
    const int builtBefore = DropPool()->BuiltCount();
    Kill(1);
    EXPECT_EQ(data_->curCoin(), 5);
    auto tokens = Out<DropItem>();
    ASSERT_EQ(tokens.size(), 1u);
    DropItem* token = tokens[0];
    EXPECT_EQ(token->countText->text, "x5");
    EXPECT_EQ(token->typeSprite->sprite.name(), "coin_icon");
    EXPECT_EQ(token->offsetPos, token->coinOffsetPos);
    // Without the HUD the coin counter is where our layout has it.
    EXPECT_EQ(token->targetPos, drops().CoinTarget());
    // Rise 0.4 s, wait 0.7 s, fly 0.7 s: at the counter; 0.8 s later back in the pool.
    Run(1.86f);
    const glm::vec3 at = token->transform()->localPosition();
    EXPECT_NEAR(at.x, token->targetPos.x, 0.5f);
    EXPECT_NEAR(at.y, token->targetPos.y, 0.5f);
    EXPECT_TRUE(DropPool()->IsSpawned(token->gameObject()));
    Run(0.9f);
    EXPECT_FALSE(DropPool()->IsSpawned(token->gameObject()));
    EXPECT_FALSE(token->gameObject()->activeSelf());
    EXPECT_EQ(drops().counts().coinTokens, 1);
    // Everything came from what Init built ahead.
    EXPECT_EQ(DropPool()->BuiltCount(), builtBefore);
}

TEST_F(DropItemManageTest, TheEnergyOrbIsSkippedOnLowQualityButTheEnergyCounts) {
    struct Case {
        DeviceQualityLevel level;
        int orbs;
    };
    for (const Case& c : {Case{DeviceQualityLevel::Low, 0}, Case{DeviceQualityLevel::Middle, 1}}) {
        QualitySetting::Force(c.level);
        drops().Init();
        const float mp = data_->curMp();
        Kill(1);
        EXPECT_EQ(drops().counts().orbs, c.orbs);
        EXPECT_EQ(static_cast<int>(Out<DropPower>().size()), c.orbs);
        EXPECT_FLOAT_EQ(data_->curMp(), mp + 5.0f);
        RunThroughDissolve();
        EXPECT_TRUE(Out<DropPower>().empty());
    }
}

TEST_F(DropItemManageTest, FruitCountsIntoTheRunsTallyAndPickupsLieOnTheRoad) {
    const PlayerData::ItemType apple = RewardData::Instance().GetItemType(8);
    const int before = data_->RewardDictionary.Get(apple);
    Kill(3, 3.0f);
    EXPECT_EQ(data_->RewardDictionary.Get(apple), before + 1);
    Kill(3, 4.0f);
    EXPECT_EQ(data_->RewardDictionary.Get(apple), before + 2);
    EXPECT_EQ(drops().counts().fruit.Get(apple), 2);

    // The pickup lies where the enemy died, out of "ItemPool", until nobody can reach it any more.
    Pool* items = PoolManager::Get("ItemPool");
    GameObject* holder = items->gameObject()->Find(DropItemManage::kDroppedPropsName);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform()->childCount(), 2);
    GameObject* coin = holder->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(coin->name.rfind("Prop_Coin", 0), 0u);
    EXPECT_TRUE(items->IsSpawned(coin));
    EXPECT_NEAR(coin->transform()->position().x, 3.0f, 0.2f);
    // Not at the dead enemy's feet but where the hero's trigger passes, or no one could ever take it.
    EXPECT_FLOAT_EQ(coin->transform()->position().y, DropItemManage::kDroppedPropHeight);
    hero_->transform()->SetPosition(glm::vec3(30.0f, 0.0f, 0.0f));
    drops().DropHurtValue(glm::vec3(0.0f), 1, false);
    EXPECT_FALSE(items->IsSpawned(coin));
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_EQ(drops().counts().pickups, 2);
}

TEST_F(DropItemManageTest, AWordGrowsAndLeavesAfterTwoSecondsAndABannerSlidesAcross) {
    drops().DropText("ViolentText");
    drops().ShowLabel("收集彩蛋");
    auto words = Out<DropText>();
    auto banners = Out<ShowLabel>();
    ASSERT_EQ(words.size(), 1u);
    ASSERT_EQ(banners.size(), 1u);
    Transform* word = words[0]->transform();
    Transform* banner = banners[0]->transform();
    EXPECT_EQ(banners[0]->coutText->text, "收集彩蛋");
    EXPECT_FLOAT_EQ(word->localPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(word->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(banner->localPosition().x, -600.0f);
    Run(0.6f);
    EXPECT_NEAR(word->localScale().x, 2.0f, 0.05f);
    EXPECT_NEAR(banner->localPosition().x, 0.0f, 0.5f);  // in the middle, holding
    Run(1.0f);
    EXPECT_GT(banner->localPosition().x, 300.0f);  // on its way out to the right
    EXPECT_TRUE(DropPool()->IsSpawned(word->gameObject()));
    Run(0.5f);
    EXPECT_TRUE(Out<DropText>().empty());
    EXPECT_TRUE(Out<ShowLabel>().empty());
    EXPECT_EQ(drops().counts().words, 1);
    EXPECT_EQ(drops().counts().labels, 1);
    // A word without a template shows nothing and breaks nothing.
    drops().DropText("NoSuchWord");
    EXPECT_TRUE(Out<DropText>().empty());
}

}  // namespace
}  // namespace hl::test
