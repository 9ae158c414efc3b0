/*
 * Draws a sprite in one of three ways: a quad over the whole camera view with the blurred frame,
 * one plain sprite, or a grid of up to nine textured quads. Draw first drops what is transparent,
 * hidden by a scroll area or filled to nothing. For the grid, SliceAxis gives the cut positions
 * and art fractions of each axis, FillRegion gives the part to show, and each piece is trimmed to
 * that part. Positions are measured from the bottom-left corner until the pivot offset is added.
 */
#include "platform/ui/UiSprite.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiClipScope.h"
#include "platform/ui/UiScrollArea.h"

#include <algorithm>
#include <cmath>

namespace hl {

// An amount of 0.25 along x gives 0 to 0.25, or 0.75 to 1 with fromEnd. An amount of 0 leaves an
// empty region, which Draw skips.
void UiSprite::FillRegion(FillAxis axis, float amount, bool fromEnd, glm::vec2& lo, glm::vec2& hi) {
    lo = glm::vec2(0.0f);
    hi = glm::vec2(1.0f);
    if (axis == FillAxis::None) return;
    const int a = axis == FillAxis::X ? 0 : 1;
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (fromEnd) lo[a] = 1.0f - f;
    else hi[a] = f;
}

void UiSprite::SliceAxis(float size, float borderLo, float borderHi, float artLo, float artHi, float pos[4],
                         float uv[4]) {
    // Borders wider than the whole shrink together so the middle never turns inside out.
    float total = borderLo + borderHi;
    // Borders of 20 and 40 on a size of 30 are halved to 10 and 20, so the positions become 0, 10,
    // 10, 30 and the middle has no width. The art fractions stay as they are, so the whole border
    // art is squeezed in.
    if (total > size && total > 0.0f) {
        borderLo *= size / total;
        borderHi *= size / total;
    }
    pos[0] = 0.0f, pos[1] = borderLo, pos[2] = size - borderHi, pos[3] = size;
    uv[0] = 0.0f, uv[1] = artLo, uv[2] = 1.0f - artHi, uv[3] = 1.0f;
}

void UiSprite::Draw(RenderContext& ctx) {
    if (sprite.empty() || color.a <= 0.0f) return;
    if (UiScrollArea::HidesRect(transform(), -pivot * size, (glm::vec2(1.0f) - pivot) * size)) return;
    const UiClipScope clip(ctx, transform());
    glm::vec2 fillLo, fillHi;
    FillRegion(fillAxis, fillAmount, fillFromEnd, fillLo, fillHi);
    if (fillHi.x <= fillLo.x || fillHi.y <= fillLo.y) return;

    const glm::mat4 model = transform()->localToWorldMatrix();
    // Without a blurred copy, or under a perspective camera, drawing falls through to the sprite
    // itself. The copy ignores the fill and the borders, though an empty fill has already returned
    // above.
    if (frameSnapshot && ctx.blurredFrame() && ctx.camera().orthographic) {
        // The copy lies exactly over the view it was taken from, whatever the sprite's own size.
        const Camera& cam = ctx.camera();
        const glm::vec3 c = cam.transform()->position();
        // orthographicSize is half the view's height, so the corners lie that far above and below
        // the camera; only the depth comes from the sprite.
        const float hh = cam.orthographicSize, hw = hh * cam.aspect(), z = transform()->position().z;
        const std::array<glm::vec3, 4> corners = {glm::vec3(c.x - hw, c.y - hh, z), glm::vec3(c.x + hw, c.y - hh, z),
                                                  glm::vec3(c.x + hw, c.y + hh, z), glm::vec3(c.x - hw, c.y + hh, z)};
        ctx.DrawQuad(corners, ctx.blurredFrame(),
                     {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)}, color);
        return;
    }
    const bool sliced = border != glm::vec4(0.0f);
    if (!sliced && fillAxis == FillAxis::None) {
        ctx.DrawSprite(sprite, model, size, pivot, color);
        return;
    }
    float xs[4], us[4], ys[4], vs[4];
    if (sliced) {
        SliceAxis(size.x, border.x, border.y, sliceArt.x, sliceArt.y, xs, us);
        SliceAxis(size.y, border.z, border.w, sliceArt.z, sliceArt.w, ys, vs);
    } else {
        // A fill without borders uses the same grid with a single real piece: the other spans have
        // no width and are skipped in the loop.
        xs[0] = 0.0f, xs[1] = xs[2] = xs[3] = size.x;
        us[0] = 0.0f, us[1] = us[2] = us[3] = 1.0f;
        ys[0] = 0.0f, ys[1] = ys[2] = ys[3] = size.y;
        vs[0] = 0.0f, vs[1] = vs[2] = vs[3] = 1.0f;
    }
    // The raster covers the art at the scale its border is drawn, so every piece shares it.
    const float ppu = ctx.PixelsPerUnit(transform()->position());
    float artScale = 1.0f;
    if (sliced) {
        const float fx = sliceArt.x + sliceArt.y, bx = border.x + border.y;
        const float fy = sliceArt.z + sliceArt.w, by = border.z + border.w;
        // The art's full extent in canvas units, judged from its borders: strips of 20 + 20 that
        // make up 0.25 + 0.25 of the art mean 80 units. The larger axis wins, so neither border is
        // rastered too small.
        artScale = std::max(fx > 0.0f ? bx / fx : 0.0f, fy > 0.0f ? by / fy : 0.0f);
    }
    // With no border fractions to judge by, the sprite's longer side is used. At 2 pixels per
    // unit, an extent of 80 asks for a raster of 160.
    const float artExtent = sliced && artScale > 0.0f ? artScale : std::max(size.x, size.y);
    const int raster = std::max(1, static_cast<int>(std::ceil(artExtent * ppu)));
    const glm::vec2 origin = -pivot * size;
    const glm::vec2 fillMin = fillLo * size, fillMax = fillHi * size;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            // Skipping empty spans also keeps the divisions by x1 - x0 and y1 - y0 below from
            // dividing by zero.
            if (x1 <= x0 || y1 <= y0) continue;
            float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            // Cut the piece to the filled part, moving its texture coordinates with it.
            const float cx0 = std::max(x0, fillMin.x), cx1 = std::min(x1, fillMax.x);
            const float cy0 = std::max(y0, fillMin.y), cy1 = std::min(y1, fillMax.y);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            // On an unsliced width of 100 with the last quarter shown, cx0 is 75 and the
            // coordinates run from 0.75 to 1: the art is cut off, not squeezed.
            const float nu0 = u0 + (u1 - u0) * (cx0 - x0) / (x1 - x0);
            const float nu1 = u0 + (u1 - u0) * (cx1 - x0) / (x1 - x0);
            const float nv0 = v0 + (v1 - v0) * (cy0 - y0) / (y1 - y0);
            const float nv1 = v0 + (v1 - v0) * (cy1 - y0) / (y1 - y0);
            const std::array<glm::vec3, 4> corners = {
                glm::vec3(model * glm::vec4(origin.x + cx0, origin.y + cy0, 0.0f, 1.0f)),
                glm::vec3(model * glm::vec4(origin.x + cx1, origin.y + cy0, 0.0f, 1.0f)),
                glm::vec3(model * glm::vec4(origin.x + cx1, origin.y + cy1, 0.0f, 1.0f)),
                glm::vec3(model * glm::vec4(origin.x + cx0, origin.y + cy1, 0.0f, 1.0f)),
            };
            // Texture v runs down from the top of the art.
            const std::array<glm::vec2, 4> uvs = {glm::vec2(nu0, 1.0f - nv0), glm::vec2(nu1, 1.0f - nv0),
                                                  glm::vec2(nu1, 1.0f - nv1), glm::vec2(nu0, 1.0f - nv1)};
            ctx.DrawQuad(corners, &sprite, uvs, color, BlendMode::Alpha, raster);
        }
    }
}

void UiSprite::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    std::string name;
    if (fields.Get("sprite", name)) sprite.SetName(name);
    fields.Get("size", size);
    fields.Get("pivot", pivot);
    fields.GetColor("color", color);
    std::vector<float> v;
    if (fields.Get("border", v)) {
        if (v.size() == 4) border = {v[0], v[1], v[2], v[3]};
        else fields.Error("border", "takes four numbers: left, right, bottom, top");
    }
    if (fields.Get("sliceArt", v)) {
        // With both fractions below 0.5 the two strips cannot meet, so some art is left for the
        // middle. A bad list is reported and the old value kept.
        if (v.size() == 4 && std::all_of(v.begin(), v.end(), [](float f) { return f >= 0.0f && f < 0.5f; }))
            sliceArt = {v[0], v[1], v[2], v[3]};
        else fields.Error("sliceArt", "takes four fractions of the art below 0.5: left, right, bottom, top");
    }
    std::string axis;
    if (fields.Get("fillAxis", axis)) {
        if (axis == "x") fillAxis = FillAxis::X;
        else if (axis == "y") fillAxis = FillAxis::Y;
        else if (axis == "none") fillAxis = FillAxis::None;
        else fields.Error("fillAxis", "is \"x\", \"y\" or \"none\", not '" + axis + "'");
    }
    fields.Get("fillAmount", fillAmount);
    fields.Get("fillFromEnd", fillFromEnd);
    fields.Get("frameSnapshot", frameSnapshot);
}

}  // namespace hl
