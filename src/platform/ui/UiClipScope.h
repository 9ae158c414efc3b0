#pragma once
// Clips a widget's draws to the window of the scroll area it sits in, for the length of one Draw.
#include "platform/render/RenderContext.h"
#include "platform/ui/UiScrollArea.h"

namespace hl {

class UiClipScope {
  public:
    UiClipScope(RenderContext& ctx, const Transform* t) : ctx_(ctx), area_(UiScrollArea::Above(t)) {
        if (!area_) return;
        glm::vec2 min, max;
        area_->WorldWindow(min, max);
        ctx_.SetClipRect(std::make_pair(min, max));
    }
    ~UiClipScope() {
        if (area_) ctx_.SetClipRect(std::nullopt);
    }
    UiClipScope(const UiClipScope&) = delete;
    UiClipScope& operator=(const UiClipScope&) = delete;

  private:
    RenderContext& ctx_;
    const UiScrollArea* area_;
};

}  // namespace hl
