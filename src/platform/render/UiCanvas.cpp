/*
 * Maps window pixels to a canvas of fixed height with a central origin, and fits content to the
 * canvas's width. Both conversions scale by height alone and flip y, so they undo each other.
 * NewWidth keeps its last answer in the caller's variable.
 */
#include "platform/render/UiCanvas.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {
// Each side counts as at least 1 pixel, so a zero-sized window cannot cause a division by zero.
glm::vec2 Pixels(glm::ivec2 screen) {
    return glm::vec2(glm::max(screen, glm::ivec2(1)));
}
}  // namespace

glm::vec2 UiCanvas::Size(glm::ivec2 screenPixels) {
    glm::vec2 px = Pixels(screenPixels);
    return {kHeight * px.x / px.y, kHeight};
}

glm::vec2 UiCanvas::ScreenToCanvas(glm::vec2 screenPixel, glm::ivec2 screenPixels) {
    glm::vec2 px = Pixels(screenPixels);
    float unitsPerPixel = kHeight / px.y;
    return {(screenPixel.x - 0.5f * px.x) * unitsPerPixel, (0.5f * px.y - screenPixel.y) * unitsPerPixel};
}

glm::vec2 UiCanvas::CanvasToScreen(glm::vec2 canvasPoint, glm::ivec2 screenPixels) {
    glm::vec2 px = Pixels(screenPixels);
    float pixelsPerUnit = px.y / kHeight;
    return {0.5f * px.x + canvasPoint.x * pixelsPerUnit, 0.5f * px.y - canvasPoint.y * pixelsPerUnit};
}

void UiCanvas::Configure(Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = 0.5f * kHeight;
}

float UiCanvas::FitScale(float width, float left, float right, float gap) {
    const float span = right - left;
    if (span <= 0.0f) return 1.0f;
    return std::clamp((width - 2.0f * gap) / span, 0.1f, 1.0f);
}

float UiCanvas::KeepInside(float x, float halfWidth, float width, float gap) {
    // How far x may lie either side of the centre: width 640, gap 10 and halfWidth 50 give 260.
    const float room = 0.5f * width - gap - halfWidth;
    return room > 0.0f ? std::clamp(x, -room, room) : x;
}

std::optional<float> UiCanvas::NewWidth(float& seen) {
    const float width = Size(Camera::screenSize()).x;
    // Compared with the last reported width, so changes under half a unit add up until they are
    // reported.
    if (std::abs(width - seen) < 0.5f) return std::nullopt;
    seen = width;
    return width;
}

}  // namespace hl
