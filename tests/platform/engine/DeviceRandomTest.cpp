/*
 * Checks how a device is graded from its renderer, memory and processor count, and what the random
 * generator promises about ranges and repeated seeds. Both keep their state for the whole process,
 * so the tests set it before relying on it.
 */
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace hl {
namespace {

TEST(QualitySetting, DecidesByRendererMemoryAndProcessors) {
    struct Case {
        bool accelerated;
        int vram, ram, cpus;
        DeviceQualityLevel expected;
    };
    // The High row sits just above the limits, and each Middle row misses a single one: 180 of
    // video memory, 1024 of main memory or one processor. Without acceleration the result is Low
    // however large the rest is.
    const Case cases[] = {
        {false, 4096, 16384, 8, DeviceQualityLevel::Low}, {true, 181, 1025, 2, DeviceQualityLevel::High},
        {true, 180, 4096, 4, DeviceQualityLevel::Middle},  // thresholds are strict
        {true, 512, 1024, 4, DeviceQualityLevel::Middle}, {true, 512, 4096, 1, DeviceQualityLevel::Middle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QualitySetting::Decide(c.accelerated, c.vram, c.ram, c.cpus), c.expected)
            << c.accelerated << " " << c.vram << " " << c.ram << " " << c.cpus;
    }
    QualitySetting::Force(DeviceQualityLevel::Middle);
    EXPECT_EQ(QualitySetting::Level(), DeviceQualityLevel::Middle);
    // Drops the forced level, which would otherwise carry over into later tests.
    QualitySetting::Reset();
}

TEST(Random, RangesAndDeterminism) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 1000));
    // Setting the same seed again must replay the same 50 numbers from the start.
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    bool floatLow = false, floatHigh = false;
    // With 5000 draws, each 1% edge of the float range is hit about 50 times on average, so
    // missing one by chance is next to impossible.
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);  // the upper bound is exclusive for integers
        seen.insert(v);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);  // inclusive for floats
        floatLow |= f < 1.01f;
        floatHigh |= f > 1.99f;
    }
    // Together with the bounds checked above, four different values mean that 3, 4, 5 and 6 all
    // came up.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty or reversed range gives its first argument back: Range(5, 2) is 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace hl
