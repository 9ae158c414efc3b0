#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace hl {

void SpriteRenderer::Draw(RenderContext& ctx) {
    ctx.DrawSprite(sprite, transform()->localToWorldMatrix(), size, pivot, color, flipX);
}

void SpriteRenderer::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    std::string name;
    if (fields.Get("sprite", name)) sprite.SetName(std::move(name));
    fields.Get("size", size);
    if (size.x < 0.0f || size.y < 0.0f) {
        fields.Error("size", "width and height must not be negative");
        size = glm::max(size, glm::vec2(0.0f));
    }
    fields.Get("pivot", pivot);
    fields.GetColor("color", color);
    fields.Get("flipX", flipX);
}

}  // namespace hl
