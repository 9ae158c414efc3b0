/*
 * Borrows the fruit's flight through DropFruit::Fly and keeps its handle, so a despawn can stop it
 * midway.
 */
#include "combat/DropPower.h"

#include "combat/DropFruit.h"

namespace hl {

void DropPower::Move(const glm::vec3& start, const glm::vec3& burst, const glm::vec3& end) {
    startPos = start;
    endPos = end;
    DropFruit::Fly(this, flight_, start, burst, end);
}

void DropPower::OnDespawned(Pool* /*pool*/) {
    flight_.Kill();
}

}  // namespace hl
