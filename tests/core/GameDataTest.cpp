/*
 * Checks the data of a run on a bare game object, without the game scene. The first tests cover
 * the setters, which limit a value, store it, raise its event and, for bullets, write it to the
 * save data, and then Init, which fills a run from the tables and the save. The rest covers the
 * timed damage boost and the loss of subscribers on disabling. Save data is shared by the whole
 * process, so tests set the entries they depend on before creating the object.
 */
#include "core/GameData.h"

#include "core/PlayerSelfSkill.h"
#include "core/RunTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

using Item = PlayerData::ItemType;

// Records every event raised as "Name=value".
struct EventLog {
    std::vector<std::string> lines;
    template <typename T>
    void Watch(Event<T>& e, const char* name) {
        // The handler keeps a pointer to this log, so the log must outlive every later raise on
        // the watched data. The name is kept as a bare pointer too, which is fine for the string
        // literals passed by WatchAll.
        e.AddLambda(this, [this, name](T v) {
            std::string text;
            // Decided at compile time for each event type. Without the separate case a bool would
            // be converted to double and logged as 1.0 rather than true.
            if constexpr (std::is_same_v<T, bool>)
                text = v ? "true" : "false";
            else
                text = fmt::format("{:.1f}", static_cast<double>(v));
            lines.push_back(std::string(name) + "=" + text);
        });
    }
    void WatchAll(GameData& d) {
        Watch(d.CoinChangeEvnet, "Coin");
        Watch(d.JewelChangeEvnet, "Jewel");
        Watch(d.StarCountChangeEvent, "StarCount");
        Watch(d.BulletCountChangeEvent, "BulletCount");
        Watch(d.ScoreChangeEvnet, "Score");
        Watch(d.HpChangeEvent, "Hp");
        Watch(d.MpChangeEvent, "Mp");
        Watch(d.KillCountChangeEvent, "KillCount");
        Watch(d.KillBossCountChangeEvent, "KillBossCount");
        Watch(d.DistanceChangeEvent, "Distance");
        Watch(d.BadgeChangeEvent, "Badge");
        Watch(d.IsPauseChangeEvent, "IsPause");
    }
};

class GameDataTest : public ::testing::Test {
  protected:
    // Init isn't called here, so a test sees the defaults, such as a health limit of 100. The
    // component belongs to its game object, and the reference is dead once that object is
    // destroyed.
    GameData& Make() {
        GameObject* go = GameObject::Create("GameScene");
        return *go->AddComponent<GameData>();
    }
    // Runs frames of 1/60 s for about `seconds`.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    test::RunTables tables_;
    Engine engine_;
};

TEST_F(GameDataTest, SettersClampWriteThroughAndRaise) {
    // One row is one setter call. The setup step runs before the log subscribes, so its events
    // don't appear in the expected list; it may be null.
    struct Case {
        const char* name;
        std::function<void(GameData&)> setup;
        std::function<void(GameData&)> act;
        std::function<float(GameData&)> read;
        float stored;
        std::vector<std::string> events;
        int savedBullets;  // the save data's stock afterwards
    };
    // The limits differ by value. Health is capped at maxHp but may go below zero, so 150 becomes
    // 100 while -5 stays -5. Bullets stop at zero, so -3 stores and saves 0. With unlimited
    // bullets a call with 5 stores 999999 and leaves the saved 40 alone. Setting pause to the
    // value it already has still raises its event, while the bullet time and shield flags raise
    // none.
    const std::vector<Case> cases = {
        {"hp above max",
         nullptr,
         [](GameData& d) { d.curHp(150); },
         [](GameData& d) { return d.curHp(); },
         100,
         {"Hp=100.0"},
         40},
        {"hp below zero",
         nullptr,
         [](GameData& d) { d.curHp(-5); },
         [](GameData& d) { return d.curHp(); },
         -5,
         {"Hp=-5.0"},
         40},
        {"hp cap follows maxHp",
         [](GameData& d) { d.maxHp = 300; },
         [](GameData& d) { d.curHp(250); },
         [](GameData& d) { return d.curHp(); },
         250,
         {"Hp=250.0"},
         40},
        {"mp above max",
         nullptr,
         [](GameData& d) { d.curMp(250); },
         [](GameData& d) { return d.curMp(); },
         100,
         {"Mp=100.0"},
         40},
        {"mp frozen while violent",
         [](GameData& d) {
             // The energy has to be set before the flag, because the setter ignores calls during
             // the violent state, as the row itself goes on to show.
             d.curMp(30);
             d.isViolentState = true;
         },
         [](GameData& d) { d.curMp(80); },
         [](GameData& d) { return d.curMp(); },
         30,
         {},
         40},
        {"unlimited bullets",
         [](GameData& d) { d.isForeverNoLimitBullet = true; },
         [](GameData& d) { d.bulletCount(5); },
         [](GameData& d) { return static_cast<float>(d.bulletCount()); },
         999999,
         {"BulletCount=999999.0"},
         40},
        {"negative bullets",
         nullptr,
         [](GameData& d) { d.bulletCount(-3); },
         [](GameData& d) { return static_cast<float>(d.bulletCount()); },
         0,
         {"BulletCount=0.0"},
         0},
        {"bullets saved",
         nullptr,
         [](GameData& d) { d.bulletCount(12); },
         [](GameData& d) { return static_cast<float>(d.bulletCount()); },
         12,
         {"BulletCount=12.0"},
         12},
        {"pause to the same value",
         [](GameData& d) { d.IsPause(true); },
         [](GameData& d) { d.IsPause(true); },
         [](GameData& d) { return d.isPause ? 1.0f : 0.0f; },
         1,
         {"IsPause=true"},
         40},
        {"score unclamped",
         nullptr,
         [](GameData& d) { d.curScore(-7.5f); },
         [](GameData& d) { return d.curScore(); },
         -7.5f,
         {"Score=-7.5"},
         40},
        {"coin",
         nullptr,
         [](GameData& d) { d.curCoin(1234567); },
         [](GameData& d) { return static_cast<float>(d.curCoin()); },
         1234567,
         {"Coin=1234567.0"},
         40},
        {"jewel",
         nullptr,
         [](GameData& d) { d.curJewel(3); },
         [](GameData& d) { return static_cast<float>(d.curJewel()); },
         3,
         {"Jewel=3.0"},
         40},
        {"stars",
         nullptr,
         [](GameData& d) { d.curStarCount(2); },
         [](GameData& d) { return static_cast<float>(d.curStarCount()); },
         2,
         {"StarCount=2.0"},
         40},
        {"kills",
         nullptr,
         [](GameData& d) { d.curKillCount(30); },
         [](GameData& d) { return d.curKillCount(); },
         30,
         {"KillCount=30.0"},
         40},
        {"boss kills",
         nullptr,
         [](GameData& d) { d.curKillBossCount(1); },
         [](GameData& d) { return d.curKillBossCount(); },
         1,
         {"KillBossCount=1.0"},
         40},
        {"distance",
         nullptr,
         [](GameData& d) { d.curDistance(250); },
         [](GameData& d) { return d.curDistance(); },
         250,
         {"Distance=250.0"},
         40},
        {"badges",
         nullptr,
         [](GameData& d) { d.curBadge(4); },
         [](GameData& d) { return d.curBadge(); },
         4,
         {"Badge=4.0"},
         40},
        {"bullet time flag raises nothing",
         nullptr,
         [](GameData& d) { d.IsBulletTime(true); },
         [](GameData& d) { return d.isBulletTime ? 1.0f : 0.0f; },
         1,
         {},
         40},
        {"shield flag raises nothing",
         nullptr,
         [](GameData& d) { d.IsProtectShield(true); },
         [](GameData& d) { return d.isProtectShield ? 1.0f : 0.0f; },
         1,
         {},
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 40 for each row, since the bullet rows change the saved stock and it would carry
        // over to the next.
        PlayerData::Instance().SetItemNum(Item::BulletCount, 40);
        GameData& data = Make();
        if (c.setup) c.setup(data);
        EventLog log;
        log.WatchAll(data);
        c.act(data);
        EXPECT_FLOAT_EQ(c.read(data), c.stored);
        // Compares the whole list, so an unexpected extra event fails the row just as a missing
        // one does.
        EXPECT_EQ(log.lines, c.events);
        EXPECT_EQ(PlayerData::Instance().GetItemNum(Item::BulletCount), c.savedBullets);
        // Removes the object while the log it points to is still alive, and leaves no earlier
        // instance for the next row.
        GameObject::DestroyImmediate(data.gameObject());
    }
}

TEST_F(GameDataTest, InitTakesTheRunFromTablesAndSave) {
    // Expected results per model, with the model's bonus already added to the base value. Model
    // 120 has 320 + 50 = 370 health, model 220 walks at 8.5 + 0.5 = 9 and has 7 + 3 = 10 s of
    // bullet time, and model 520 stays violent for 16 + 5 = 21 s.
    struct Case {
        int model;
        float maxHp;
        float walkSpeed;
        float violentTime;
        float shield;
        float bulletTime;
    };
    // Items last 6 s (shield) and 7 s (bullet time) at their current level.
    const Case cases[] = {
        {101, 100, 6.5f, 8, 6, 7},    // below mid: table values only
        {110, 200, 7, 10, 6, 7},      // score rate only, read elsewhere
        {120, 370, 7.5f, 12, 6, 7},   // + 50 health
        {220, 280, 9.0f, 12, 6, 10},  // + 0.5 speed, + 3 s bullet time
        {420, 480, 6.8f, 12, 10, 7},  // + 60 health, + 4 s shield
        {520, 300, 7.5f, 21, 6, 7},   // + 5 s violent time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        PlayerData::Instance().SetSelectedModel(c.model);
        PlayerData::Instance().SetItemNum(Item::BulletCount, 77);
        GameData& data = Make();
        EventLog log;
        log.WatchAll(data);
        // Any value but zero will do: it makes the reset done by Init visible.
        data.tryUseWeaponId = 305;
        data.Init();
        EXPECT_TRUE(data.isPause);
        EXPECT_EQ(data.tryUseWeaponId, 0);
        EXPECT_EQ(data.selectedModelId, c.model);
        // A model id packs two numbers. For 120 the remainder by 100 gives level 20, and the whole
        // division gives type 1.
        EXPECT_EQ(data.selectedModelLevel, c.model % 100);
        EXPECT_EQ(data.selectedModelType, c.model / 100);
        EXPECT_FLOAT_EQ(data.maxHp, c.maxHp);
        EXPECT_FLOAT_EQ(data.curHp(), c.maxHp);
        EXPECT_FLOAT_EQ(data.walkSpeed, c.walkSpeed);
        EXPECT_FLOAT_EQ(data.violentTime, c.violentTime);
        EXPECT_FLOAT_EQ(data.protectShieldValue, c.shield);
        EXPECT_FLOAT_EQ(data.bulletTimeValue, c.bulletTime);
        // This is the running time scale, where 1 is normal speed. The duration of the effect is
        // the separate bulletTimeValue checked above.
        EXPECT_FLOAT_EQ(data.bulletTime, 1.0f);
        EXPECT_FLOAT_EQ(data.curMp(), 0.0f);
        EXPECT_EQ(data.bulletCount(), 77);
        // A fatal check, because front() on an empty list is undefined.
        ASSERT_GE(log.lines.size(), 4u);
        // Pausing comes before the other values are announced, so their listeners already find the
        // run paused.
        EXPECT_EQ(log.lines.front(), "IsPause=true");
        GameObject::DestroyImmediate(data.gameObject());
    }
}

TEST_F(GameDataTest, InitFruitTallyInPayOutOrderAndUnlimitedBullets) {
    PlayerData::Instance().SetSelectedModel(101);
    PlayerData::Instance().SetItemNum(Item::BulletCount, 55);
    PlayerData::Instance().SetForeverNoLimitBullet(1);
    GameData& data = Make();
    data.Init();
    std::vector<Item> order;
    // The order of iteration matters here as well as the contents: all six fruits must be present
    // at zero, in this sequence.
    for (const auto& [type, count] : data.RewardDictionary) {
        order.push_back(type);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(order, (std::vector<Item>{Item::Apple, Item::Banana, Item::Ganoderma, Item::Ginseng, Item::Pear,
                                        Item::Grape}));
    EXPECT_TRUE(data.isForeverNoLimitBullet);
    EXPECT_EQ(data.bulletCount(), GameData::kUnlimitedBullets);
    // The unlimited figure exists only in the run. Were it written through, the player's real
    // stock of 55 would be lost.
    EXPECT_EQ(PlayerData::Instance().GetItemNum(Item::BulletCount), 55);
}

TEST_F(GameDataTest, DamageBoostCountsUnpausedTimeOnly) {
    GameData& data = Make();
    data.IsPause(false);

    // The boost lasts 5 s. After 3 s it is started again, so 4.8 s later it still holds although
    // 7.8 s have passed in all, and 0.4 s more takes it past its end. The margins of 0.2 s keep
    // the checks clear of frame rounding.
    data.WeaponDamageAdd(1.3f, 5);
    Run(3);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.3f);
    data.WeaponDamageAdd(1.3f, 5);  // restarts the full time
    Run(4.8f);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.3f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.0f);

    // Of this one second, 0.5 s passes before the pause. The 10 s of pause count for nothing, the
    // next 0.4 s makes 0.9 s, and the last 0.2 s makes 1.1 s and ends it.
    data.WeaponDamageAdd(2.0f, 1);
    Run(0.5f);
    data.IsPause(true);
    Run(10);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 2.0f);
    data.IsPause(false);
    Run(0.4f);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 2.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.0f);
}

TEST_F(GameDataTest, ANewBoostReplacesTheMultiplierAndZeroTimeEndsIt) {
    GameData& data = Make();
    data.IsPause(false);
    data.WeaponDamageAdd(1.3f, 5);
    // The second boost takes over completely: the factor is 1.5 and not 1.3 × 1.5, and the end
    // comes after 2 s and not after the first boost's 5 s.
    data.WeaponDamageAdd(1.5f, 2);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.5f);
    Run(2.2f);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.0f);

    // Ends within the call. No frame runs before the check.
    data.WeaponDamageAdd(1.3f, 0);
    EXPECT_FLOAT_EQ(data.weaponDamageAddition, 1.0f);
}

TEST_F(GameDataTest, DisablingDropsEverySubscriber) {
    GameData& data = Make();
    EventLog log;
    log.WatchAll(data);
    EXPECT_EQ(GameData::Instance(), &data);
    // Disabling is enough to empty the events; the object still exists and its setters can still
    // be called, but nobody hears them. Whoever enables it again has to subscribe again.
    data.gameObject()->SetActive(false);
    data.curHp(10);
    data.IsPause(true);
    data.curCoin(1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(data.IsPauseChangeEvent.Empty());
    EXPECT_TRUE(data.BadgeChangeEvent.Empty());
    GameObject::DestroyImmediate(data.gameObject());
    // The shared pointer is cleared on destruction, so code that may run after the scene has to
    // check it for null.
    EXPECT_EQ(GameData::Instance(), nullptr);
}

}  // namespace
}  // namespace hl
