#pragma once
// Fires projectiles from "WeaponPool" and takes them back. Plain process-wide object; Init looks the
// pool of the running scene up again.
#include <glm/glm.hpp>

#include <string>

namespace hl {

class GameObject;
class Pool;

class BulletManager {
  public:
    static BulletManager& Instance();

    Pool* bulletPool = nullptr;

    // Once when the game scene starts.
    void Init();
    // Spawns bulletName at (startPos.x, startPos.y, 0), turned to the hero's facing, and fires it. The
    // projectile, or nullptr when the shot is lost (unknown template, or one without a Bullet: logged).
    GameObject* Shoot(const std::string& bulletName, const glm::vec3& startPos, float moveSpeed, float damage,
                      bool isCritical, int throughNum);
    void Recycle(GameObject* bullet);
    // Builds projectiles of bulletName ahead of play until the pool holds `count` (a gun fitted at the
    // start of a run would otherwise grow the pool during its first bursts).
    void Prewarm(const std::string& bulletName, int count);

  private:
    Pool* PoolOrNull();
};

}  // namespace hl
