#pragma once
// The game scene's module manager: builds the HUD and the run's dialogs; the run's start-up calls Init
// in its order, and the loading page hands the scene over to ArriveInScene.
#include "frontend/ModuleManager.h"

namespace hl {

class GameUIManager : public ModuleManager {
  public:
    static inline GameUIManager* Instance = nullptr;

    Transform* dialogBox = nullptr;  // the in-run boss dialog

    void Init();
    // Shows the HUD and lets the run start.
    void ArriveInScene();

    void Awake() override;
    void OnDestroy() override;

  protected:
    void OnModuleCreated(const std::string& templateName, GameObject* go) override;
};

}  // namespace hl
