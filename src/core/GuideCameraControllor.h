#pragma once
// The tutorial's camera of the game scene: it draws the highlight layer (9) after the UI, so the hero
// and its guns stand out of the tutorial's dimmed overlay. Off until a tutorial step shows it.
#include "platform/engine/Component.h"

namespace hl {

class GuideCameraControllor : public Component {
  public:
    static inline GuideCameraControllor* Instance = nullptr;
    static constexpr int kHighlightLayer = 9;

    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Hide();
    bool IsShown() const;
};

}  // namespace hl
