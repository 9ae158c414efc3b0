#pragma once
// Chooses which touch layer the UI camera answers: the layer of the module in front, so that presses
// reach only the front screen. Owns the UI camera and the two dialog cameras of the scene.
#include "frontend/EventLayer.h"
#include "frontend/UISceneModuleType.h"
#include "platform/engine/Component.h"

namespace hl {

class UiEventCamera;
class Camera;

class EventLayerController : public Component {
  public:
    static inline EventLayerController* Instance = nullptr;

    UiEventCamera* uiCamera = nullptr;
    Camera* dialogCamera1 = nullptr;
    Camera* dialogCamera2 = nullptr;

    // Finds the cameras: the UI camera on this object or below it, the dialog cameras by the object
    // names "DialogCamera1" and "DialogCamera2" anywhere in the scene.
    void Init();
    // The touch layer of the module's tier; the overlay tier leaves it alone.
    void SetEventLayer(UISceneModuleType type);
    void SetEventLayer(EventLayer layer);
    EventLayer eventLayer() const { return current_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    EventLayer current_ = EventLayer::UI;
};

}  // namespace hl
