#pragma once
// A text banner that bounces in from the left, holds, and bounces out to the right (pickup messages).
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

#include <string>

namespace hl {

class UiLabel;

class ShowLabel : public Component {
  public:
    UiLabel* coutText = nullptr;

    // Sets the text and slides: from (-600, 0) to the middle in 0.4 s (bounce), 0.8 s later out to
    // (600, 0) in 0.4 s, then Recycle.
    void Show(const std::string& text);
    void Recycle();

    void Load(const Fields& fields) override;
    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle slide_;
};

}  // namespace hl
