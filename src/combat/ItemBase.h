#pragma once
// The base of everything placed on the road: enemies, obstacles and pickups. Spawned from a pool,
// set up with Init then SetData(row id), and returned to its pool when taken, killed or spent.
#include "platform/engine/Component.h"

namespace hl {

class Pool;
class Transform;

class ItemBase : public Component {
  public:
    // Table row id of the thing.
    int id = 0;
    // The pool the object goes back to; "ItemPool" unless set before Init.
    Pool* pool = nullptr;
    // Live: not yet taken, killed or spent.
    bool isActive = false;

    // Activates the object and takes the pool "ItemPool" when none is set.
    virtual void Init();
    virtual void SetData(int id) { (void)id; }
    virtual void Reset() {}
    // The hero touched the thing's "Item" collider.
    virtual void GetItem() {}
    virtual void PlayItemAnimation() {}
    virtual void UseAbsorbAnim(Transform* target) { (void)target; }
};

}  // namespace hl
