#pragma once
// What every screen module can be asked to do. Modules override the ones they need.
#include "platform/engine/Component.h"

namespace hl {

class UIBase : public Component {
  public:
    virtual void Init() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Back() {}
};

}  // namespace hl
