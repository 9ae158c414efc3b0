#pragma once
// The UI's virtual canvas: 480 units high with the origin at its centre and y up, as wide as the window's
// aspect makes it (800 x 480 was the layout's reference; 1280 x 720 gives 853.3 x 480, 4:3 gives 640 x 480).
// The UI camera is orthographic over it; pointers map from window pixels into it.
#include <glm/glm.hpp>

#include <optional>

namespace hl {

class Camera;

class UiCanvas {
  public:
    static constexpr float kHeight = 480.0f;
    static constexpr float kReferenceWidth = 800.0f;

    static glm::vec2 Size(glm::ivec2 screenPixels);
    static glm::vec2 ScreenToCanvas(glm::vec2 screenPixel, glm::ivec2 screenPixels);
    static glm::vec2 CanvasToScreen(glm::vec2 canvasPoint, glm::ivec2 screenPixels);
    // Makes a camera the canvas's: orthographic, half height 240.
    static void Configure(Camera& camera);
    // The scale (0.1 to 1) at which content spanning left..right fits a canvas `width` wide with `gap`
    // to spare at each edge: 1 when it fits as laid out.
    static float FitScale(float width, float left, float right, float gap);
    // Where a thing `halfWidth` either side of x goes so that it stays `gap` inside a canvas `width`
    // wide: x itself when it already does (or cannot).
    static float KeepInside(float x, float halfWidth, float width, float gap);
    // The canvas's width now, when it differs from `seen` (which then takes it): for what fits itself
    // to a window that may change shape.
    static std::optional<float> NewWidth(float& seen);
};

}  // namespace hl
