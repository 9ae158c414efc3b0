/*
 * Draws two rounded outlines around the focused item, provided the router shows the ring and this
 * camera sees the item's layer. Position and size are taken afresh from the item on each draw, so
 * the frame follows it.
 */
#include "platform/ui/UiFocusRing.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiTouchable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hl {

void UiFocusRing::Draw(RenderContext& ctx) {
    if (!UiInputRouter::focusRingVisible()) return;
    UiTouchable* item = UiInputRouter::focus();
    if (!item || !item->Visible() || !ctx.camera().SeesLayer(item->gameObject()->layer)) return;
    glm::vec2 min, max;
    item->WorldRect(min, max);
    // The margin is added on both sides: a 100 by 40 item with margin 6 gives 112 by 52, and a
    // corner of 13, a quarter of the shorter side.
    const glm::vec2 size = max - min + glm::vec2(2.0f * margin);
    const glm::vec2 mid = (min + max) * 0.5f;
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(mid, item->transform()->position().z));
    const float corner = std::min(size.x, size.y) * 0.25f;
    // The dark, wider outline goes first, so the coloured one lies over it and keeps a dark edge.
    ctx.DrawShapeOutline(Shape::RoundedRect, model, size, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), width + 2.0f, corner);
    ctx.DrawShapeOutline(Shape::RoundedRect, model, size - glm::vec2(2.0f), color, width, corner);
}

void UiFocusRing::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    fields.GetColor("color", color);
    fields.Get("width", width);
    fields.Get("margin", margin);
}

}  // namespace hl
