#pragma once
// A horizontal bar that shows a fraction (a boss's health, say) by the length of its fill.
#include "platform/engine/Component.h"

namespace hl {

class ProgressBarNoMask : public Component {
  public:
    // 0 empty .. 1 full.
    float progress() const { return progress_; }
    void SetProgress(float value);

    void Load(const Fields& fields) override;

  private:
    float progress_ = 1.0f;
};

}  // namespace hl
