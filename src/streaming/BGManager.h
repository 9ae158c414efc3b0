#pragma once
// Holder of the menu scene's background: at start it takes "MainBg" from the module pool and keeps it
// under itself. The level map hides it while it is open (Hide) and shows it again when it closes (Show);
// both tell the host, which may place an advert there.
#include "platform/engine/Component.h"

namespace hl {

class Pool;

class BGManager : public Component {
  public:
    static inline BGManager* Instance = nullptr;
    static constexpr const char* kTemplate = "MainBg";

    Pool* spUIModules = nullptr;
    Transform* tranMainBg = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();

  private:
    void CreateMainBg();
};

}  // namespace hl
