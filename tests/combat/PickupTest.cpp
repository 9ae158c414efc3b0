// Pickups in a whole game scene: what each kind does when the hero takes it, that a pickup applies at
// most once and never after the run has ended, and that the hero's trigger collects them.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "combat/PrizeExchangeSetting.h"
#include "combat/PropObs.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/PlayerSelfSkill.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/host/RecordingHost.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

// Every case checks all three, so a kind that plays another kind's sound fails as well as one that
// stays silent.
const char* const kPickupSounds[] = {"BloodBottle", "GetArm", "GetCoin"};

class PickupTest : public ::testing::Test {
  public:  // the case tables' lambdas reach in
    // Runs several times in the table-driven tests: once by gtest and again for each case. Each
    // run loads the game scene anew and fetches the three pointers again, so a pointer kept from
    // before the call must not be used after it. The player's choices are set before the scene
    // loads.
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;
        HeroBot::enabled = false;
        PrizeExchangeSetting::Instance().Set(false, 0.0f);
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(120);
        PlayerData::Instance().SetSelectedLevel(1);
        PlayerData::Instance().SetEquipWeaponState({101, 201});
        PlayerData::Instance().SetItemNum(PlayerData::ItemType::BulletCount, 50);
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(3);
        data_ = GameData::Instance();
        hero_ = PlayerController::Instance();
        hud_ = GamePlayerUIControllor::Instance();
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(hero_, nullptr);
        ASSERT_NE(hud_, nullptr);
        ASSERT_FALSE(data_->isPause);
        // Stops whatever the scene's start set playing, because the cases count playing sounds and
        // expect exactly 0 or 1.
        if (AudioManger::HasInstance()) AudioManger::Instance().StopAll();
    }
    // These values live in singletons that a scene reload does not replace. If the bottle bonus
    // stayed on, a later plain health bottle would heal 90 instead of 60.
    void TearDown() override {
        PlayerSelfSkill::Instance().addBloodBottleRateFlag = false;
        PlayerSelfSkill::Instance().addBloodBottleRate = 0.0f;
        PrizeExchangeSetting::Instance().Set(false, 0.0f);
        GlobalConst::ResetForTests();
    }
    // Adding a half rounds to the nearest frame instead of cutting down: 0.1 s is 6 frames and 4.5
    // s is 270.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    // A pickup placed on the road far ahead of the hero, as a prop group places it.
    PropObs* Place(const std::string& templateName, float x = 1000.0f) {
        // At the default x of 1000 the hero is too far away to touch the pickup, so it is taken
        // only when the test calls GetItem itself.
        GameObject* go = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, 1.1f, 0.0f));
        EXPECT_NE(go, nullptr) << templateName;
        if (!go) return nullptr;
        auto* prop = go->GetComponent<PropObs>();
        EXPECT_NE(prop, nullptr) << templateName;
        if (prop) prop->Init();
        return prop;
    }
    bool Spawned(PropObs* prop) { return PoolManager::Get("ItemPool")->IsSpawned(prop->gameObject()); }
    // Counts as 0 when no audio manager exists yet, so a kind without a sound does not need one.
    int Playing(const char* sound) {
        return AudioManger::HasInstance() ? AudioManger::Instance().GetPlayingAudioNumber(sound) : 0;
    }
    int Count(PropKind kind) { return data_->pickupCounts[static_cast<int>(kind)]; }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    GameData* data_ = nullptr;
    PlayerController* hero_ = nullptr;
    GamePlayerUIControllor* hud_ = nullptr;
};

TEST_F(PickupTest, EachKindAppliesItsEffectPlaysItsSoundAndGoesBackToItsPool) {
    struct Case {
        const char* what;
        const char* templateName;
        PropKind kind;
        std::function<void(PickupTest&)> before;
        std::function<void(PickupTest&)> check;
        const char* sound;  // nullptr: no pickup sound of its own
    };
    // A null "before" means the fresh scene is already the right starting point. The state a case
    // needs is set before its pickup is placed, which matters for the egg.
    const Case cases[] = {
        {"coin: ten coins, no sound", "Prop_Coin", PropKind::Coin, nullptr,
         [](PickupTest& t) { EXPECT_EQ(t.data_->curCoin(), 10); }, nullptr},
        {"health bottle: 30 % of 200 heals 60", "Prop_HealthBottle", PropKind::Blood,
         [](PickupTest& t) {
             t.data_->maxHp = 200.0f;
             t.data_->curHp(100.0f);
         },
         [](PickupTest& t) { EXPECT_FLOAT_EQ(t.data_->curHp(), 160.0f); }, "BloodBottle"},
        {"health bottle with the bottle bonus 0.5 heals 90", "Prop_HealthBottle", PropKind::Blood,
         [](PickupTest& t) {
             // The bonus scales the bottle's share and is not added to it: 200 * 0.3 * 1.5 = 90,
             // so 100 becomes 190. Adding 0.5 to 0.3 would heal 160 and stop at full health.
             t.data_->maxHp = 200.0f;
             t.data_->curHp(100.0f);
             PlayerSelfSkill::Instance().addBloodBottleRateFlag = true;
             PlayerSelfSkill::Instance().addBloodBottleRate = 0.5f;
         },
         [](PickupTest& t) { EXPECT_FLOAT_EQ(t.data_->curHp(), 190.0f); }, "BloodBottle"},
        {"health bottle stops at full health", "Prop_HealthBottle", PropKind::Blood,
         [](PickupTest& t) { t.data_->curHp(t.data_->maxHp - 5.0f); },
         [](PickupTest& t) { EXPECT_FLOAT_EQ(t.data_->curHp(), t.data_->maxHp); }, "BloodBottle"},
        {"shield: the shield goes up", "Prop_Shield", PropKind::Shield, nullptr,
         [](PickupTest& t) {
             // The data's flag and the HUD's running timer are separate state and must agree, here
             // and in the violent case below.
             EXPECT_TRUE(t.data_->IsProtectShield());
             EXPECT_TRUE(t.hud_->shieldRunning());
         },
         nullptr},
        {"shield in the violent state: none starts", "Prop_Shield", PropKind::Shield,
         [](PickupTest& t) { t.data_->curMp(t.data_->maxMp); },
         [](PickupTest& t) {
             // Filling mp to its maximum is what brings on the violent state; this confirms it
             // before the shield's absence is taken to mean anything.
             EXPECT_TRUE(t.data_->isViolentState);
             EXPECT_FALSE(t.data_->IsProtectShield());
             EXPECT_FALSE(t.hud_->shieldRunning());
         },
         nullptr},
        {"clock: slow motion", "Prop_BulletTime", PropKind::BulletTime, nullptr,
         [](PickupTest& t) {
             EXPECT_TRUE(t.data_->IsBulletTime());
             EXPECT_FLOAT_EQ(t.data_->bulletTime, 0.3f);
         },
         nullptr},
        {"bomb strike: the bombs fall", "Prop_FlyBomb", PropKind::FlyBomb, nullptr,
         [](PickupTest& t) { EXPECT_TRUE(t.data_->isFlyBombing); }, nullptr},
        {"weapon with 50 bullets: the gun, and 130 bullets", "Prop_Weapon_3", PropKind::Weapon,
         [](PickupTest& t) { t.data_->bulletCount(50); },
         [](PickupTest& t) {
             // Weapon ids carry their series in the hundreds, so 301 / 100 = 3 matches
             // Prop_Weapon_3.
             EXPECT_EQ(t.data_->tryUseWeaponId, 301);
             EXPECT_EQ(t.data_->curUseWeaponId / 100, 3);
             EXPECT_EQ(t.data_->bulletCount(), 130);
         },
         "GetArm"},
        {"weapon with 200 bullets: 200 stay", "Prop_Weapon_4", PropKind::Weapon,
         [](PickupTest& t) { t.data_->bulletCount(200); },
         [](PickupTest& t) {
             EXPECT_EQ(t.data_->curUseWeaponId / 100, 4);
             // Together with the case above, this rules out a plain addition of 80, which would
             // give 280 here.
             EXPECT_EQ(t.data_->bulletCount(), 200);
         },
         "GetArm"},
        {"weapon in the violent state: the hands stay, the bullets come", "Prop_Weapon_2", PropKind::Weapon,
         [](PickupTest& t) {
             t.data_->bulletCount(50);
             t.data_->curMp(t.data_->maxMp);
         },
         [](PickupTest& t) {
             // The weapon in hand stays 701, while the picked-up one is still recorded as the
             // try-out weapon, and the bullets rise as they do outside this state.
             EXPECT_EQ(t.data_->curUseWeaponId, 701);
             EXPECT_EQ(t.data_->tryUseWeaponId, 201);
             EXPECT_EQ(t.data_->bulletCount(), 130);
         },
         "GetArm"},
        {"badge: one more", "Prop_Badge", PropKind::Badge, nullptr,
         [](PickupTest& t) { EXPECT_FLOAT_EQ(t.data_->curBadge(), 1.0f); }, "BloodBottle"},
        {"colour egg: one more egg in the store", "Prop_ColorEgg", PropKind::ColorEgg,
         [](PickupTest&) {
             // The event has to be on with a certain roll before the egg is placed; otherwise the
             // egg would be inactive and the loop's assertion would stop the test.
             PrizeExchangeSetting::Instance().Set(true, 1.0f);
             PlayerData::Instance().SetItemNum(PlayerData::ItemType::ColorEgg, 2);
         },
         [](PickupTest&) { EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::ColorEgg), 3); },
         "GetCoin"},
        {"damage boost: 1.3 times the damage", "Prop_DamageDouble", PropKind::DamageDouble, nullptr,
         [](PickupTest& t) { EXPECT_FLOAT_EQ(t.data_->weaponDamageAddition, 1.3f); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case its own scene, so that health, bullets and pickup counts start fresh;
        // the count of exactly 1 below depends on it.
        SetUp();
        if (c.before) c.before(*this);
        PropObs* prop = Place(c.templateName);
        ASSERT_NE(prop, nullptr);
        ASSERT_TRUE(prop->isActive);
        // Called directly, with no frame run before the checks, so each effect has to be in place
        // as soon as GetItem returns.
        prop->GetItem();
        c.check(*this);
        EXPECT_FALSE(Spawned(prop));
        EXPECT_FALSE(prop->isActive);
        EXPECT_EQ(Count(c.kind), 1);
        for (const char* sound : kPickupSounds)
            EXPECT_EQ(Playing(sound), c.sound && std::string(c.sound) == sound ? 1 : 0) << sound;
        TearDown();
    }
}

TEST_F(PickupTest, AShieldOrClockTakenWhileItsEffectRunsIsUsedUpWithoutLengtheningIt) {
    struct Case {
        const char* templateName;
        std::function<float(PickupTest&)> left;
    };
    // Each entry reads the HUD value that belongs to the running effect.
    const Case cases[] = {
        {"Prop_Shield", [](PickupTest& t) { return t.hud_->protectShieldValue; }},
        {"Prop_BulletTime", [](PickupTest& t) { return t.hud_->bulletTimeValue; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        SetUp();
        Place(c.templateName)->GetItem();
        // Lets the effect run for a while first, so that a restart by the second pickup would show
        // as a changed value. No frame passes between the two readings, so they must be equal.
        Run(2.0f);
        const float before = c.left(*this);
        PropObs* second = Place(c.templateName);
        second->GetItem();
        EXPECT_FALSE(Spawned(second));
        EXPECT_FLOAT_EQ(c.left(*this), before);
        TearDown();
    }
}

TEST_F(PickupTest, ASecondDamageBoostRestartsItsFiveSecondsAndAPauseHoldsThem) {
    Place("Prop_DamageDouble")->GetItem();
    Run(3.0f);
    Place("Prop_DamageDouble")->GetItem();
    Run(4.5f);
    EXPECT_FLOAT_EQ(data_->weaponDamageAddition, 1.3f);
    data_->IsPause(true);
    Run(10.0f);
    EXPECT_FLOAT_EQ(data_->weaponDamageAddition, 1.3f);
    data_->IsPause(false);
    Run(0.7f);
    EXPECT_FLOAT_EQ(data_->weaponDamageAddition, 1.0f);
}

TEST_F(PickupTest, APickupAppliesOnceAndNothingOnceTheRunHasEndedOrItIsBackInItsPool) {
    struct Case {
        const char* what;
        std::function<void(PickupTest&, PropObs*)> act;
        int coins;
        bool leftOnRoad;
    };
    // A refused pickup stays spawned on the road. The last case is also refused, but it is off the
    // road because the pool took it back first, not because it was collected.
    const Case cases[] = {
        {"touched twice in one step", [](PickupTest&, PropObs* p) { p->GetItem(), p->GetItem(); }, 10, false},
        {"after the win",
         [](PickupTest& t, PropObs* p) {
             t.data_->IsWin = true;
             p->GetItem();
         },
         0, true},
        {"in the step the hero's health ran out",
         [](PickupTest& t, PropObs* p) {
             // No frame runs between the two calls, so the refusal has to come from the health
             // itself and cannot wait for a later step to end the run.
             t.data_->curHp(0.0f);
             p->GetItem();
         },
         0, true},
        {"after its section went back to the pool",
         [](PickupTest&, PropObs* p) {
             PoolManager::Get("ItemPool")->Despawn(p->gameObject());
             p->GetItem();
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PropObs* prop = Place("Prop_Coin");
        c.act(*this, prop);
        EXPECT_EQ(data_->curCoin(), c.coins);
        // A coin pickup is worth ten coins, so 10 / 10 = 1 shows that the double touch was also
        // counted once, and 0 that a refused one was not counted.
        EXPECT_EQ(Count(PropKind::Coin), c.coins / 10);
        EXPECT_EQ(Spawned(prop), c.leftOnRoad);
        TearDown();
    }
}

TEST_F(PickupTest, TheHeroCollectsWhatItRunsIntoButNotWhilePaused) {
    // Placing the pickup at the hero's own x lets the trigger find it within a few frames, without
    // a call to GetItem.
    const float x = hero_->transform()->position().x;
    data_->IsPause(true);
    PropObs* paused = Place("Prop_Badge", x);
    Run(0.1f);
    EXPECT_TRUE(Spawned(paused));
    EXPECT_FLOAT_EQ(data_->curBadge(), 0.0f);
    // Has to go before the pause ends; left in place, it would be collected too and the badge
    // count below would be 2.
    PoolManager::Get("ItemPool")->Despawn(paused->gameObject());
    data_->IsPause(false);
    PropObs* badge = Place("Prop_Badge", x);
    Run(0.1f);
    EXPECT_FALSE(Spawned(badge));
    EXPECT_FLOAT_EQ(data_->curBadge(), 1.0f);
    // The hero still refers to the pickup it touched last, even though that one is already back in
    // its pool.
    EXPECT_EQ(hero_->item, badge);
}

TEST_F(PickupTest, AColourEggShowsOnlyWhileThePrizeEventIsOnAndItsRollComesUp) {
    struct Case {
        bool enabled;
        float probability;
        bool shown;
    };
    // Probabilities of 1 and 0 make the roll certain, so the result does not depend on chance. The
    // setting is changed before the egg is placed because the egg's state is checked right after
    // placing.
    for (const Case c : {Case{false, 1.0f, false}, Case{true, 1.0f, true}, Case{true, 0.0f, false}}) {
        PrizeExchangeSetting::Instance().Set(c.enabled, c.probability);
        PropObs* egg = Place("Prop_ColorEgg");
        EXPECT_EQ(egg->gameObject()->activeSelf(), c.shown) << c.enabled << " " << c.probability;
        EXPECT_EQ(egg->isActive, c.shown);
        // Taking a hidden egg must change nothing, so the count stays 0 for it.
        egg->GetItem();
        EXPECT_EQ(Count(PropKind::ColorEgg), c.shown ? 1 : 0);
        // A collected egg has already gone back to the pool, while a hidden one may still be
        // spawned and is returned here.
        if (Spawned(egg)) PoolManager::Get("ItemPool")->Despawn(egg->gameObject());
        // This loop keeps one scene for all its cases, so the count is reset by hand; otherwise
        // the egg taken in the second case would still be counted in the third.
        data_->pickupCounts[static_cast<int>(PropKind::ColorEgg)] = 0;
    }
}

}  // namespace
}  // namespace hl
