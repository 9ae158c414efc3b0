#pragma once
// The bomb strike: four bombs from "DropItemPool" fall diagonally in front of the hero; the hero is
// protected from damage until the first one explodes. Plain process-wide object; Init looks the pool up.
#include <glm/glm.hpp>

#include <string>

namespace hl {

class GameObject;
class Pool;

class FlyBombManager {
  public:
    static FlyBombManager& Instance();
    static inline const std::string kBombTemplate = "FlyBombItem";

    Pool* pool = nullptr;
    // Bombs per strike.
    int itemCount = 4;
    // The last spawn point.
    glm::vec3 pos{0.0f};

    // Once when the game scene starts.
    void Init();
    // Starts a bomb strike at the hero.
    void Launch();
    // Ends the hero's protection and returns the bomb.
    void Recycle(GameObject* bomb);
};

}  // namespace hl
