/*
 * Moves a shell by hand from Eject until its lifetime ends, then hands it to BulletShellManager.
 * Eject must run on each spawn, as it resets the clock and sets isActive, without which LateUpdate
 * does nothing.
 */
#include "combat/BulletShell.h"

#include "combat/BulletShellManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace hl {

void BulletShell::Eject(bool facesRight) {
    // Facing right with a throwSpeed of (4, 7) gives a velocity of (-4, 7).
    const float back = facesRight ? -throwSpeed.x : throwSpeed.x;
    velocity = glm::vec3(back, throwSpeed.y, 0.0f);
    activeTime = 0.0f;
    isActive = true;
}

void BulletShell::LateUpdate() {
    if (!isActive) return;
    const float dt = Time::deltaTime();
    velocity.y -= gravity * dt;
    transform()->SetPosition(transform()->position() + velocity * dt);
    // The spin's sign follows the flight, so shells thrown left and right tumble as mirror images.
    const float turn = velocity.x < 0.0f ? spin : -spin;
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + glm::vec3(0.0f, 0.0f, turn * dt));
    activeTime += dt;
    if (activeTime >= lifeTime) {
        isActive = false;
        BulletShellManager::Instance().Recycle(gameObject());
    }
}

void BulletShell::Load(const Fields& fields) {
    fields.Get("lifeTime", lifeTime);
    fields.Get("gravity", gravity);
    fields.Get("throwSpeed", throwSpeed);
    fields.Get("spin", spin);
}

}  // namespace hl
