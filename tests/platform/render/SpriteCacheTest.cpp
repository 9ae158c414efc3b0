#include "platform/render/SpriteCache.h"

#include "platform/engine/Log.h"
#include "platform/render/Display.h"
#include "platform/render/RenderContext.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

namespace hl {
namespace {

class SpriteCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { SpriteCache::SetArtFolder(HL_TEST_FIXTURES "/render"); }
    void TearDown() override { SpriteCache::SetArtFolder({}); }
    Display display{DisplayConfig{.headless = true, .size = {64, 64}}};
};

TEST_F(SpriteCacheTest, BucketsRoundUpToMultiplesOf32AndCap) {
    const std::pair<int, int> cases[] = {{0, 32},    {1, 32},      {32, 32},    {33, 64},
                                         {100, 128}, {2048, 2048}, {9000, 2048}};
    for (auto [pixels, bucket] : cases)
        EXPECT_EQ(SpriteCache::Bucket(pixels), bucket) << pixels;
}

TEST_F(SpriteCacheTest, SameSpriteAndBucketRasterisesOnce) {
    SpriteCache& cache = display.sprites();
    SpriteRef ref("halves");
    SDL_Texture* a = cache.Get(ref, 40);
    EXPECT_EQ(cache.Get(ref, 40), a);
    EXPECT_EQ(cache.Get(ref, 64), a);       // same bucket
    EXPECT_EQ(cache.Get("halves", 50), a);  // by name, the same entry
    EXPECT_EQ(cache.rasterCount(), 1);
    SDL_Texture* big = cache.Get(ref, 300);
    EXPECT_NE(big, a);
    EXPECT_EQ(cache.rasterCount(), 2);
    EXPECT_EQ(cache.textureCount(), 2);

    // Rasters keep the art's 2:1 aspect at the bucket's size.
    int w = 0, h = 0;
    SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 160);
    EXPECT_EQ(cache.NativeSize(ref), glm::vec2(100, 50));
}

TEST_F(SpriteCacheTest, ReferenceSurvivesAClearedCache) {
    SpriteCache& cache = display.sprites();
    SpriteRef ref("halves");
    ASSERT_NE(cache.Get(ref, 40), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.textureCount(), 0);
    EXPECT_NE(cache.Get(ref, 40), nullptr);
    EXPECT_EQ(cache.rasterCount(), 2);
    EXPECT_EQ(cache.textureCount(), 1);
}

TEST_F(SpriteCacheTest, MissingArtGivesOnePlaceholderAndOneError) {
    SpriteCache& cache = display.sprites();
    Log::Capture log;
    SDL_Texture* a = cache.Get("nothing_here", 40);
    SDL_Texture* b = cache.Get("nothing_here", 400);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(cache.IsMissing("nothing_here"));
    EXPECT_EQ(cache.NativeSize("nothing_here"), glm::vec2(0));
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "nothing_here.svg"));
}

}  // namespace
}  // namespace hl
