/*
 * Turns world points into pixels and back, and keeps two things all cameras share: the list of
 * enabled cameras and the output size. WorldToScreenPoint moves a point into camera space and then
 * scales it to pixels; ScreenToWorldPoint undoes those steps in reverse. Both take their scale
 * from PixelsPerUnitAt, which rests on HalfHeightAt, so a change to the projection belongs there.
 * The size has to be set before projections match the real output.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace hl {
namespace {
std::vector<Camera*> g_cameras;
glm::ivec2 g_screen{1280, 720};
}  // namespace

Camera* Camera::main() {
    for (Camera* c : g_cameras) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return g_cameras;
}

void Camera::SetScreenSize(glm::ivec2 pixels) {
    // At least 1x1, so a window that reports 0 pixels cannot make aspect() divide by zero.
    g_screen = glm::max(pixels, glm::ivec2(1));
}

glm::ivec2 Camera::screenSize() {
    return g_screen;
}

float Camera::aspect() const {
    return static_cast<float>(g_screen.x) / static_cast<float>(g_screen.y);
}

void Camera::OnEnable() {
    // Enabling twice must not list a camera twice. New cameras go to the end, and that order
    // decides which of several tagged cameras main() finds first.
    if (std::find(g_cameras.begin(), g_cameras.end(), this) == g_cameras.end()) g_cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(g_cameras, this);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // For a unit quaternion the conjugate is the inverse. The point is first moved by minus the
    // position, then turned back; the transform's scale plays no part.
    glm::quat inv = glm::conjugate(transform()->rotation());
    glm::mat4 m = glm::mat4_cast(inv);
    return m * glm::translate(glm::mat4(1.0f), -transform()->position());
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // With 60 degrees at distance 10 this is tan(30°) * 10, about 5.77 units.
    return std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
}

float Camera::PixelsPerUnitAt(float distance) const {
    float half = HalfHeightAt(distance);
    // A 720 pixel high output showing 5 units of half height gives 360 / 5 = 72. At or behind a
    // perspective eye the half height is not positive and the answer is 0.
    return half > 0.0f ? 0.5f * static_cast<float>(g_screen.y) / half : 0.0f;
}

glm::vec2 Camera::ViewToScreen(const glm::vec3& view) const {
    float ppu = PixelsPerUnitAt(view.z);
    return {0.5f * static_cast<float>(g_screen.x) + view.x * ppu,
            0.5f * static_cast<float>(g_screen.y) - view.y * ppu};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 view = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    // PixelsPerUnitAt gives 0 here, so without this branch such a point would land exactly
    // mid-screen.
    if (!orthographic && view.z <= 0.0f) {
        // Behind the eye: the direction still tells which side of the screen it is on.
        return {0.5f * static_cast<float>(g_screen.x) - view.x * 1e6f,
                0.5f * static_cast<float>(g_screen.y) + view.y * 1e6f, view.z};
    }
    glm::vec2 px = ViewToScreen(view);
    return {px.x, px.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    float ppu = PixelsPerUnitAt(screen.z);
    glm::vec3 view{0.0f, 0.0f, screen.z};
    // With no scale the point stays on the camera's axis, and the division by zero is avoided.
    if (ppu > 0.0f) {
        view.x = (screen.x - 0.5f * static_cast<float>(g_screen.x)) / ppu;
        view.y = (0.5f * static_cast<float>(g_screen.y) - screen.y) / ppu;
    }
    return transform()->position() + transform()->rotation() * view;
}

void Camera::Load(const Fields& fields) {
    fields.Get("orthographic", orthographic);
    fields.Get("fieldOfView", fieldOfView);
    fields.Get("orthographicSize", orthographicSize);
    fields.Get("nearClipPlane", nearClipPlane);
    fields.Get("farClipPlane", farClipPlane);
    fields.Get("depth", depth);
    // A list of layer numbers reads more clearly in a template than a bit mask; both are accepted.
    if (const auto* raw = fields.Raw("cullingMask"); raw && raw->is_array()) {
        std::vector<int> layers;
        if (fields.Get("cullingMask", layers)) {
            uint32_t mask = 0;
            bool good = true;
            for (int l : layers) {
                good = good && l >= 0 && l <= 31;
                // Once a bad layer is met nothing more is shifted, as a shift outside 0..31 is
                // undefined. Layers [0, 3] give 1 | 8 = 9; a single bad one leaves the old mask
                // whole.
                if (good) mask |= 1u << l;
            }
            if (good) {
                cullingMask = mask;
            } else {
                fields.Error("cullingMask", "layers must be 0..31");
            }
        }
    } else if (raw) {
        if (raw->is_number_unsigned() || raw->is_number_integer()) {
            // Read as 64 bits and then cut to 32, so -1 means all layers.
            cullingMask = static_cast<uint32_t>(raw->get<int64_t>());
        } else {
            fields.Error("cullingMask", "expected a bit mask or a list of layers");
        }
    }
    std::string clear;
    if (fields.Get("clearFlags", clear)) {
        if (clear == "SolidColor") {
            clearFlags = ClearFlags::SolidColor;
        } else if (clear == "Nothing" || clear == "Depth") {
            clearFlags = ClearFlags::Nothing;
        } else {
            fields.Error("clearFlags", "expected \"SolidColor\" or \"Nothing\", got \"" + clear + "\"");
        }
    }
    fields.GetColor("backgroundColor", backgroundColor);
}

}  // namespace hl
