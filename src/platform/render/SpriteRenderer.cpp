/*
 * Draws a sprite with its object's world matrix and fills its settings from loaded fields. The
 * values Draw passes on, apart from that matrix, are also packed into 32-bit words by AppendLook,
 * so a new visual field has to be added there as well as to Load and Draw.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

#include <bit>
#include <functional>

namespace hl {

void SpriteRenderer::Draw(RenderContext& ctx) {
    ctx.DrawSprite(sprite, transform()->localToWorldMatrix(), size, pivot, color, flipX);
}

bool SpriteRenderer::AppendLook(std::vector<uint32_t>& out) const {
    out.push_back(static_cast<uint32_t>(std::hash<std::string>{}(sprite.name())));
    for (float v : {size.x, size.y, pivot.x, pivot.y, color.r, color.g, color.b, color.a})
        out.push_back(std::bit_cast<uint32_t>(v));
    out.push_back(flipX ? 1u : 0u);
    return true;
}

void SpriteRenderer::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    std::string name;
    if (fields.Get("sprite", name)) sprite.SetName(std::move(name));
    fields.Get("size", size);
    // Each axis is clamped by itself, so (-2, 3) is reported and becomes (0, 3).
    if (size.x < 0.0f || size.y < 0.0f) {
        fields.Error("size", "width and height must not be negative");
        size = glm::max(size, glm::vec2(0.0f));
    }
    fields.Get("pivot", pivot);
    fields.GetColor("color", color);
    fields.Get("flipX", flipX);
}

}  // namespace hl
