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

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 40, 40, 255));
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
                std::vector<uint8_t> rgba;
                glm::ivec2 size;
                ASSERT_TRUE(display.ReadPixels(rgba, size));
                const uint8_t* centre = &rgba[(static_cast<size_t>(size.y / 2) * size.x + size.x / 2) * 4];
                EXPECT_GT(centre[0], 200) << start << " " << dir << " " << mirror;
                EXPECT_LT(centre[1], 80) << start << " " << dir << " " << mirror;
            }
        }
    }
    SDL_DestroyTexture(tex);
}

}  // namespace
}  // namespace hl
