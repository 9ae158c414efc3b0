#include "platform/render/ProgressBarNoMask.h"

#include "platform/engine/Fields.h"

#include <algorithm>

namespace hl {

void ProgressBarNoMask::SetProgress(float value) { progress_ = std::clamp(value, 0.0f, 1.0f); }

void ProgressBarNoMask::Load(const Fields& fields) {
    float value = progress_;
    fields.Get("progress", value);
    SetProgress(value);
}

}  // namespace hl
