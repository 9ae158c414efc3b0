#include "core/CameraFollow.h"

#include "core/HeroLocator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "progress/GameOptions.h"

#include <algorithm>
#include <glm/common.hpp>

namespace hl {

namespace {

// The tutorial camera, when the scene has one.
Camera* FindGuideCamera() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (GameObject* root : engine->roots()) {
        GameObject* found = root->name == "GuideCamera" ? root : root->FindDeep("GuideCamera");
        if (found) return found->GetComponent<Camera>();
    }
    return nullptr;
}

}  // namespace

void CameraFollow::Load(const Fields& fields) {
    fields.Get("followSpeed", followSpeed);
    fields.Get("directionOffset", directionOffset);
    fields.Get("outsideOffset", outsideOffset);
    fields.Get("xMin", xMin);
    fields.Get("xMax", xMax);
    if (GameObject* guide = fields.GetObject("guideCamera")) {
        guideCamera = guide->GetComponent<Camera>();
        if (!guideCamera) fields.Error("guideCamera", "the object '" + guide->name + "' has no Camera");
    }
}

void CameraFollow::Awake() {
    instance_ = this;
}

void CameraFollow::Start() {
    if (!target) {
        target = HeroLocator::Get();
        targetFromLocator_ = true;
    }
    if (!camera) camera = gameObject()->GetComponent<Camera>();
    if (!guideCamera) guideCamera = FindGuideCamera();
    origPos = transform()->position();
}

void CameraFollow::FixedUpdate() {
    // Runs while the game is paused too, so the view settles where the hero stopped.
    if (targetFromLocator_) target = HeroLocator::Get();
    // Follow from where the camera would be without the shake, so a shake never drags the view along.
    const float fromX = transform()->position().x - appliedShakeX_;
    float goal = fromX;
    if (target) {
        goal = target->position().x + (HeroLocator::FacesRight() ? directionOffset : -directionOffset);
        if (goal > xMax - outsideOffset)
            goal = xMax - outsideOffset;
        else
            goal = std::max(goal, xMin + outsideOffset);
    }
    const float t = std::clamp(Time::fixedDeltaTime() * followSpeed, 0.0f, 1.0f);
    const float newX = glm::mix(fromX, goal, t);
    transform()->SetPosition(glm::vec3(newX, origPos.y, origPos.z) + shakeDelta);
    appliedShakeX_ = shakeDelta.x;
}

void CameraFollow::Shake(float offset, float shaketime) {
    if (shaking_ || shakeDelta != glm::vec3(0.0f)) return;
    if (shaketime <= 0.0f || !isActiveAndEnabled()) return;
    if (!GameOptions::Instance().screenShake) return;  // the player turned the shake off
    shakeTime = shaketime;
    shaking_ = true;
    shakeRoutine_ = StartRoutine(ShakeRoutine(offset));
}

Routine CameraFollow::ShakeRoutine(float offset) {
    while (shakeTime > 0.0f) {
        // Visual only, but drawn from the game's one random source so a seeded run repeats exactly.
        shakeDelta.x = Random::Range(-offset, offset);
        shakeDelta.y = Random::Range(-offset, offset);
        co_await NextFrame();
        shakeTime -= Time::deltaTime();
    }
    shakeTime = 0.0f;
    shakeDelta = glm::vec3(0.0f);
    shaking_ = false;
    shakeRoutine_ = 0;
}

void CameraFollow::ChangeView(float viewSize) {
    Tweens::Kill(kChangeViewId);
    Tweens::To([this] { return fieldOfView; }, [this](float v) { ApplyFieldOfView(v); }, viewSize, 1.0f)
        .SetId(kChangeViewId)
        .BindTo(gameObject());
}

void CameraFollow::ApplyFieldOfView(float value) {
    fieldOfView = value;
    if (camera) camera->fieldOfView = value;
    if (guideCamera) guideCamera->fieldOfView = value;
}

void CameraFollow::OnDisable() {
    // Routines stop with the object; leave no shake half done.
    if (shakeRoutine_) StopRoutine(shakeRoutine_);
    shakeRoutine_ = 0;
    shaking_ = false;
    shakeTime = 0.0f;
    shakeDelta = glm::vec3(0.0f);
}

void CameraFollow::OnDestroy() {
    // The zoom tween is bound to this object and dies with it.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hl
