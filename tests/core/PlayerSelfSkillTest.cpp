/*
 * Checks which bonuses a hero id switches on and with what values, read from the hero rows that
 * RunTables puts into the table singletons. Each test therefore creates RunTables before it calls
 * Init. Granted turns the flag and value pairs into one list, so a single comparison covers the
 * bonuses that must be on and those that must stay off.
 */
#include "core/PlayerSelfSkill.h"

#include "core/RunTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hl {
namespace {

// The flags that are set, by name, with their values.
std::vector<std::pair<std::string, float>> Granted(const PlayerSelfSkill& s) {
    std::vector<std::pair<std::string, float>> out;
    auto add = [&](const char* name, bool flag, float value) {
        // A value whose flag is off is left out, so a number behind a cleared flag does not count
        // as a bonus.
        if (flag) out.emplace_back(name, value);
    };
    add("score", s.addScoreRateFlag, s.addScoreRate);
    add("hp", s.addHpValueFlag, s.addHpValue);
    add("speed", s.addSpeedValueFlag, s.addSpeedValue);
    add("bulletTime", s.addBulletTimeValueFlag, s.addBulletTimeValue);
    add("coin", s.addCoinRateFlag, s.addCoinRate);
    add("bloodBottle", s.addBloodBottleRateFlag, s.addBloodBottleRate);
    add("shield", s.addProtectShieldValueFlag, s.addProtectShieldValue);
    add("mp", s.addMpValueFlag, s.addMpValue);
    add("violent", s.addViolentTimeValueFlag, s.addViolentTimeValue);
    return out;
}

TEST(PlayerSelfSkillTest, BonusesByTypeAndLevel) {
    test::RunTables tables;
    using Bonuses = std::vector<std::pair<std::string, float>>;
    // The last two digits are the level. 109 is one short of MidLevel 10 and gets nothing, 110
    // gets MidLevelSkillValue 0.1, and 120, at MaxLevel 20, adds MaxLevelSkillValue 50.
    const std::vector<std::pair<int, Bonuses>> cases = {
        {101, {}},
        {109, {}},
        {110, {{"score", 0.1f}}},
        {120, {{"score", 0.1f}, {"hp", 50.0f}}},
        {220, {{"speed", 0.5f}, {"bulletTime", 3.0f}}},
        {320, {{"coin", 0.2f}, {"bloodBottle", 0.4f}}},
        {420, {{"hp", 60.0f}, {"shield", 4.0f}}},
        {520, {{"violent", 5.0f}, {"mp", 2.0f}}},
    };
    PlayerSelfSkill skill;
    for (const auto& [id, expected] : cases) {
        skill.Init(120);  // a previous run's flags must not survive
        skill.Init(id);
        auto granted = Granted(skill);
        auto want = expected;
        // Granted lists bonuses in its own fixed order, which the cases need not follow: 520 names
        // violent before mp.
        std::sort(granted.begin(), granted.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(granted, want) << "character " << id;
    }
    skill.Reset();
    EXPECT_TRUE(Granted(skill).empty());
}

TEST(PlayerSelfSkillTest, InitWithoutIdUsesTheSelectedCharacter) {
    test::RunTables tables;
    // The selection lives in the PlayerData singleton, which RunTables resets, so it has to be set
    // after the tables exist.
    PlayerData::Instance().SetSelectedModel(420);
    PlayerSelfSkill skill;
    skill.Init();
    EXPECT_TRUE(skill.addProtectShieldValueFlag);
}

}  // namespace
}  // namespace hl
