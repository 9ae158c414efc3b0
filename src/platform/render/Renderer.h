#pragma once
// The render pass: every enabled camera in ascending depth; for each, the enabled render components of
// active objects on a layer the camera sees, drawn far to near (SortDepth), then by sortingOrder, then
// in scene order. The draw lists are kept between frames, so a warm frame allocates nothing.
#include <cstdint>
#include <vector>

namespace hl {

class Camera;
class Display;
class GameObject;
class RenderComponent;

class Renderer {
  public:
    void Render(Display& display);

    // The components one camera would draw, in draw order (tests; valid until the next call).
    const std::vector<RenderComponent*>& Collect(const Camera& camera);
    // Components drawn in the last Render, over all cameras.
    int drawnLastFrame() const { return drawn_; }

  private:
    struct Item {
        RenderComponent* component;
        float depth;
        int order;
        uint32_t sequence;
    };
    void Gather(GameObject* go, uint32_t mask);

    std::vector<Item> items_;
    std::vector<RenderComponent*> ordered_;
    std::vector<Camera*> cameras_;
    uint32_t sequence_ = 0;
    int drawn_ = 0;
};

}  // namespace hl
