// The game starts on the story; the bot leaves it by the skip button and reaches the menus, a player who
// has seen it may leave at once, and --scene menu still goes straight to the menus.
#include "app/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

namespace fs = std::filesystem;
using test::GameProcess;

nlohmann::json Report(const GameProcess::Outcome& r) {
    auto report = nlohmann::json::parse(r.out, nullptr, false);
    return report.is_object() ? report : nlohmann::json::object();
}

TEST(IntroScene, TheGameOpensOnTheStoryAndTheBotSkipsItToTheMenusOnceSeenAtOnce) {
    test::TempDir data;
    const std::string dir = data.path().string();
    struct Case {
        std::vector<std::string> args;
        const char* scene;  // where the run ends
    };
    // In order, on one data folder: a first start without the bot stays in the story; the bot waits for
    // the skip button (10 s on a first start) and plays on into the menus; from then on the story may be
    // left at once, so a short bot run is in the menus too.
    const std::vector<Case> cases = {
        {{"--seconds", "9"}, "intro"},
        {{"--bot", "--seconds", "14"}, "menu"},
        {{"--bot", "--seconds", "3"}, "menu"},
        {{"--scene", "menu", "--seconds", "1"}, "menu"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--speed", "max", "--report", "json", "--data-dir", dir};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = GameProcess::Run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto report = Report(r);
        EXPECT_EQ(report.value("scene", ""), c.scene) << r.out;
        EXPECT_EQ(report.value("errors", -1), 0) << r.out << r.err;
    }
    EXPECT_NE(test::ReadFile(data.path() / "settings.json").find("\"introSeen\": true"), std::string::npos);
}

}  // namespace
}  // namespace hl
