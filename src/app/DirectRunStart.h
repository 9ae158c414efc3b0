#pragma once
// Hands the game scene over when it was started straight from the command line. From the menus the
// loading page does this: it waits until the game side and the HUD are ready, checking every 0.2 s,
// then lets the run go. With no menus and no HUD yet, this stands in for both.
#include "platform/engine/Component.h"

namespace hl {

class DirectRunStart : public Component {
  public:
    void Start() override;

  private:
    Routine WaitUntilReady();
};

}  // namespace hl
