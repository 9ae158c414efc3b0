#include "combat/MinotaurObs.h"

namespace hl {

void MinotaurObs::UpdateDistanceToPlayer(float distance) { (void)distance; }

void MinotaurObs::GetItem() { ZombieObs::GetItem(); }

}  // namespace hl
