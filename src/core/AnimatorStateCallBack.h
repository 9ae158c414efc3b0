#pragma once
// Sits on a hero model next to its animation states; its manager introduces itself in Init. The state
// hooks are where per-state reactions go; the hero needs none so far.
#include "platform/engine/Component.h"

namespace hl {

class AnimatorManager;

class AnimatorStateCallBack : public Component {
  public:
    AnimatorManager* animatorController = nullptr;

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
};

}  // namespace hl
