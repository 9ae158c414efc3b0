// The shipped enemy content: every ZombieItemData row names a template that can play its kind, and its
// drops name rows that exist.
#include "app/ComponentTypes.h"
#include "combat/MinotaurObs.h"
#include "combat/SpiderObs.h"
#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "combat/ZombieType.h"
#include "data/PropItemData.h"
#include "data/RewardData.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Figure.h"
#include "platform/render/ProgressBarNoMask.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace hl {
namespace {

// Cuts a list at '|': "8|9" gives "8" and "9", and an empty text gives no pieces, so an enemy
// without drops passes the loops below. An empty piece in the middle is kept, but a trailing '|'
// adds none.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, '|');)
        out.push_back(piece);
    return out;
}

// The top of a figure's art above its feet: the highest corner of any sprite of its posed parts.
float ArtHeight(GameObject* root) {
    auto* figure = root->GetComponent<Figure>();
    // Starts at world height 0, so a missing Figure, or art that stays below that height, leaves 0
    // as the top.
    float top = 0.0f;
    for (int p = 0; p < Figure::kPartCount; ++p) {
        GameObject* part = figure ? figure->part(Figure::Part(p)) : nullptr;
        if (!part) continue;
        std::vector<SpriteRenderer*> sprites;
        part->GetComponentsInChildren(sprites, true);
        for (SpriteRenderer* s : sprites) {
            // The pivot is a fraction of the size: a sprite of 2 by 4 with pivot (0.5, 0) reaches
            // from (-1, 0) to (1, 4). All four corners are transformed, because in a rotated part
            // any of them can be the highest.
            const glm::vec2 lo = -s->pivot * s->size, hi = lo + s->size;
            for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)})
                top = std::max(top, s->transform()->TransformPoint(glm::vec3(c, 0.0f)).y);
        }
    }
    return top - root->transform()->position().y;
}

// Gives each test an engine with component types and templates loaded. The three data tables are
// shared instances, so they are reset before and after, which keeps their state from passing
// between tests. As a member, engine_ exists before SetUp and outlives TearDown.
class EnemyContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::LoadAll();
        ZombieItemData::ResetInstance();
        RewardData::ResetInstance();
        PropItemData::ResetInstance();
    }
    void TearDown() override {
        ZombieItemData::ResetInstance();
        RewardData::ResetInstance();
        PropItemData::ResetInstance();
    }
    Engine engine_;
};

// Goes through the table row by row, builds each enemy and checks it against its own row. ASSERT
// guards what later lines dereference and ends the whole test at that row; EXPECT lets the
// remaining checks run.
TEST_F(EnemyContentTest, EveryRowNamesATemplateThatPlaysItsKind) {
    const ZombieItemData& table = ZombieItemData::Instance();
    const std::vector<std::string> rows = table.GetRowIds();
    const std::vector<std::string> rewards = RewardData::Instance().GetRowIds();
    const std::vector<std::string> props = PropItemData::Instance().GetRowIds();
    auto has = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };

    GameObject* hero = Templates::Instantiate("ZorvanPrimo");
    ASSERT_NE(hero, nullptr);
    // The hero's height is the yardstick for the bosses: at 2.5 they must be from 5 to 7.5 tall.
    // The check that follows rejects a hero without art, which would make that range meaningless.
    const float heroHeight = ArtHeight(hero);
    ASSERT_GT(heroHeight, 2.0f);

    std::vector<ZombieType> kinds;
    for (const std::string& row : rows) {
        const int id = std::stoi(row);
        const std::string name = table.GetPrefableName(id);
        SCOPED_TRACE("row " + row + " (" + name + ")");
        const std::optional<ZombieType> type = ZombieTypeFromName(table.GetMonType(id));
        ASSERT_TRUE(type.has_value()) << table.GetMonType(id);
        // Collected for the check after the loop, which looks from the other side for kinds that
        // no row uses.
        kinds.push_back(*type);
        const bool boss = IsBossType(*type);

        GameObject* enemy = Templates::Instantiate(name);
        ASSERT_NE(enemy, nullptr);
        auto* obs = enemy->GetComponent<ZombieObs>();
        ASSERT_NE(obs, nullptr);
        const bool spider = dynamic_cast<SpiderObs*>(obs) != nullptr;
        const bool minotaur = dynamic_cast<MinotaurObs*>(obs) != nullptr;
        // Equality works in both directions: a spider row needs a SpiderObs, and a row of another
        // kind must not have one.
        EXPECT_EQ(spider, *type == ZombieType::spider);
        EXPECT_EQ(minotaur, *type == ZombieType::minotaur);
        EXPECT_NE(enemy->GetComponent<ZombieAnimator>(), nullptr);
        EXPECT_NE(enemy->GetComponent<Animator>(), nullptr);
        EXPECT_NE(enemy->GetComponent<Figure>(), nullptr);
        // The hit effects tell bosses by the object's name.
        EXPECT_EQ(enemy->name.find("Boss") != std::string::npos, boss);

        for (auto [child, tag] :
             {std::pair{"ItemCollider", "Item"}, std::pair{"BeAttackCollider", "ZombieBeAttack"}}) {
            GameObject* c = enemy->Find(child);
            ASSERT_NE(c, nullptr) << child;
            EXPECT_EQ(c->tag, tag);
            auto* box = c->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr) << child;
            EXPECT_TRUE(box->isTrigger()) << child;
        }

        const float height = ArtHeight(enemy);
        if (boss) {
            GameObject* bar = enemy->Find("BloodProgress");
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(obs->bloodProgress, bar->GetComponent<ProgressBarNoMask>());
            EXPECT_EQ(bar->layer, 5);  // drawn by the HUD camera
            EXPECT_GE(height, 2.0f * heroHeight);
            EXPECT_LE(height, 3.0f * heroHeight);
        } else {
            EXPECT_EQ(obs->bloodProgress, nullptr);
        }

        // Drops name fruit rewards (ids 8-13) and pickups that exist, with rates between 0 and 1.
        const std::tuple<std::string, std::string, const std::vector<std::string>*> drops[] = {
            {table.GetDropFruitArr(id), table.GetDropFruitRateArr(id), &rewards},
            {table.GetDropPropArr(id), table.GetDropPropRateArr(id), &props}};
        for (const auto& [ids, rates, known] : drops) {
            for (const std::string& drop : Split(ids))
                EXPECT_TRUE(has(*known, drop)) << drop;
            // std::stof throws on text that does not start with a number, which fails the test as
            // well.
            for (const std::string& rate : Split(rates)) {
                EXPECT_GE(std::stof(rate), 0.0f) << rate;
                EXPECT_LE(std::stof(rate), 1.0f) << rate;
            }
        }
        // The loop above accepts any existing reward row; this one narrows fruit drops to the ids
        // 8 to 13, both included.
        for (const std::string& fruit : Split(table.GetDropFruitArr(id))) {
            EXPECT_GE(std::stoi(fruit), 8);
            EXPECT_LE(std::stoi(fruit), 13);
        }
        // The bound is strict and tighter for bosses: 0.3 passes for an ordinary enemy and fails
        // for a boss.
        EXPECT_LT(table.GetFlyBombDamagePercent(id), boss ? 0.1f : 0.5f);
        // Removed before the next row, so that the enemies do not pile up over the loop.
        GameObject::DestroyImmediate(enemy);
    }
    // All twelve kinds are in the table.
    for (const auto& [kind, name] : kZombieTypeNames)
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << name;
}

}  // namespace
}  // namespace hl
