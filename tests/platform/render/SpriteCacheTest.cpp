#include "platform/render/SpriteCache.h"

#include "platform/engine/Log.h"
#include "platform/render/Display.h"
#include "platform/render/RenderContext.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <vector>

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

// Reads the texture's pixel at (x, y) by copying it onto the display's output.
SDL_Color PixelOf(Display& display, SDL_Texture* texture, int x, int y) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(display.renderer(), texture, nullptr, nullptr);
    std::vector<uint8_t> rgba;
    glm::ivec2 size;
    display.ReadPixels(rgba, size);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int px = x * size.x / w, py = y * size.y / h;
    const uint8_t* p = &rgba[(static_cast<size_t>(py) * size.x + px) * 4];
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

TEST_F(SpriteCacheTest, ExactSizesAreTakenAtOnceFirstAndAfterAFewFramesLater) {
    SpriteCache& cache = display.sprites();
    SpriteRef ref("halves");
    cache.NextFrame();
    // The first size a sprite is drawn at gets its own raster straight away, at exactly that size,
    // even where it stretches the art.
    SDL_Texture* first = cache.GetExact(ref, {37, 30}, false);
    ASSERT_NE(first, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
    EXPECT_EQ(glm::ivec2(w, h), glm::ivec2(37, 30));
    EXPECT_EQ(cache.GetExact(ref, {37, 30}, false), first);
    // A further size waits until it has been drawn at in three frames running.
    EXPECT_EQ(cache.GetExact(ref, {50, 25}, false), nullptr);
    cache.NextFrame();
    EXPECT_EQ(cache.GetExact(ref, {50, 25}, false), nullptr);
    EXPECT_EQ(cache.GetExact(ref, {50, 25}, false), nullptr);  // twice in a frame counts once
    cache.NextFrame();
    EXPECT_NE(cache.GetExact(ref, {50, 25}, false), nullptr);
    // A size that changes every frame (a pulsing sprite) never gets one.
    for (int i = 0; i < 10; ++i) {
        cache.NextFrame();
        EXPECT_EQ(cache.GetExact(ref, {60 + i, 30}, false), nullptr) << i;
    }
    // Missing art has no exact raster; the caller falls back to the placeholder.
    EXPECT_EQ(cache.GetExact(std::string_view("no_such_art"), glm::ivec2(10, 10), false), nullptr);
}

TEST_F(SpriteCacheTest, MirroredRastersShowTheArtTheOtherWayRound) {
    SpriteCache& cache = display.sprites();
    SpriteRef ref("halves");
    cache.NextFrame();
    SDL_Texture* plain = cache.GetExact(ref, {64, 32}, false);
    cache.NextFrame();
    cache.NextFrame();
    cache.GetExact(ref, {64, 32}, true);
    cache.NextFrame();
    cache.GetExact(ref, {64, 32}, true);
    cache.NextFrame();
    SDL_Texture* mirrored = cache.GetExact(ref, {64, 32}, true);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(mirrored, nullptr);
    SDL_Color left = PixelOf(display, plain, 8, 16), right = PixelOf(display, plain, 56, 16);
    SDL_Color mLeft = PixelOf(display, mirrored, 8, 16), mRight = PixelOf(display, mirrored, 56, 16);
    EXPECT_GT(left.g, 200);  // green on the left, blue on the right
    EXPECT_LT(right.g, 50);
    EXPECT_EQ(mLeft.g, right.g);
    EXPECT_EQ(mRight.g, left.g);
    // Bucket rasters mirror the same way.
    SDL_Texture* bucket = cache.GetMirrored(ref, 64);
    EXPECT_LT(PixelOf(display, bucket, 8, 16).g, 50);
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
