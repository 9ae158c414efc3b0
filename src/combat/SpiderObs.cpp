#include "combat/SpiderObs.h"

namespace hl {

void SpiderObs::UpdateDistanceToPlayer(float distance) { (void)distance; }

void SpiderObs::OnSkillComplete() { isMoving = true; }

}  // namespace hl
