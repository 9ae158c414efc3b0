#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hl {
namespace {

// Draws one quad over most of the screen, taller than its texture, so the software renderer must enlarge it.
// Upright quads go through the copy path, flipped as their texture coordinates say; SDL 2.26's software
// renderer once wrote outside the target for an enlarged quad given bottom-left first, so every corner
// order is tried (the sanitizer build catches a stray write) and each must land mirrored or not.
struct BigQuad : RenderComponent {
    SDL_Texture* texture = nullptr;
    std::array<glm::vec3, 4> corners{};
    std::array<glm::vec2, 4> uvs{};
    void Draw(RenderContext& ctx) override { ctx.DrawQuad(corners, texture, uvs, glm::vec4(1.0f)); }
};

TEST(UprightQuad, EnlargedQuadsInEveryCornerOrderDrawWithinTheTarget) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = {1280, 720}});
    ASSERT_TRUE(display.ok());
    GameObject* camObject = GameObject::Create("cam");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 360.0f;
    cam->backgroundColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);

    // Red on the left half, blue on the right.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 40, 40, 255));
    SDL_Rect right{512, 0, 512, 512};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 40, 40, 250, 255));
    SDL_Texture* tex = SDL_CreateTextureFromSurface(display.renderer(), s);
    SDL_FreeSurface(s);

    auto* quad = GameObject::Create("quad")->AddComponent<BigQuad>();
    quad->texture = tex;
    Renderer renderer;
    // Corners of a 990 x 690 pixel rectangle, each starting corner, both windings, plain and mirrored uvs.
    const glm::vec3 c[4] = {{-630, -340, 0}, {360, -340, 0}, {360, 350, 0}, {-630, 350, 0}};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int start = 0; start < 4; ++start) {
        for (int dir : {1, 3}) {
            for (bool mirror : {false, true}) {
                for (int k = 0; k < 4; ++k) {
                    int i = (start + dir * k) % 4;
                    quad->corners[k] = c[i];
                    quad->uvs[k] = mirror ? glm::vec2(1.0f - uv[i].x, uv[i].y) : uv[i];
                }
                renderer.Render(display);
                EXPECT_EQ(display.context().copiesIssued(), 1) << start << " " << dir << " " << mirror;
                EXPECT_EQ(display.context().trianglesIssued(), 0) << start << " " << dir << " " << mirror;
                std::vector<uint8_t> rgba;
                glm::ivec2 size;
                ASSERT_TRUE(display.ReadPixels(rgba, size));
                // The quad spans x 10..1000 on screen: a quarter in from each side.
                auto at = [&](int x) { return &rgba[(static_cast<size_t>(size.y / 2) * size.x + x) * 4]; };
                const uint8_t* leftPx = at(250);
                const uint8_t* rightPx = at(750);
                const uint8_t* redOne = mirror ? rightPx : leftPx;
                const uint8_t* blueOne = mirror ? leftPx : rightPx;
                EXPECT_GT(redOne[0], 200) << start << " " << dir << " " << mirror;
                EXPECT_LT(redOne[2], 80) << start << " " << dir << " " << mirror;
                EXPECT_GT(blueOne[2], 200) << start << " " << dir << " " << mirror;
                EXPECT_LT(blueOne[0], 80) << start << " " << dir << " " << mirror;
                // Nothing outside the quad: the left margin keeps the clear colour.
                EXPECT_LT(at(4)[0], 40) << start << " " << dir << " " << mirror;
            }
        }
    }
    SDL_DestroyTexture(tex);
}

}  // namespace
}  // namespace hl
