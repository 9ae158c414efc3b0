#pragma once
// A tinted flat shape (rectangle, rounded rectangle, circle or polygon) with an optional outline: bars,
// panels, shadows and placeholders that need no art.
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <glm/glm.hpp>

#include <vector>

namespace hl {

class ShapeRenderer : public RenderComponent {
  public:
    Shape shape = Shape::Rect;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left of the shape's box
    glm::vec4 color{1.0f};
    float cornerRadius = 0.0f;
    std::vector<glm::vec2> points;  // Polygon only, local units around the pivot
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // 0: no outline

    void Draw(RenderContext& ctx) override;
    bool AppendLook(std::vector<uint32_t>& out) const override;
    void Load(const Fields& fields) override;

    // "Rect", "RoundedRect", "Circle", "Polygon"; false for anything else.
    static bool ParseShape(const std::string& name, Shape& out);
};

}  // namespace hl
