/*
 * Checks that command line arguments become the right Options, or an exit code when the program
 * should not go on. The tests go through a small helper that builds an argv the way a program
 * receives it. Accepted input must leave the exit code empty. Refused input must give code 2 and a
 * message on stderr, while a request for help gives 0 and prints to stdout.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// Takes the arguments by value because it adds the program name as argv[0] and hands out writable
// pointers into the strings. The pointers are gathered after the insert, since inserting can move
// the strings. The list at the end holds the scene names the parser accepts, which is why "game"
// passes below and "nowhere" does not.
CommandLine::Result Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "hordeline");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), {"street", "game"});
}

TEST(CommandLine, ValidOptions) {
    auto r = Parse({"--headless", "--frames",     "120",     "--seed",      "9",    "--speed",
                    "max",        "--screenshot", "out.png", "--report",    "json", "--quality",
                    "low",        "--window",     "800x600", "--scene",     "game", "--level",
                    "3",          "--mode",       "endless", "--character", "205",  "--bot"});
    // An empty exitCode means the program may go on. The optional values below are dereferenced,
    // so the test stops here if parsing failed.
    ASSERT_FALSE(r.exitCode);
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 120);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_TRUE(o.speedMax);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.reportJson);
    EXPECT_EQ(o.quality, "low");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.scene, "game");
    EXPECT_EQ(*o.level, 3);
    EXPECT_EQ(o.mode, "endless");
    EXPECT_EQ(*o.character, 205);
    EXPECT_TRUE(o.bot);
    // An option that was not given stays without a value, so "no level" can be told from any level
    // number.
    EXPECT_FALSE(Parse({}).options.level);
    EXPECT_FALSE(Parse({}).options.verbose);
    EXPECT_TRUE(Parse({"--verbose"}).options.verbose);
    EXPECT_EQ(Parse({"--until", "end", "--seconds", "400"}).options.until, "end");
    EXPECT_TRUE(Parse({}).options.until.empty());
    // "level" takes a second word with the number, which lands in untilLevel while until keeps the
    // bare word.
    const auto untilLevel = Parse({"--until", "level", "4", "--seconds", "900"}).options;
    EXPECT_EQ(untilLevel.until, "level");
    EXPECT_EQ(untilLevel.untilLevel, 4);
    EXPECT_EQ(untilLevel.seconds, 900.0);
}

// Pairs with the refusals below: 60000000 frames pass and 60000001 do not, and the largest 64-bit
// seed passes while the number one above it must be refused rather than wrap to 0.
TEST(CommandLine, TheLimitsThemselvesAreAccepted) {
    EXPECT_FALSE(Parse({"--seconds", "1000000"}).exitCode);
    EXPECT_FALSE(Parse({"--frames", "60000000"}).exitCode);
    auto seed = Parse({"--seed", "18446744073709551615"});
    ASSERT_FALSE(seed.exitCode);
    EXPECT_EQ(*seed.options.seed, 18446744073709551615ull);
    EXPECT_DOUBLE_EQ(*Parse({"--seconds", "0.5"}).options.seconds, 0.5);
}

TEST(CommandLine, BadInputExitsWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-option"},
        {"--frames", "ten"},
        {"--frames", "-5"},
        {"--scene", "nowhere"},
        {"--quality", "ultra"},
        {"--window", "big"},
        {"--window", "10x10"},
        {"--speed", "warp"},
        {"--frames", "5", "--seconds", "2"},
        {"--report", "xml"},
        {"stray-argument"},
        {"--level", "0"},
        {"--mode", "story"},
        {"--character", "7"},
        // Values the game cannot honour: NaN and infinity pass a plain range check.
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "0"},
        {"--seconds", "1e7"},
        {"--frames", "60000001"},
        {"--frames", "99999999999999999999"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--until", "later"},
        {"--until"},
        {"--until", "level"},
        {"--until", "level", "0"},
        {"--until", "level", "2x"},
        {"--until", "end", "2"},
        {"--clock", "tomorrow"},
        {"--clock", "+1y"},
    };
    // The capture is opened and closed around each single parse, so a message from one case cannot
    // satisfy the check of the next, and no assertion can leave the test while stderr is still
    // captured.
    for (const auto& args : bad) {
        testing::internal::CaptureStderr();
        auto r = Parse(args);
        std::string err = testing::internal::GetCapturedStderr();
        // An ASSERT, because the next line dereferences the exit code.
        ASSERT_TRUE(r.exitCode) << args[0];
        EXPECT_EQ(*r.exitCode, 2) << args[0];
        EXPECT_NE(err.find("hordeline:"), std::string::npos) << args[0];
    }
    testing::internal::CaptureStdout();
    auto help = Parse({"--help"});
    std::string out = testing::internal::GetCapturedStdout();
    // A set exit code is not always an error: help also ends the program, but with 0.
    EXPECT_EQ(*help.exitCode, 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace hl
