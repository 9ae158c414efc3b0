/*
 * Checks a ticker that fills text lines with a congratulation, a phone number and a prize and runs
 * them to the left. The weighted choice is tested alone, then within whole lines; the phone draw
 * and the movement follow. Tests that need a component create an Engine before their objects and
 * set phoneLookup to a lambda, so the numbers come from the test.
 */
#include "streaming/WordRunDisplay.h"

#include "data/RandomPhoneNumData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

TEST(WordRunDisplayTest, ThePrizeIsTheFirstWhoseRunningWeightReachesTheDraw) {
    struct Case {
        std::vector<int> weights;
        int r;
        int prize;
    };
    // Weights {3, 2} give running sums 3 and 5, so draws 0 and 3 stop at entry 0 while 4 and 5 go
    // on to entry 1. Without weights there is nothing to choose and the result is -1.
    const Case cases[] = {
        {{0, 0, 5}, 0, 0},  // the first entry also wins a draw of 0, even with no weight of its own
        {{0, 0, 5}, 1, 2}, {{0, 0, 5}, 5, 2},
        {{3, 2}, 0, 0},     {{3, 2}, 3, 0},    {{3, 2}, 4, 1}, {{3, 2}, 5, 1},
        {{7}, 7, 0},        {{}, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordRunDisplay::ChoosePrize(c.weights, c.r), c.prize) << "r = " << c.r;
}

// With weights 0, 0, 5 a line names the first prize one time in six and the third otherwise.
TEST(WordRunDisplayTest, LinesReadCongratulationNumberTextAndPrize) {
    Engine engine;
    // The fixed seed repeats the same draws on each run, so the bounds below cannot fail by
    // chance.
    Random::InitState(7);
    WordRunDisplay* ticker = GameObject::Create("Ticker")->AddComponent<WordRunDisplay>();
    ticker->getText = "获得了";
    ticker->weightList = {0, 0, 5};
    ticker->resultTextList = {"50钻石", "英雄疾影", "2000金币"};
    ticker->PhoneNumAmount = 3;
    ticker->phoneLookup = [](int row) { return std::string("13") + std::to_string(row) + "****0417"; };
    int first = 0, third = 0;
    std::string line;
    for (int i = 0; i < 600; ++i) {
        ticker->MakeLineText(line);
        ASSERT_EQ(line.rfind("恭喜13", 0), 0u) << line;
        // The suffix includes getText, which also proves that the text stands directly before the
        // prize. A line naming the second prize, whose weight is 0, would match neither suffix and
        // fail.
        const bool isFirst = line.ends_with("获得了50钻石");
        const bool isThird = line.ends_with("获得了2000金币");
        ASSERT_TRUE(isFirst || isThird) << line;
        first += isFirst;
        third += isThird;
    }
    // Draws 0 to 5 are six values and only 0 picks the first prize: 600 / 6 = 100 expected, with
    // 40 allowed either way.
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 140);
    EXPECT_EQ(first + third, 600);
}

TEST(WordRunDisplayTest, PhoneRowsAreRedrawnAtMostABoundedNumberOfTimes) {
    Engine engine;
    struct Case {
        const char* name;
        int goodFromDraw;  // the lookup answers a good number from this draw on; 0: never
        int amount;
        int expectedDraws;
        bool fallback;
    };
    const Case cases[] = {
        {"good at once", 1, 100, 1, false},
        {"good on the third draw", 3, 100, 3, false},
        {"none in the table", 0, 100, WordRunDisplay::kMaxPhoneDraws, true},
        {"no rows to draw from", 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordRunDisplay* ticker = GameObject::Create("Ticker")->AddComponent<WordRunDisplay>();
        ticker->PhoneNumAmount = c.amount;
        int draws = 0;
        // The short number is refused and drawn again. With an amount of 0 the lookup must not be
        // called at all, although it would answer a good number at once.
        ticker->phoneLookup = [&](int row) {
            EXPECT_GE(row, 1);
            EXPECT_LE(row, c.amount);
            ++draws;
            return c.goodFromDraw && draws >= c.goodFromDraw ? std::string("186****2025") : std::string("1860000");
        };
        Log::Capture log;
        const std::string num = ticker->DrawPhoneNum();
        EXPECT_EQ(draws, c.expectedDraws);
        EXPECT_EQ(num, c.fallback ? WordRunDisplay::kFallbackPhoneNum : "186****2025");
        EXPECT_EQ(log.Contains(Log::Level::Error, "Data/RandomPhoneNumData/PhoneNumData"), c.fallback);
        if (c.fallback) {
            // Said once, not on every line.
            log.Clear();
            ticker->DrawPhoneNum();
            EXPECT_FALSE(log.HasErrors());
        }
    }
}

TEST(WordRunDisplayTest, LinesRunLeftAndComeBackAtTheRightWithANewText) {
    Engine engine;
    GameObject* root = GameObject::Create("Ticker");
    std::vector<TextMesh*> lines;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Line" + std::to_string(i), root->transform());
        go->transform()->SetLocalPosition({0.0f, 4.0f, 1.0f});
        lines.push_back(go->AddComponent<TextMesh>());
    }
    // Built while active (it reads its table row), then set up and enabled again.
    WordRunDisplay* ticker = root->AddComponent<WordRunDisplay>();
    root->SetActive(false);
    ticker->TextList = lines;
    ticker->getText = "获得了";
    ticker->weightList = {1};
    ticker->resultTextList = {"5000金币"};
    ticker->PhoneNumAmount = 1000;
    int row = 0;
    // Each call gives a new four-digit ending, so a rewritten line is sure to differ from its old
    // text.
    ticker->phoneLookup = [&](int) { return "138****" + std::to_string(1000 + (row++ % 9000)); };
    root->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = lines[i]->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, 450.0f + 320.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(p.y, 4.0f);
        EXPECT_FLOAT_EQ(p.z, 1.0f);
        EXPECT_EQ(lines[i]->text, "恭喜138****" + std::to_string(1000 + i) + "获得了5000金币");
    }
    // A line restarts once it is at or beyond 600 - 3 x 320 = -360, then moves on at 50 units a second.
    const std::string firstText = lines[0]->text;
    ticker->Step(8.0f);
    ticker->Step(8.0f);
    ticker->Step(0.5f);
    EXPECT_FLOAT_EQ(lines[0]->transform()->localPosition().x, -375.0f);
    EXPECT_EQ(lines[0]->text, firstText);
    ticker->Step(0.5f);
    EXPECT_FLOAT_EQ(lines[0]->transform()->localPosition().x, 575.0f);
    EXPECT_NE(lines[0]->text, firstText);
    EXPECT_FLOAT_EQ(lines[1]->transform()->localPosition().x, -80.0f);
}

}  // namespace
}  // namespace hl
