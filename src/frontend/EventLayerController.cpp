/*
 * Finds the scene's cameras and keeps the UI camera's event mask in step with the chosen touch
 * layer. A module type is mapped through its tier to a layer, which is remembered and then written
 * as a mask.
 */
#include "frontend/EventLayerController.h"

#include "frontend/ModuleTier.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"

namespace hl {

namespace {
Camera* FindCamera(const char* name) {
    for (GameObject* root : Engine::Get().roots()) {
        GameObject* go = root->name == name ? root : root->FindDeep(name);
        // The first object with the name ends the search, even if it has no Camera and the result
        // is null.
        if (go) return go->GetComponent<Camera>();
    }
    return nullptr;
}
}  // namespace

void EventLayerController::Awake() {
    Instance = this;
}

void EventLayerController::OnDestroy() {
    // A newer controller may already have taken Instance, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void EventLayerController::Init() {
    uiCamera = gameObject()->GetComponentInChildren<UiEventCamera>(true);
    if (!uiCamera && !UiEventCamera::all().empty()) uiCamera = UiEventCamera::all().front();
    if (!uiCamera) Log::Error("EventLayerController: the scene has no UI camera (UiEventCamera)");
    dialogCamera1 = FindCamera("DialogCamera1");
    dialogCamera2 = FindCamera("DialogCamera2");
    // A layer chosen before the camera was found was only remembered, so it is applied now.
    SetEventLayer(current_);
}

void EventLayerController::SetEventLayer(UISceneModuleType type) {
    const ModuleTier tier = ModuleTier::Of(type);
    if (tier.touchLayer) SetEventLayer(*tier.touchLayer);
}

void EventLayerController::SetEventLayer(EventLayer layer) {
    current_ = layer;
    if (uiCamera) uiCamera->eventMask = EventLayerMask(layer);
}

}  // namespace hl
