/*
 * Holds the shared Init, which keeps a pool that was set beforehand.
 */
#include "combat/ItemBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"

namespace hl {

void ItemBase::Init() {
    gameObject()->SetActive(true);
    if (!pool) pool = PoolManager::Get("ItemPool");
}

}  // namespace hl
