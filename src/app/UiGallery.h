#pragma once
// The widget gallery's stage hand: puts the widgets that show a passing state into it (the focused
// button, a list caught mid-drag) once the scene is up, so one screenshot shows every state.
#include "platform/engine/Component.h"

namespace hl {

class UiGallery : public Component {
  public:
    void Start() override;
};

}  // namespace hl
