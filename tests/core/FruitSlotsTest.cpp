#include "core/FruitSlots.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using IT = PlayerData::ItemType;

TEST(FruitSlots, KindsAreCentredEightyFiveApartInTheOrderTheRunFoundThem) {
    struct Case {
        std::vector<std::pair<IT, int>> found;
        std::vector<float> xs;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {{{IT::Grape, 4}}, {0.0f}, {"grape_icon"}},
        {{{IT::Banana, 1}, {IT::Apple, 2}}, {-42.5f, 42.5f}, {"banana_icon", "apple_icon"}},
        {{{IT::Pear, 1}, {IT::Ginseng, 1}, {IT::Ganoderma, 3}}, {-85.0f, 0.0f, 85.0f},
         {"pear_icon", "ginseng_icon", "ganoderma_icon"}},
        // A kind counted 0 times, and what is not a fruit, take no slot.
        {{{IT::Apple, 0}, {IT::Coin, 9}, {IT::Banana, 2}}, {0.0f}, {"banana_icon"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        OrderedItemCounts counts;
        for (const auto& [type, n] : c.found) counts[type] = n;
        const auto slots = FruitSlots::Layout(counts);
        ASSERT_EQ(slots.size(), c.xs.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_FLOAT_EQ(slots[i].x, c.xs[i]) << i;
            EXPECT_EQ(slots[i].icon, c.icons[i]) << i;
        }
    }
    EXPECT_FLOAT_EQ(FruitSlots::FirstItemPosX(6), -85.0f);
    EXPECT_EQ(FruitSlots::RewardIdOf(IT::Apple), 8);
    EXPECT_EQ(FruitSlots::RewardIdOf(IT::Ganoderma), 13);
    EXPECT_FALSE(FruitSlots::RewardIdOf(IT::Jewel));
}

TEST(FruitSlots, ShowFillsTheUsedSlotsAndHidesTheRest) {
    Engine engine;
    std::vector<Transform*> nodes;
    std::vector<UiSprite*> icons;
    std::vector<UiLabel*> texts;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Prop" + std::to_string(i));
        go->transform()->SetLocalPosition(glm::vec3(500.0f, -20.0f, 0.0f));
        nodes.push_back(go->transform());
        icons.push_back(go->AddComponent<UiSprite>());
        texts.push_back(go->AddComponent<UiLabel>());
    }
    OrderedItemCounts counts;
    counts[IT::Apple] = 3;
    counts[IT::Pear] = 1;
    FruitSlots::Show(FruitSlots::Layout(counts), nodes, icons, texts);
    EXPECT_EQ(nodes[0]->localPosition(), glm::vec3(-42.5f, -20.0f, 0.0f));
    EXPECT_EQ(texts[0]->text, "X3");
    EXPECT_EQ(icons[1]->sprite.name(), "pear_icon");
    EXPECT_TRUE(nodes[1]->gameObject()->activeSelf());
    EXPECT_FALSE(nodes[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
