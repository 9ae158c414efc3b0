#pragma once
// Small stateless helpers: the burst point of a drop, and how many upgrades of a hero or a weapon the
// player can pay for right now (the hint badges of the menus).
#include <glm/glm.hpp>

namespace hl {

class ToolController {
  public:
    // o + (cos(angle), sin(angle), 0) x radius; angle in degrees.
    static glm::vec3 GetDropPosition(const glm::vec3& o, float radius, float angle);

    // Hero id type x 100 + level. Not owned (level 0): 1 when the unlock price is in stock, else 0.
    // Owned: the number of further levels affordable one after another from the coins and jewels in
    // stock, each level paid in its own currency, up to the type's top level.
    static int GetTipCounnt(int modelId);
    // The same for a weapon id: the summon price when not owned, else the upgrade prices of its levels.
    static int GetWeaponTipCounnt(int weaponId);
};

}  // namespace hl
