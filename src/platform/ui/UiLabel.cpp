/*
 * Draws text split into lines and shrunk to fit, keeping the layout between frames. Draw compares
 * the text, font size, wrap width and box height with those of the last layout and calls Relayout
 * when one differs. Relayout runs WrapLines at falling sizes and leaves the lines and the drawn
 * size for Draw to place. WrapLines is static and takes its measuring function from the caller, so
 * it needs no render context.
 */
#include "platform/ui/UiLabel.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Utf8.h"
#include "platform/ui/UiClipScope.h"
#include "platform/ui/UiScrollArea.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace hl {

namespace {

std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

}  // namespace

// Steps through each paragraph by whole UTF-8 sequences. At one unit per character and a width of
// 4, "ab cd" overflows at 'd', goes back to the space and gives "ab" and "cd".
void UiLabel::WrapLines(std::string_view text, float width, const std::function<float(std::string_view)>& measure,
                        std::vector<std::string>& out) {
    out.clear();
    size_t start = 0;
    // The bound is <= so that empty text, or text ending in a newline, still yields an empty last
    // line. The result is never empty, which Relayout needs for lines_.size() - 1.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        if (width <= 0.0f || para.empty()) {
            out.emplace_back(para);
        } else {
            size_t lineStart = 0;
            size_t lastSpace = std::string_view::npos;  // where a break between words may go
            size_t i = 0;
            while (i < para.size()) {
                const size_t len = std::min(Utf8SequenceLength(static_cast<unsigned char>(para[i])), para.size() - i);
                const std::string_view candidate = para.substr(lineStart, i + len - lineStart);
                // A line keeps at least one character even when that alone is too wide; otherwise
                // i would not advance and the loop would not end.
                if (i > lineStart && measure(candidate) > width) {
                    size_t breakAt = i;
                    size_t next = i;
                    if (para[i] == ' ') {  // the space that overflows ends the line itself
                        next = i + 1;
                    } else if (lastSpace != std::string_view::npos && lastSpace > lineStart) {
                        breakAt = lastSpace;
                        next = lastSpace + 1;
                    }
                    out.emplace_back(para.substr(lineStart, breakAt - lineStart));
                    lineStart = next;
                    lastSpace = std::string_view::npos;
                    // Going back to the break measures the word's start again, now as part of the
                    // new line.
                    i = next;
                    continue;
                }
                if (para[i] == ' ') lastSpace = i;
                i += len;
            }
            out.emplace_back(para.substr(lineStart));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
}

void UiLabel::Relayout(RenderContext& ctx) {
    laidText_ = text;
    laidSize_ = fontSize;
    laidWidth_ = wrapWidth;
    laidBox_ = boxHeight;
    drawnSize_ = fontSize;
    // Shrink in steps until the text fits its width and box (a long word can be wider than the width).
    for (int step = 0; step < 12; ++step) {
        const float size = drawnSize_;
        WrapLines(text, wrapWidth, [&](std::string_view s) { return ctx.MeasureText(s, size).x; }, lines_);
        float widest = 0.0f;
        for (const auto& l : lines_) widest = std::max(widest, ctx.MeasureText(l, size).x);
        // Three lines at size 20 with spacing 1.2 take 20 * (1 + 2.4) = 68.
        const float height = size * (1.0f + lineSpacing * float(lines_.size() - 1));
        const bool fitsWidth = wrapWidth <= 0.0f || widest <= wrapWidth + 0.5f;
        const bool fitsBox = boxHeight <= 0.0f || height <= boxHeight + 0.5f;
        if (fitsWidth && fitsBox) break;
        if (!overflowLogged_) {
            overflowLogged_ = true;
            Log::Error("label '{}': \"{}\" does not fit its {} x {} box at size {}; drawn smaller",
                       PathOf(gameObject()), text, wrapWidth, boxHeight, fontSize);
        }
        // After twelve misses the size is about 0.28 of fontSize, and the text is drawn at that
        // even if it still does not fit.
        drawnSize_ *= 0.9f;
    }
}

void UiLabel::Draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0.0f) return;
    if (UiScrollArea::HidesRect(transform(), glm::vec2(-fontSize * 0.5f), glm::vec2(fontSize * 0.5f))) return;
    // A named local, so it lives through every draw call below.
    const UiClipScope clip(ctx, transform());
    if (text != laidText_ || fontSize != laidSize_ || wrapWidth != laidWidth_ || boxHeight != laidBox_)
        Relayout(ctx);
    const glm::mat4& model = transform()->localToWorldMatrix();
    if (lines_.size() == 1) {
        if (glyphRun) ctx.DrawGlyphRun(lines_[0], model, drawnSize_, color, align, decoration);
        else ctx.DrawText(lines_[0], model, drawnSize_, color, align, decoration);
        return;
    }
    // The block is centred on the object, as a single line is.
    const float pitch = drawnSize_ * lineSpacing;
    // Three lines at a pitch of 24 sit at 24, 0 and -24.
    const float top = pitch * float(lines_.size() - 1) * 0.5f;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const glm::mat4 line = glm::translate(model, glm::vec3(0.0f, top - pitch * float(i), 0.0f));
        ctx.DrawText(lines_[i], line, drawnSize_, color, align, decoration);
    }
}

void UiLabel::Load(const Fields& fields) {
    TextMesh::Load(fields);
    fields.Get("wrapWidth", wrapWidth);
    fields.Get("boxHeight", boxHeight);
    fields.Get("lineSpacing", lineSpacing);
}

}  // namespace hl
