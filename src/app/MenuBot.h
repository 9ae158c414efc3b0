#pragma once
// The --bot player in the menus: once the menu scene has been handed over, it opens the level map,
// presses the button of the level to challenge, and starts it from the level information, all through
// the screens' own handlers; a result that leads back into the menus brings it here again. Without
// stamina it buys some on the stamina screen when it has the jewels, and otherwise closes that screen
// and waits for the stamina clock. A sign-in calendar in front is claimed and its reward box closed.
// In a campaign run it shops (CampaignShopper) at each level information before it starts the level.
#include "platform/engine/Component.h"

namespace hl {

class MenuBot : public Component {
  public:
    // Set for --bot runs that start in the menus; a run started directly (--scene game) stays one run
    // and the bot rests once its result has led back to the menus.
    static inline bool enabled = false;
    static constexpr float kThinkTime = 0.6f;  // seconds the bot looks at a screen before it presses

    int presses() const { return presses_; }

    void OnEnable() override;
    void Update() override;

  private:
    // One press on the front screen; false when there is nothing to do there.
    bool Press();
    float waited_ = 0.0f;
    int presses_ = 0;
};

}  // namespace hl
