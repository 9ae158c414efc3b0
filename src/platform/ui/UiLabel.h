#pragma once
// Screen text: a TextMesh that wraps at a width (between words, or between any two Chinese characters),
// breaks at "\n", and keeps within a box: text that does not fit is logged once, naming the object,
// and drawn smaller until it fits. Lines are re-wrapped only when the text, size or width change.
#include "platform/render/TextMesh.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class UiLabel : public TextMesh {
  public:
    float wrapWidth = 0.0f;    // canvas units; 0 keeps each line whole
    float boxHeight = 0.0f;    // 0: as tall as the lines need
    float lineSpacing = 1.2f;  // line pitch as a multiple of fontSize

    // Splits text into lines no wider than `width` by `measure` (0: only at "\n").
    static void WrapLines(std::string_view text, float width, const std::function<float(std::string_view)>& measure,
                          std::vector<std::string>& out);
    const std::vector<std::string>& lines() const { return lines_; }
    // The font size drawn: fontSize, or smaller when the text does not fit its box.
    float drawnFontSize() const { return drawnSize_; }

    void Draw(RenderContext& ctx) override;
    void Load(const Fields& fields) override;

  private:
    void Relayout(RenderContext& ctx);

    std::vector<std::string> lines_;
    std::string laidText_;
    float laidSize_ = -1.0f, laidWidth_ = -1.0f, laidBox_ = -1.0f;
    float drawnSize_ = 0.0f;
    bool overflowLogged_ = false;
};

}  // namespace hl
