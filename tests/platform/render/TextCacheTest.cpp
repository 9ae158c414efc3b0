/*
 * Checks that a text cache renders each combination of string, size and outline once and returns
 * the same image after that, that it drops the least recently used image when full, and that pixel
 * sizes round to steps. The fixture supplies a headless display, whose renderer the caches draw
 * with. The render count is the probe that tells a cached image from a newly made one.
 */
#include "platform/render/TextCache.h"

#include "platform/render/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

class TextCacheTest : public ::testing::Test {
  protected:
    Display display{DisplayConfig{.headless = true, .size = {64, 64}}};
};

TEST_F(TextCacheTest, FontIsFoundAndChineseTextRenders) {
    TextCache cache(display.renderer());
    ASSERT_TRUE(cache.fontAvailable()) << "install fonts-wqy-microhei";
    const TextCache::Image* img = cache.Get("测试", 32);
    ASSERT_NE(img, nullptr);
    EXPECT_NE(img->texture, nullptr);
    // Two CJK glyphs are about two ems wide.
    EXPECT_NEAR(img->size.x, 64, 8);
    EXPECT_EQ(cache.Measure("测试", 32), img->size);
    EXPECT_EQ(cache.Get("", 32), nullptr);
}

TEST_F(TextCacheTest, RendersEachStringAndSizeOnce) {
    TextCache cache(display.renderer());
    const TextCache::Image* a = cache.Get("得分 100", 24);
    EXPECT_EQ(cache.Get("得分 100", 24), a);
    EXPECT_EQ(cache.renderCount(), 1);
    EXPECT_NE(cache.Get("得分 100", 26), a);
    EXPECT_NE(cache.Get("得分 100", 24, 2), a);  // the outline is its own image
    EXPECT_EQ(cache.renderCount(), 3);
}

TEST_F(TextCacheTest, StaysWithinCapacityDroppingTheLeastRecentlyDrawn) {
    TextCache cache(display.renderer(), 4);
    cache.Get("keep", 20);
    // Capacity is four, so the last round leaves "keep" with scores 47, 48 and 49. That is why 49
    // is still a hit below, while 0 has to be rendered again.
    for (int score = 0; score < 50; ++score) {
        cache.Get(std::to_string(score), 20);
        cache.Get("keep", 20);  // drawn every frame, so never the oldest
    }
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.renderCount(), 51);  // "keep" once, each score once
    int before = cache.renderCount();
    cache.Get("keep", 20);
    cache.Get("49", 20);
    EXPECT_EQ(cache.renderCount(), before);
    cache.Get("0", 20);  // long gone
    EXPECT_EQ(cache.renderCount(), before + 1);
    EXPECT_EQ(cache.size(), 4u);
}

TEST(TextCacheBucketTest, PixelSizesRoundToAFewSteps) {
    // The first and last cases pin the limits: 0.5 is raised to 6 and 1000 is cut to 256.
    const std::pair<float, int> cases[] = {{0.5f, 6},   {12.4f, 12}, {24.0f, 24},   {25.0f, 26},
                                           {63.0f, 64}, {70.0f, 72}, {1000.0f, 256}};
    for (auto [pixels, bucket] : cases)
        EXPECT_EQ(TextCache::BucketPixelSize(pixels), bucket) << pixels;
}

}  // namespace
}  // namespace hl
