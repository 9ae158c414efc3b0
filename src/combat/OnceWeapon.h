#pragma once
// A gun that fires one projectile per shot and then cools down for coolTime (counted in real frame time:
// slow motion and the pause do not hold it). The projectile kind is whatever the row's template is: a
// straight bullet, a scattergun blast or a missile.
#include "combat/Weapon.h"

#include <string>
#include <vector>

namespace hl {

class OnceWeapon : public Weapon {
  public:
    // The most projectiles of one kind built ahead of play for a gun.
    static constexpr int kMaxPrewarmedBullets = 40;
    // The row's projectile templates, one per gun index.
    std::vector<std::string> bulletName;
    float bulletSpeed = 0.0f;
    std::string soundName;
    // World position of the last shot's muzzle.
    glm::vec3 realFirePos{0.0f};
    // Throws a spent shell out of the gun on each shot (off for launchers).
    bool ejectShell = true;

    void SetData(int id) override;
    // During the cool-down nothing is fired; otherwise one shot from the muzzle on the hero's facing side.
    bool Fire() override;
    void StopFire() override;
    void ChangeToOtherWeapon() override;

    void Update() override;
    void Load(const Fields& fields) override;

  protected:
    // This gun's projectile template; "" (logged once) when the row names none for its index.
    const std::string& CurrentBulletName();

  private:
    bool reportedMissingBullet_ = false;
};

}  // namespace hl
