/*
 * Checks which components a camera draws and in what order, using probes that draw nothing and
 * only note their id. Two tests call Collect and compare the sorted list directly; the third
 * renders to a headless display and reads the order from a log shared by the probes. Cameras and
 * probes register through the Engine, so each test creates one first.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Records the order it is drawn in.
class Probe : public RenderComponent {
  public:
    std::string id;
    // Not owned, and may stay null when a test only inspects Collect's list and never draws.
    std::vector<std::string>* log = nullptr;
    void Draw(RenderContext&) override {
        if (log) log->push_back(id);
    }
};

Probe* AddProbe(const std::string& id, glm::vec3 pos, int order, std::vector<std::string>* log,
                Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(id, parent);
    // Set after parenting and as a world position, so a child's depth doesn't depend on its
    // parent.
    go->transform()->SetPosition(pos);
    Probe* p = go->AddComponent<Probe>();
    p->id = id;
    p->sortingOrder = order;
    p->log = log;
    return p;
}

// Every entry must be a Probe, as the cast is unchecked. Each id is followed by a space, hence the
// trailing one in the expected strings.
std::string Ids(const std::vector<RenderComponent*>& list) {
    std::string out;
    for (RenderComponent* c : list)
        out += static_cast<Probe*>(c)->id + " ";
    return out;
}

Camera* AddCamera(float depth) {
    GameObject* go = GameObject::Create("Cam");
    go->transform()->SetPosition({0, 0, -60});
    Camera* cam = go->AddComponent<Camera>();
    cam->depth = depth;
    return cam;
}

TEST(RendererTest, DrawsFarToNearThenBySortingOrderThenSceneOrder) {
    Engine engine;
    Camera* cam = AddCamera(0);
    AddProbe("near", {0, 0, -5}, 100, nullptr);
    AddProbe("far", {0, 0, 20}, -100, nullptr);
    AddProbe("mid_top", {0, 0, 0}, 3, nullptr);
    Probe* parent = AddProbe("mid_a", {0, 0, 0}, 0, nullptr);
    AddProbe("mid_b", {0, 0, 0}, 0, nullptr, parent->transform());  // a child comes after its parent
    AddProbe("mid_low", {5, 0, 0}, -1, nullptr);
    Renderer renderer;
    // Depth outranks sortingOrder: "far" at z = 20 comes first despite order -100 and "near" last
    // despite 100. The four at z = 0 follow orders -1, 0, 0, 3, and the tie falls back to scene
    // order.
    EXPECT_EQ(Ids(renderer.Collect(*cam)), "far mid_low mid_a mid_b mid_top near ");
}

TEST(RendererTest, SkipsHiddenLayersInactiveObjectsAndDisabledComponents) {
    Engine engine;
    Camera* cam = AddCamera(0);
    AddProbe("shown", {0, 0, 0}, 0, nullptr);
    AddProbe("tutorial", {0, 0, 0}, 0, nullptr)->gameObject()->layer = 9;
    AddProbe("disabled", {0, 0, 0}, 0, nullptr)->SetEnabled(false);
    Probe* hiddenParent = AddProbe("inactive", {0, 0, 0}, 0, nullptr);
    AddProbe("underInactive", {0, 0, 0}, 0, nullptr, hiddenParent->transform());
    // Switching off the parent must hide "underInactive" too, though that child is itself still
    // active.
    hiddenParent->gameObject()->SetActive(false);

    Renderer renderer;
    // Every layer except 9; the second mask is its complement, so "tutorial" changes places with
    // "shown".
    cam->cullingMask = ~(1u << 9);
    EXPECT_EQ(Ids(renderer.Collect(*cam)), "shown ");
    cam->cullingMask = 1u << 9;
    EXPECT_EQ(Ids(renderer.Collect(*cam)), "tutorial ");
}

TEST(RendererTest, RenderRunsCamerasInDepthOrderEachWithItsLayers) {
    Engine engine;
    std::vector<std::string> log;
    Camera* overlay = AddCamera(5);  // enabled first, drawn last
    overlay->cullingMask = 1u << 9;
    overlay->clearFlags = Camera::ClearFlags::Nothing;
    Camera* game = AddCamera(-1);
    game->cullingMask = ~(1u << 9);
    AddProbe("world", {0, 0, 0}, 0, &log);
    AddProbe("hint", {0, 0, 0}, 0, &log)->gameObject()->layer = 9;

    Display display(DisplayConfig{.headless = true, .size = {64, 36}});
    ASSERT_TRUE(display.ok());
    Renderer renderer;
    renderer.Render(display);
    EXPECT_EQ(log, (std::vector<std::string>{"world", "hint"}));
    // The count covers both cameras, one probe each.
    EXPECT_EQ(renderer.drawnLastFrame(), 2);

    log.clear();
    game->SetEnabled(false);
    renderer.Render(display);
    EXPECT_EQ(log, (std::vector<std::string>{"hint"}));
}

}  // namespace
}  // namespace hl
