// Fixed seeded bot runs, played headless through the same path as
// `hordeline --headless --scene game --bot --seconds 60 --seed 1 --report json`, must end exactly as
// recorded in tests/fixtures/scenarios/outcomes/bot_runs.json: kills, score, coins, distance, shots and
// what the streaming built. A change to any of them is a change to how the game plays, so a change meant
// only to make the game faster must leave them alone.
//
// When a change of play is intended, record the new figures with
//   HL_RECORD_OUTCOMES=1 build/hordeline_tests --gtest_filter='BotRunOutcome.*'
// which rewrites the fixture's "expect" values from the runs (keeping its keys) and review the diff.
#include "app/GameApp.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"
#include "support/ReportLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hl {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path FixturePath() {
    return std::filesystem::path(HL_TEST_FIXTURES) / "scenarios" / "outcomes" / "bot_runs.json";
}

Json ReadOutcomeFixture() {
    std::ifstream in(FixturePath());
    return Json::parse(in, nullptr, false);
}

// Plays one run as the command line would and returns its report.
Json PlayRun(const Json& run) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.bot = true;
    o.reportJson = true;
    o.scene = "game";
    o.seconds = run.at("seconds").get<double>();
    o.seed = run.at("seed").get<unsigned long long>();
    o.mode = run.at("mode").get<std::string>();
    if (run.contains("level")) o.level = run.at("level").get<int>();
    o.dataDir = dir.path().string();

    // A fresh save and fresh preferences in the run's own folder, as a new process would have.
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    GlobalConst::ResetForTests();

    testing::internal::CaptureStdout();
    int rc = GameApp(o).Run();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << out;
    PlayerData::ResetInstance();
    Json report = test::LastReportLine<Json>(out);
    EXPECT_FALSE(report.is_discarded()) << out;
    return report;
}

// Compares every value of `expected` (nested objects walked) with the same place in `actual`.
void ExpectSubset(const Json& expected, const Json& actual, const std::string& where) {
    for (const auto& [key, value] : expected.items()) {
        const std::string path = where + "/" + key;
        if (!actual.is_object() || !actual.contains(key)) {
            ADD_FAILURE() << path << " missing from the report";
            continue;
        }
        if (value.is_object()) {
            ExpectSubset(value, actual.at(key), path);
        } else {
            EXPECT_EQ(actual.at(key), value) << path;
        }
    }
}

// The same keys as `expected`, with the values the run gave.
Json Recorded(const Json& expected, const Json& actual) {
    Json out = Json::object();
    for (const auto& [key, value] : expected.items()) {
        if (!actual.is_object() || !actual.contains(key)) continue;
        out[key] = value.is_object() ? Recorded(value, actual.at(key)) : actual.at(key);
    }
    return out;
}

void CheckRun(const std::string& name) {
    Json fixture = ReadOutcomeFixture();
    ASSERT_FALSE(fixture.is_discarded()) << FixturePath();
    ASSERT_TRUE(fixture.contains(name)) << name << " not in " << FixturePath();
    const Json& run = fixture.at(name);
    Json report = PlayRun(run);
    ASSERT_TRUE(report.is_object());
    if (std::getenv("HL_RECORD_OUTCOMES")) {
        fixture[name]["expect"] = Recorded(run.at("expect"), report);
        std::ofstream(FixturePath()) << fixture.dump(2) << "\n";
        GTEST_SKIP() << "recorded " << name << " into " << FixturePath();
    }
    ExpectSubset(run.at("expect"), report, name);
}

TEST(BotRunOutcome, Level1) {
    CheckRun("level 1");
}

TEST(BotRunOutcome, Level3) {
    CheckRun("level 3");
}

TEST(BotRunOutcome, Endless) {
    CheckRun("endless");
}

}  // namespace
}  // namespace hl
