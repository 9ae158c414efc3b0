#pragma once
// Marks a camera as one that answers pointer presses, and on which layers (its event mask). The UI
// toolkit's input router asks these cameras, top-most first, which touchable item a press hits.
#include "platform/engine/Component.h"

#include <cstdint>
#include <vector>

namespace hl {

class Camera;

class UiEventCamera : public Component {
  public:
    uint32_t eventMask = 0xffffffffu;

    Camera* camera() const;
    bool AnswersLayer(int layer) const { return layer >= 0 && layer < 32 && (eventMask >> layer) & 1u; }

    // Enabled event cameras on active objects, in the order they were enabled.
    static const std::vector<UiEventCamera*>& all();

    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hl
