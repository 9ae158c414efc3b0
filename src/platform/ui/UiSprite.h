#pragma once
// Art on a screen: a sprite by name with tint and alpha, optionally nine-sliced (the border strips keep
// their size while the middle stretches, for panels and bars) and optionally filled: only a part along
// x or y is shown (a bar's fill, a countdown mask that empties from the top).
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <glm/glm.hpp>

namespace hl {

class UiSprite : public RenderComponent {
  public:
    enum class FillAxis { None, X, Y };

    SpriteRef sprite;
    glm::vec2 size{100.0f, 100.0f};  // canvas units
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 color{1.0f};
    // Nine-slice borders in canvas units (left, right, bottom, top); all 0 draws the art whole. The
    // art's own border is the same fraction of its size as `sliceArt` gives (left, right, bottom, top).
    glm::vec4 border{0.0f};
    glm::vec4 sliceArt{0.0f};
    FillAxis fillAxis = FillAxis::None;
    float fillAmount = 1.0f;   // 0..1 of the size shown
    bool fillFromEnd = false;  // keep the right (x) or top (y) part instead of the left or bottom
    // Shows the blurred copy of the frame behind it when there is one (a dialog's backdrop); the sprite
    // stands in until the first copy is taken, and in runs that draw no frames.
    bool frameSnapshot = false;

    // The part of the unit square [0,1]^2 (from the bottom-left) that the fill shows.
    static void FillRegion(FillAxis axis, float amount, bool fromEnd, glm::vec2& lo, glm::vec2& hi);
    // Splits one axis into three spans for nine-slice: positions (local) and art fractions.
    static void SliceAxis(float size, float borderLo, float borderHi, float artLo, float artHi, float pos[4],
                          float uv[4]);

    void Draw(RenderContext& ctx) override;
    void Load(const Fields& fields) override;
};

}  // namespace hl
