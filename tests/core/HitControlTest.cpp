// Combo windows on the real HUD: chains, bonuses, pauses, the win and the count display.
#include "core/HitControl.h"

#include "core/HudTestWorld.h"
#include "data/HitData.h"
#include "platform/ui/UiLabel.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

class HitControlTest : public test::HudTestWorld {
  protected:
    void SetUp() override {
        HudTestWorld::SetUp();
        hit_ = HitControl::Instance();
        ASSERT_NE(hit_, nullptr);
        ASSERT_NE(hit_->hitNumGO, nullptr);
        ASSERT_NE(hit_->countText, nullptr);
        ASSERT_NE(hit_->labelSprite, nullptr);
    }
    float Score() const { return data_->curScore(); }
    HitControl* hit_ = nullptr;
};

// One kill after `gap` seconds of play; a pause of `pauseFor` seconds comes first.
struct Kill {
    float gap = 0.0f;
    float pauseFor = 0.0f;
};

struct WindowCase {
    const char* name;
    std::vector<Kill> kills;
    int chainAfterLast;    // killCount right after the last kill
    float paidBeforeLast;  // bonus already paid when the last kill comes
    float paidInAll;       // once the last window has closed
    const char* shownCount;  // the count display after the last kill ("" when hidden)
};

TEST_F(HitControlTest, ChainsPayTheirBonusWhenTheWindowCloses) {
    const std::vector<WindowCase> cases = {
        {"two kills 1.5 s apart", {{0.0f}, {1.5f}}, 2, 0, 0, "2"},
        {"three kills", {{0.0f}, {1.0f}, {1.0f}}, 3, 0, 4, "3"},
        {"five kills", {{0.0f}, {1.0f}, {1.0f}, {1.0f}, {1.0f}}, 5, 0, 18, "5"},
        {"a 2.1 s gap starts anew after paying", {{0.0f}, {1.0f}, {1.0f}, {2.1f}}, 1, 4, 4, ""},
        {"a pause holds the window", {{0.0f}, {1.9f}, {1.9f, 5.0f}}, 3, 0, 4, "3"},
        {"the first kill shows no count", {{0.0f}}, 1, 0, 0, ""},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Let any earlier chain close, then start from a clean display.
        Run(2.5f);
        hit_->HideHit();
        const float start = Score();
        for (size_t i = 0; i < c.kills.size(); ++i) {
            if (c.kills[i].pauseFor > 0.0f) {
                data_->IsPause(true);
                Run(c.kills[i].pauseFor);
                data_->IsPause(false);
            }
            Run(c.kills[i].gap);
            if (i + 1 == c.kills.size()) {
                EXPECT_FLOAT_EQ(Score() - start, c.paidBeforeLast);
            }
            hit_->AddKillCount();
        }
        EXPECT_EQ(hit_->killCount, c.chainAfterLast);
        const bool shown = hit_->hitNumGO->activeSelf();
        EXPECT_EQ(shown ? hit_->countText->text : std::string(), c.shownCount);
        Run(2.5f);
        EXPECT_FLOAT_EQ(Score() - start, c.paidInAll);
        EXPECT_EQ(hit_->killCount, 0);
    }
}

TEST_F(HitControlTest, WinPaysTheRunningChainOnce) {
    for (int i = 0; i < 4; ++i) {
        hit_->AddKillCount();
        Run(0.5f);
    }
    const float before = Score();
    hit_->Win();
    EXPECT_FLOAT_EQ(Score() - before, 10.0f);
    hit_->Win();
    hit_->AddKillCount();  // the winning kill reports after the win
    Run(3.0f);
    EXPECT_FLOAT_EQ(Score() - before, 10.0f);
    EXPECT_EQ(hit_->chainsPaid, 1);
    EXPECT_EQ(hit_->bonusTotal, 10);
    EXPECT_EQ(hit_->bestChain, 4);
}

TEST_F(HitControlTest, CountDisplayPopsAndHidesTwoSecondsAfterTheLastKill) {
    hit_->AddKillCount();
    hit_->AddKillCount();
    ASSERT_TRUE(hit_->hitNumGO->activeSelf());
    EXPECT_FLOAT_EQ(hit_->hitNumGO->transform()->localScale().x, 2.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(hit_->hitNumGO->transform()->localScale().x, 1.0f);
    Run(1.5f);
    hit_->AddKillCount();  // a later kill puts the hide off again
    Run(1.5f);
    EXPECT_TRUE(hit_->hitNumGO->activeSelf());
    Run(0.6f);
    EXPECT_FALSE(hit_->hitNumGO->activeSelf());
}

TEST_F(HitControlTest, ABurstOfKillsInOneFrameMakesOnePop) {
    // Warm the tween pool with one ordinary chain first, then let it end.
    for (int i = 0; i < 3; ++i) hit_->AddKillCount();
    Run(2.5f);
    const int pooled = Tweens::Manager().PooledCount();
    for (int i = 0; i < 12; ++i) hit_->AddKillCount();  // a bomb strike or a cleared road
    EXPECT_EQ(Tweens::Manager().PooledCount(), pooled);
    EXPECT_EQ(hit_->countText->text, "12");
    Run(0.4f);
    EXPECT_FLOAT_EQ(hit_->hitNumGO->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(hit_->labelSprite->gameObject()->activeSelf());  // 10 came and went: 12 has no label
}

class HitDataTest : public ::testing::Test {
  protected:
    void TearDown() override { HitData::ResetInstance(); }
    static void Load(const char* text) {
        HitData::ResetInstance();
        ASSERT_TRUE(HitData::Instance().InitDataFromText(text, "Data/HitData"));
    }
};

TEST_F(HitDataTest, LabelsShowAtExactlyTheListedCounts) {
    struct Case {
        const char* table;
        std::vector<std::pair<int, std::string>> lookups;
    };
    const std::vector<Case> cases = {
        {"ID,Count,UseSpriteName\r\n1,3,good\r\n2,5,great\r\n3,10,unstoppable\r\n",
         {{1, ""}, {2, ""}, {3, "good"}, {4, ""}, {5, "great"}, {9, ""}, {10, "unstoppable"}, {11, ""}, {30, ""}}},
        {"ID,Count,UseSpriteName\r\n1,5,great\r\n2,3,good\r\n",
         {{3, ""}, {4, ""}, {5, "great"}}},  // below the first row's count there is no label
        {"ID,Count,UseSpriteName\r\n1,3,first\r\n2,3,second\r\n", {{3, "first"}}},
        {"ID,Count,UseSpriteName\r\n", {{3, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Load(c.table);
        for (const auto& [count, sprite] : c.lookups) {
            EXPECT_EQ(HitData::Instance().GetSprite(count), sprite) << count;
        }
    }
}

TEST_F(HitDataTest, LimitCountMirrorsTheRowsAndEntryZeroIsUnused) {
    Load("ID,Count,UseSpriteName\r\n1,3,good\r\n2,5,great\r\n");
    HitData::Instance().InitCount();
    EXPECT_EQ(HitData::Instance().limitCount, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(HitData::Instance().GetUseSpriteName(2), "great");
}

TEST_F(HitControlTest, LabelPopsAtTheShippedCountsAndHidesAfterASecond) {
    for (int i = 1; i <= 3; ++i) hit_->AddKillCount();
    GameObject* label = hit_->labelSprite->gameObject();
    ASSERT_TRUE(label->activeSelf());
    EXPECT_EQ(hit_->labelSprite->sprite.name(), HitData::Instance().GetSprite(3));
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
    hit_->AddKillCount();  // 4: no label of its own
    EXPECT_FALSE(label->activeSelf());
    hit_->AddKillCount();  // 5
    EXPECT_TRUE(label->activeSelf());
    Run(1.1f);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
}  // namespace hl
