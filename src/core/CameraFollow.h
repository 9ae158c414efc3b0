#pragma once
// Moves the game camera sideways with the hero, keeps the view inside the road that exists, shakes it and
// zooms it. Owns the walking limits xMin and xMax, which the road and section streaming push forward.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <glm/glm.hpp>

namespace hl {

class Camera;
class Transform;

class CameraFollow : public Component {
  public:
    static CameraFollow* Instance() { return instance_; }

    Transform* target = nullptr;
    Camera* camera = nullptr;
    Camera* guideCamera = nullptr;
    float followSpeed = 6.0f;
    float directionOffset = 0.8f;
    float outsideOffset = 16.0f;
    float xMin = 0.0f;
    float xMax = 0.0f;
    glm::vec3 origPos{0.0f};
    glm::vec3 shakeDelta{0.0f};
    float shakeTime = 0.25f;
    float fieldOfView = 15.0f;

    void AddxMax(float addValue) { xMax += addValue; }
    void AddxMin(float addValue) { xMin += addValue; }
    // Ignored while a shake is running.
    void Shake(float offset, float shaketime);
    // Tweens the field of view of both cameras to viewSize in 1 s.
    void ChangeView(float viewSize);

    void Load(const Fields& fields) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The tween id of ChangeView.
    static constexpr const char* kChangeViewId = "ChangeViewId";
    // True from Shake until its time has run out.
    bool isShaking() const { return shaking_; }

  private:
    Routine ShakeRoutine(float offset);
    void ApplyFieldOfView(float value);

    static inline CameraFollow* instance_ = nullptr;
    // The target came from the hero locator and is looked up again each step, so a hero that goes
    // away never leaves a dangling target.
    bool targetFromLocator_ = false;
    // The shake added to x at the last step.
    float appliedShakeX_ = 0.0f;
    bool shaking_ = false;
    RoutineId shakeRoutine_ = 0;
};

}  // namespace hl
