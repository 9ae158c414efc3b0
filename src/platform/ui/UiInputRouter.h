#pragma once
// Owns the pointer for the UI: hit-tests presses against the touchable items of the event cameras and
// sends motion and release to the item that was pressed. The game scene allows several touches at
// once (move and fire together); the menus take one.
namespace hl {

class UiInputRouter {
  public:
    static inline bool multiTouchEnabled = false;
};

}  // namespace hl
