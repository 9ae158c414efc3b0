/*
 * Keeps the list of enabled event cameras, which each one joins in OnEnable and leaves in
 * OnDisable, and reads a camera's layer mask from its fields.
 */
#include "platform/ui/UiEventCamera.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace hl {

namespace {
std::vector<UiEventCamera*>& CameraRegistry() {
    static std::vector<UiEventCamera*> cams;
    return cams;
}
}  // namespace

Camera* UiEventCamera::camera() const {
    return gameObject()->GetComponent<Camera>();
}

const std::vector<UiEventCamera*>& UiEventCamera::all() {
    return CameraRegistry();
}

void UiEventCamera::Load(const Fields& fields) {
    std::vector<int> layers;
    if (fields.Get("eventLayers", layers)) {
        // The list replaces the mask instead of adding to it: layers 0 and 5 give 1 + 32 = 33. A
        // layer out of range is reported and skipped.
        eventMask = 0;
        for (int l : layers) {
            if (l < 0 || l > 31) {
                fields.Error("eventLayers", "layer " + std::to_string(l) + " is not 0..31");
                continue;
            }
            eventMask |= 1u << l;
        }
    }
}

void UiEventCamera::OnEnable() {
    CameraRegistry().push_back(this);
}

void UiEventCamera::OnDisable() {
    auto& cams = CameraRegistry();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

}  // namespace hl
