#pragma once
// A line of UTF-8 text (Chinese included) in the object's x/y plane: labels, damage numbers, the HUD.
// Setting the same text again costs nothing; a new text is rendered once and then cached.
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class TextMesh : public RenderComponent {
  public:
    std::string text;
    float fontSize = 1.0f;  // em height in world (or canvas) units
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    TextDecoration decoration;  // an outline or a drop shadow for text over busy art
    // Drawn a character at a time from cached glyph images (counters whose number changes every frame).
    bool glyphRun = false;

    void Draw(RenderContext& ctx) override;
    void Load(const Fields& fields) override;

    // "left", "center" ("centre"), "right", any case; false for anything else.
    static bool ParseAlign(const std::string& name, TextAlign& out);
};

}  // namespace hl
