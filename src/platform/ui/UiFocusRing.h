#pragma once
// Draws the keyboard focus: a bright rounded frame around the focused item while the ring is shown
// (after a navigation key; a click focuses quietly). One per UI camera, on the layers it draws.
#include "platform/render/RenderComponent.h"

#include <glm/glm.hpp>

namespace hl {

class UiFocusRing : public RenderComponent {
  public:
    glm::vec4 color{1.0f, 0.85f, 0.25f, 1.0f};
    float width = 4.0f;
    float margin = 6.0f;

    void Draw(RenderContext& ctx) override;
    float SortDepth() const override { return -1.0e6f; }  // over everything of its camera
    void Load(const Fields& fields) override;
};

}  // namespace hl
