/*
 * Draws one line of text through the render context, either whole or as a glyph run, and loads its
 * settings from fields. A bad value is reported through fields.Error and then replaced or ignored,
 * so loading carries on to the end.
 */
#include "platform/render/TextMesh.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cctype>

namespace hl {

// The comparison uses a lower-cased copy, and `out` is written only on a match. The lambda takes
// unsigned char because std::tolower is undefined for negative values, which non-ASCII bytes
// become where char is signed.
bool TextMesh::ParseAlign(const std::string& name, TextAlign& out) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "left") {
        out = TextAlign::Left;
    } else if (lower == "center" || lower == "centre" || lower == "middle") {
        out = TextAlign::Center;
    } else if (lower == "right") {
        out = TextAlign::Right;
    } else {
        return false;
    }
    return true;
}

void TextMesh::Draw(RenderContext& ctx) {
    if (glyphRun) ctx.DrawGlyphRun(text, transform()->localToWorldMatrix(), fontSize, color, align, decoration);
    else ctx.DrawText(text, transform()->localToWorldMatrix(), fontSize, color, align, decoration);
}

void TextMesh::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    fields.Get("text", text);
    fields.Get("fontSize", fontSize);
    if (fontSize <= 0.0f) {
        fields.Error("fontSize", "must be above 0");
        fontSize = 1.0f;
    }
    fields.GetColor("color", color);
    fields.Get("glyphRun", glyphRun);
    std::string a;
    if (fields.Get("align", a) && !ParseAlign(a, align)) {
        fields.Error("align", "expected \"left\", \"center\" or \"right\", got \"" + a + "\"");
    }
    bool outline = false, shadow = false;
    fields.Get("outline", outline);
    fields.Get("shadow", shadow);
    if (outline && shadow)
        fields.Error("shadow", "text takes an outline or a shadow, not both; keeping the outline");
    // Outline is tested first, so it wins when both are set; with neither, kind keeps the value it
    // had.
    if (outline) {
        decoration.kind = TextDecoration::Kind::Outline;
    } else if (shadow) {
        decoration.kind = TextDecoration::Kind::Shadow;
    }
    fields.GetColor("effectColor", decoration.color);
    fields.Get("effectSize", decoration.amount);
}

}  // namespace hl
