/*
 * Draws a flat shape from plain fields, reports those fields as raw numbers so that a cached
 * picture can notice a change, and reads them from scene data. Load reports bad input through
 * Fields and leaves the previous shape or points in place. A new field that affects drawing has to
 * be added to Draw, AppendLook and Load together.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace hl {

bool ShapeRenderer::ParseShape(const std::string& name, Shape& out) {
    static const std::pair<const char*, Shape> kNames[] = {{"Rect", Shape::Rect},
                                                           {"RoundedRect", Shape::RoundedRect},
                                                           {"Circle", Shape::Circle},
                                                           {"Polygon", Shape::Polygon}};
    for (const auto& [n, s] : kNames) {
        if (name == n) {
            out = s;
            return true;
        }
    }
    // out is left untouched here, so the caller keeps its earlier shape. The match is exact,
    // including upper and lower case.
    return false;
}

void ShapeRenderer::Draw(RenderContext& ctx) {
    glm::mat4 model = transform()->localToWorldMatrix();
    // Shapes are built around their centre; the pivot moves that centre off the object's origin.
    if (shape != Shape::Polygon && pivot != glm::vec2(0.5f)) {
        // With size (2, 4) and pivot (0, 0) the centre moves by (1, 2), which puts the bottom-left
        // corner on the object's origin. Polygon points are already relative to the pivot and skip
        // this.
        model = glm::translate(model, glm::vec3((glm::vec2(0.5f) - pivot) * size, 0.0f));
    }
    ctx.DrawShape(shape, model, size, color, cornerRadius, points);
    // Comes after the fill so that the outline lies on top of it.
    if (outlineWidth > 0.0f)
        ctx.DrawShapeOutline(shape, model, size, outlineColor, outlineWidth, cornerRadius, points);
}

bool ShapeRenderer::AppendLook(std::vector<uint32_t>& out) const {
    out.push_back(static_cast<uint32_t>(shape));
    // Floats go in bit for bit, so even the smallest change makes the signature differ.
    for (float v : {size.x, size.y, pivot.x, pivot.y, color.r, color.g, color.b, color.a, cornerRadius,
                    outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a, outlineWidth})
        out.push_back(std::bit_cast<uint32_t>(v));
    for (const glm::vec2& p : points) {
        out.push_back(std::bit_cast<uint32_t>(p.x));
        out.push_back(std::bit_cast<uint32_t>(p.y));
    }
    // The look is fully described by the fields above, so a shape can always be part of a composed
    // picture.
    return true;
}

void ShapeRenderer::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    std::string name;
    if (fields.Get("shape", name) && !ParseShape(name, shape)) {
        fields.Error("shape", "unknown shape \"" + name + "\" (Rect, RoundedRect, Circle or Polygon)");
    }
    fields.Get("size", size);
    fields.Get("pivot", pivot);
    fields.GetColor("color", color);
    fields.Get("cornerRadius", cornerRadius);
    fields.GetColor("outlineColor", outlineColor);
    fields.Get("outlineWidth", outlineWidth);
    if (const auto* raw = fields.Raw("points")) {
        // [[x, y], ...]
        std::vector<glm::vec2> read;
        // The pairs are read into a separate list that replaces points only if every one is valid;
        // one bad pair rejects them all. An empty array counts as valid and clears points.
        bool good = raw->is_array();
        for (size_t i = 0; good && i < raw->size(); ++i) {
            const auto& p = (*raw)[i];
            good = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (good) read.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        if (!good) {
            fields.Error("points", "expected a list of [x, y] pairs");
        } else {
            points = std::move(read);
        }
    }
    // Runs last, on the final shape and points, so it also catches a polygon whose points were
    // absent or rejected.
    if (shape == Shape::Polygon && points.size() < 3)
        fields.Error("points", "a polygon needs at least 3 points");
}

}  // namespace hl
