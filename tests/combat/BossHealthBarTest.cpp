// The shipped boss's health bar on the HUD: it rides above the boss, but never off the visible canvas,
// whatever the window's shape and wherever the boss stands.
#include "EnemyTestWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/ProgressBarNoMask.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

class BossHealthBarTest : public test::EnemyTestWorld {
  protected:
    void SetUp() override {
        EnemyTestWorld::SetUp();
        screen_ = Camera::screenSize();
        GameObject* m = GameObject::Create("MainCamera");
        m->tag = "MainCamera";
        m->transform()->SetPosition(glm::vec3(0.0f, 4.6f, -60.0f));
        main_ = m->AddComponent<Camera>();
        main_->fieldOfView = 15.0f;
        GameObject* u = GameObject::Create("UICamera");
        u->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -100.0f));
        hud_ = u->AddComponent<Camera>();
        hud_->orthographic = true;
        hud_->orthographicSize = 240.0f;
    }
    void TearDown() override {
        Camera::SetScreenSize(screen_);
        EnemyTestWorld::TearDown();
    }

    // Where the bar's art lies on screen, in pixels (y down): every piece, the empty part of the fill
    // included, from the bar's own children.
    void ArtOnScreen(GameObject* bar, glm::vec2& lo, glm::vec2& hi) const {
        std::vector<RenderComponent*> pieces;
        bar->GetComponentsInChildren(pieces, true);
        lo = glm::vec2(1e9f);
        hi = glm::vec2(-1e9f);
        for (RenderComponent* piece : pieces) {
            glm::vec2 size, pivot;
            if (auto* s = dynamic_cast<SpriteRenderer*>(piece)) {
                size = s->size, pivot = s->pivot;
            } else if (auto* s = dynamic_cast<ShapeRenderer*>(piece)) {
                size = s->size, pivot = s->pivot;
            } else {
                continue;
            }
            // The fill's length is the health: its full length is the frame's, so its current one will do.
            const glm::vec2 a = -pivot * size, b = a + size;
            for (glm::vec2 c : {a, b, glm::vec2(a.x, b.y), glm::vec2(b.x, a.y)}) {
                const glm::vec2 px(hud_->WorldToScreenPoint(piece->transform()->TransformPoint(glm::vec3(c, 0))));
                lo = glm::min(lo, px);
                hi = glm::max(hi, px);
            }
        }
    }

    glm::ivec2 screen_{0};
    Camera* main_ = nullptr;
    Camera* hud_ = nullptr;
};

TEST_F(BossHealthBarTest, StaysOnTheCanvasAtAnyAspectWhereverTheBossStands) {
    SetMode(true, 1);  // the endless mode: the boss fights at once, its bar up
    struct Screen {
        const char* name;
        glm::ivec2 size;
    };
    const Screen screens[] = {{"ultra-wide", {2560, 1080}},
                              {"16:9", {1280, 720}},
                              {"4:3", {1024, 768}},
                              {"portrait", {720, 1280}}};
    // Where the boss stands, as a share of the screen's width from its left edge.
    const float spots[] = {-0.2f, 0.0f, 0.5f, 0.9f, 1.0f, 1.3f};
    for (const Screen& s : screens) {
        Camera::SetScreenSize(s.size);
        for (float spot : spots) {
            SCOPED_TRACE(std::string(s.name) + ", the boss at " + std::to_string(spot) + " of the width");
            const glm::vec3 ground = main_->ScreenToWorldPoint(glm::vec3(spot * s.size.x, 0.0f, 60.0f));
            ZombieObs* boss = Spawn("Boss_Vort", 9, ground.x);
            ASSERT_NE(boss->bloodProgress, nullptr);
            GameObject* bar = boss->bloodProgress->gameObject();
            Run(1.1f);
            ASSERT_TRUE(bar->activeSelf());
            boss->BeAttack(600.0f, boss->transform()->position(), false);  // a part-empty bar
            Run(0.1f);

            glm::vec2 lo, hi;
            ArtOnScreen(bar, lo, hi);
            const float margin = ZombieObs::kHealthBarMargin * s.size.y;
            EXPECT_GE(lo.x, margin - 1.0f);
            EXPECT_GE(lo.y, margin - 1.0f);
            EXPECT_LE(hi.x, s.size.x - margin + 1.0f);
            EXPECT_LE(hi.y, s.size.y - margin + 1.0f);
            EXPECT_GT(hi.x - lo.x, 0.15f * s.size.y);  // the whole bar, not a sliver

            // With room on both sides, the bar keeps its place above the boss.
            if (spot == 0.5f) {
                glm::vec3 above =
                    main_->WorldToScreenPoint(boss->transform()->position() + glm::vec3(-2.0f, 9.0f, 0.0f));
                above.z = 0.0f;
                const glm::vec3 expected = hud_->ScreenToWorldPoint(above);
                EXPECT_NEAR(bar->transform()->position().x, expected.x, 2.0f);
                EXPECT_NEAR(bar->transform()->position().y, expected.y, 2.0f);
            }
            boss->Dead();
            RunThroughDissolve();
        }
    }
}

}  // namespace
}  // namespace hl
