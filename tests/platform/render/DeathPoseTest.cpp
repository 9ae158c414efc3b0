// Dead bodies in a whole game scene stay in one piece: the hero as it falls (gun in hand), and every
// boss as it falls, lies still and dissolves. The posed art is measured rather than pixels compared:
// each drawn piece's box in the world, from its renderer's size and pivot through its transform.
#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Figure.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl {
namespace {

constexpr int kHudLayer = 5;  // a boss's health bar rides along with the body but is drawn in the HUD

struct Box {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    void Add(glm::vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    void Add(const Box& b) {
        Add(b.lo);
        Add(b.hi);
    }
    bool Touches(const Box& b, float slack) const {
        return lo.x <= b.hi.x + slack && b.lo.x <= hi.x + slack && lo.y <= b.hi.y + slack &&
               b.lo.y <= hi.y + slack;
    }
};

struct Piece {
    std::string name;  // the part it belongs to and its own object, for messages
    Box box;
    float alpha = 1.0f;
};

Box ArtBox(const Transform* t, glm::vec2 size, glm::vec2 pivot) {
    Box b;
    const glm::vec2 lo = -pivot * size, hi = lo + size;
    for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)})
        b.Add(glm::vec2(t->TransformPoint(glm::vec3(c, 0.0f))));
    return b;
}

// Every piece of art the body shows (weapons in its hands included), with its alpha.
std::vector<Piece> Pieces(GameObject* body) {
    std::vector<Piece> out;
    std::vector<RenderComponent*> renderers;
    body->GetComponentsInChildren(renderers);
    for (RenderComponent* r : renderers) {
        GameObject* go = r->gameObject();
        if (go->layer == kHudLayer) continue;
        const std::string name = go->transform()->parent()->gameObject()->name + "/" + go->name;
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
            out.push_back({name, ArtBox(s->transform(), s->size, s->pivot), s->color.a});
        } else if (auto* s = dynamic_cast<ShapeRenderer*>(r)) {
            out.push_back({name, ArtBox(s->transform(), s->size, s->pivot), s->color.a});
        }
    }
    return out;
}

// What a player would call a body in pieces: drawn pieces that do not hang together (a limb off on its
// own), or a body whose lowest drawn piece floats above the ground it lies on. `slack` is how far apart
// two pieces may be and still count as joined; pieces fainter than `visible` are gone.
void ExpectWhole(const std::vector<Piece>& all, float ground, float slack, const std::string& when,
                 float visible = 0.15f) {
    std::vector<const Piece*> shown;
    for (const Piece& p : all) {
        if (p.alpha > visible) shown.push_back(&p);
    }
    if (shown.empty()) return;
    std::vector<bool> joined(shown.size(), false);
    joined[0] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (joined[i]) continue;
            for (size_t j = 0; j < shown.size() && !joined[i]; ++j) {
                if (joined[j] && shown[i]->box.Touches(shown[j]->box, slack)) joined[i] = grew = true;
            }
        }
    }
    float lowest = 1e9f;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(joined[i]) << when << ": " << shown[i]->name << " is apart from " << shown[0]->name;
        lowest = std::min(lowest, shown[i]->box.lo.y);
    }
    EXPECT_LT(lowest, ground + slack) << when << ": the body hangs above the ground";
}

Box Bounds(const std::vector<Piece>& pieces) {
    Box b;
    for (const Piece& p : pieces)
        b.Add(p.box);
    return b;
}

class DeathPoseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(101);
        PlayerData::Instance().SetSelectedLevel(3);
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(3);
        hero_ = PlayerController::Instance();
        ASSERT_NE(hero_, nullptr);
        ASSERT_NE(GameData::Instance(), nullptr);
    }
    void TearDown() override { GlobalConst::ResetForTests(); }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    void HeroFallsInOnePiece(bool left);

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    PlayerController* hero_ = nullptr;
};

void DeathPoseTest::HeroFallsInOnePiece(bool left) {
    Figure* figure = hero_->ActorModelTrans->gameObject()->GetComponent<Figure>();
    ASSERT_NE(figure, nullptr);
    GameObject* body = figure->gameObject();
    if (left) {
        hero_->SetLeftButtonPressState(true);
        Run(0.1f);
        hero_->SetLeftButtonPressState(false);
    }
    Run(0.5f);  // standing still
    const std::vector<Piece> standing = Pieces(body);
    const bool hasGun = std::any_of(standing.begin(), standing.end(), [](const Piece& p) {
        return p.name.find("shouqiang") != std::string::npos;
    });
    ASSERT_TRUE(hasGun) << "the hero holds no gun art";
    const Box rest = Bounds(standing);
    const float height = rest.hi.y - rest.lo.y;
    const float ground = hero_->transform()->position().y;
    const float slack = 0.03f * height;
    ExpectWhole(standing, ground, slack, "standing");

    hero_->Dead();
    for (int step = 1; step <= 8; ++step) {
        Run(0.075f);
        ExpectWhole(Pieces(body), ground, slack, "falling, step " + std::to_string(step));
    }
    ASSERT_EQ(figure->fallProgress(), 1.0f);
    // Lying on its back: nothing (an arm held out to aim, the gun) sticks up out of the body.
    const std::vector<Piece> lying = Pieces(body);
    float torsoTop = -1e9f;
    for (const Piece& p : lying) {
        if (p.name == body->name + "/Torso") torsoTop = std::max(torsoTop, p.box.hi.y);
    }
    ASSERT_GT(torsoTop, -1e9f);
    for (const Piece& p : lying)
        EXPECT_LT(p.box.hi.y, torsoTop + 0.1f * height) << p.name << " sticks up from the lying body";
    // It fell where it stood, backwards.
    const Box down = Bounds(lying);
    EXPECT_LT(down.hi.y - ground, 0.5f * height);
    const float back = left ? down.hi.x - rest.hi.x : rest.lo.x - down.lo.x;
    EXPECT_GT(back, 0.0f);
    EXPECT_LT(back, height);
}

TEST_F(DeathPoseTest, TheHeroFallsInOnePieceWithItsGunFacingRight) {
    HeroFallsInOnePiece(false);
}

TEST_F(DeathPoseTest, TheHeroFallsInOnePieceWithItsGunFacingLeft) {
    HeroFallsInOnePiece(true);
}

TEST_F(DeathPoseTest, EveryBossFallsLiesAndDissolvesInOnePiece) {
    Pool* pool = PoolManager::Get("ItemPool");
    ASSERT_NE(pool, nullptr);
    const float heroX = hero_->transform()->position().x;
    struct Case {
        int row;
        const char* prefab;
        float side;  // where it stands from the hero: +1 right (facing left), -1 left
    };
    const Case cases[] = {{5001, "Boss_Vort", 1.0f},    {5001, "Boss_Vort", -1.0f},
                          {5002, "Boss_Grelk", 1.0f},   {5003, "Boss_Quillon", 1.0f},
                          {5004, "Boss_Drav", 1.0f},    {5005, "Boss_Snarl", -1.0f},
                          {5006, "Boss_Obsidrak", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + (c.side > 0 ? " on the right" : " on the left"));
        GameObject* boss = pool->Spawn(c.prefab, glm::vec3(heroX + 14.0f * c.side, 0.0f, 0.0f));
        ASSERT_NE(boss, nullptr);
        auto* obs = boss->GetComponent<ZombieObs>();
        ASSERT_NE(obs, nullptr);
        obs->Init();
        obs->SetData(c.row);
        obs->SetZombieLayer(0);
        Run(1.5f);  // out of the ground
        const std::vector<Piece> standing = Pieces(boss);
        ASSERT_GE(standing.size(), 6u);
        const Box rest = Bounds(standing);
        const float height = rest.hi.y - rest.lo.y;
        const float ground = boss->transform()->position().y;
        const float slack = 0.03f * height;
        ExpectWhole(standing, ground, slack, "standing");

        obs->Dead();
        float t = 0.0f;
        // Falling, lying still, then dissolving, until it goes back to the pool.
        while (boss->activeInHierarchy() && t < 5.0f) {
            Run(0.1f);
            t += 0.1f;
            if (!boss->activeInHierarchy()) break;
            ExpectWhole(Pieces(boss), ground, slack, "at " + std::to_string(t) + " s after death");
        }
        EXPECT_FALSE(boss->activeInHierarchy()) << "never went back to the pool";
    }
}

}  // namespace
}  // namespace hl
