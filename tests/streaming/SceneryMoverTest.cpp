#include "streaming/Airballon.h"
#include "streaming/Move.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

// A strip object with children at the given local positions along x (or y), in that child order.
template <typename Mover>
Mover* MakeStrip(const std::vector<float>& along, bool vertical, std::vector<Transform*>& tiles) {
    GameObject* strip = GameObject::Create("Strip");
    for (size_t i = 0; i < along.size(); ++i) {
        GameObject* tile = GameObject::Create("Tile" + std::to_string(i), strip->transform());
        tile->transform()->SetLocalPosition(vertical ? glm::vec3(0, along[i], 0) : glm::vec3(along[i], 0, 0));
        tiles.push_back(tile->transform());
    }
    return strip->AddComponent<Mover>();
}

TEST(MoveTest, TheTileThatLeavesFirstJumpsTheStripsLengthAfterEachTileOfTravel) {
    Engine engine;
    struct Case {
        Direction direction;
        // Tiles as placed (child order shuffled on purpose), and after 10.5 and 20.5 units of travel.
        std::vector<float> start, afterOne, afterTwo;
    };
    const Case cases[] = {
        {Direction::Left, {20, 0, 10}, {20, 30, 10}, {20, 30, 40}},
        {Direction::Right, {0, 20, 10}, {0, -10, 10}, {0, -10, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        std::vector<Transform*> tiles;
        Move* move = MakeStrip<Move>(c.start, false, tiles);
        move->direction = c.direction;
        move->width = 10.0f;
        move->speed = 1.0f;
        move->CollectTiles();
        for (int i = 0; i < 10; ++i)
            move->Step(1.0f);
        // Exactly one tile of travel is not yet past it.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_FLOAT_EQ(tiles[i]->localPosition().x, c.start[i]) << i;
        move->Step(0.5f);
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_FLOAT_EQ(tiles[i]->localPosition().x, c.afterOne[i]) << i;
        move->Step(10.0f);
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_FLOAT_EQ(tiles[i]->localPosition().x, c.afterTwo[i]) << i;
        EXPECT_EQ(move->index, 2);
        EXPECT_FLOAT_EQ(move->nextPosX, 30.0f);
        EXPECT_FLOAT_EQ(std::abs(move->transform()->localPosition().x), 20.5f);
    }
}

TEST(MoveTest, AStillStripOrAVerticalOneWrapsNothing) {
    Engine engine;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left}) {
        std::vector<Transform*> tiles;
        Move* move = MakeStrip<Move>({0, 10, 20}, false, tiles);
        move->direction = d;
        move->width = 10.0f;
        move->speed = d == Direction::Left ? 0.0f : 1.0f;
        move->CollectTiles();
        for (int i = 0; i < 50; ++i)
            move->Step(1.0f);
        EXPECT_FLOAT_EQ(tiles[0]->localPosition().x, 0.0f) << static_cast<int>(d);
        EXPECT_EQ(move->index, 0) << static_cast<int>(d);
    }
}

// Balloons rise: the last child is the top one and leaves the view first; it goes back below the strip.
TEST(AirballonTest, WrapsItsLastChildFirstThenTheOneBefore) {
    Engine engine;
    std::vector<Transform*> tiles;
    Airballon* balloons = MakeStrip<Airballon>({0, 10, 20}, true, tiles);
    balloons->direction = Direction::Up;
    balloons->width = 10.0f;
    balloons->speed = 1.0f;
    balloons->CollectTiles();
    EXPECT_EQ(balloons->index, 2);
    struct Step {
        float travel;
        std::vector<float> tilesY;
    };
    const Step steps[] = {
        {10.0f, {0, 10, 20}},     // not yet past one tile
        {0.5f, {0, 10, -10}},     // the last child first
        {10.0f, {0, -20, -10}},   // then the one before it
        {10.0f, {-30, -20, -10}},
        {10.0f, {-30, -20, -40}},  // and round again from the last
    };
    for (const Step& s : steps) {
        balloons->Step(s.travel);
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_FLOAT_EQ(tiles[i]->localPosition().y, s.tilesY[i]) << "tile " << i << " after " << s.travel;
    }
}

// The wrap keeps the strip covering the same stretch of the view: every tile stays within one strip
// length of where the strip started, seen from the parent.
TEST(AirballonTest, ASinkingStripWrapsAsOneThatRises) {
    Engine engine;
    std::vector<Transform*> tiles;
    Airballon* strip = MakeStrip<Airballon>({0, -10, -20}, true, tiles);
    strip->direction = Direction::Down;
    strip->width = 10.0f;
    strip->speed = 2.0f;
    strip->CollectTiles();
    for (int i = 0; i < 200; ++i) {
        strip->Step(0.25f);
        for (Transform* t : tiles) {
            const float seen = strip->transform()->localPosition().y + t->localPosition().y;
            EXPECT_GE(seen, -30.0f - 0.5f);
            EXPECT_LE(seen, 10.0f + 0.5f);
        }
    }
    EXPECT_LT(strip->nextPosY, 120.0f);
    EXPECT_GT(strip->nextPosY, 90.0f);
}

}  // namespace
}  // namespace hl
