#pragma once
// A view into the world. The camera looks along its forward axis (+z unrotated) from its position; x is
// right and y up on screen. Perspective cameras take a vertical field of view, orthographic ones half the
// view height. Screen points are pixels from the top-left, y down, with z the distance along the view.
// Cameras draw in ascending depth; each sees the layers of its culling mask.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace hl {

class Camera : public Component {
  public:
    enum class ClearFlags { SolidColor, Nothing };

    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    uint32_t cullingMask = 0xffffffffu;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The first enabled camera tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // The output size every camera projects to; the display keeps it current.
    static void SetScreenSize(glm::ivec2 pixels);
    static glm::ivec2 screenSize();
    float aspect() const;

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // World to camera space: x right, y up, z the distance along the view. Rotation and position only.
    glm::mat4 worldToCameraMatrix() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Camera space to pixels (z must be in front of the camera for a perspective camera).
    glm::vec2 ViewToScreen(const glm::vec3& view) const;
    // Half the visible height, in world units, at this distance along the view.
    float HalfHeightAt(float distance) const;
    float PixelsPerUnitAt(float distance) const;

    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hl
