#pragma once
// Hands the game scene over when it was started straight from the command line (tests, benchmarks,
// the bot). From the menus the loading page does this once the game side and the HUD are ready; a
// direct start has no loading page: the HUD is built at once and the run goes in the first frame, so a
// seeded run plays the same with or without screens.
#include "platform/engine/Component.h"

namespace hl {

class DirectRunStart : public Component {
  public:
    bool direct() const { return direct_; }

    void Awake() override;
    void Start() override;

  private:
    Routine WaitUntilReady();
    bool direct_ = false;
};

}  // namespace hl
