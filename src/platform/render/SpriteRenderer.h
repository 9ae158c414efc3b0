#pragma once
// Flat SVG art in the object's x/y plane. A zero width or height follows the art's aspect.
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <glm/glm.hpp>

namespace hl {

class SpriteRenderer : public RenderComponent {
  public:
    SpriteRef sprite;             // assets/Sprites/<name>.svg
    glm::vec2 size{1.0f, 1.0f};   // world units
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left; sits at the object's origin
    glm::vec4 color{1.0f};        // tint and alpha
    bool flipX = false;

    void Draw(RenderContext& ctx) override;
    bool AppendLook(std::vector<uint32_t>& out) const override;
    void Load(const Fields& fields) override;
};

}  // namespace hl
