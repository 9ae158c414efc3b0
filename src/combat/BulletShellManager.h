#pragma once
// Ejected cartridge shells: a shell flies up and back from the muzzle, tumbles, falls and returns to
// "WeaponPool" after its life. Plain process-wide object; Init looks the pool of the running scene up.
#include <glm/glm.hpp>

#include <string>

namespace hl {

class GameObject;
class Pool;

class BulletShellManager {
  public:
    static BulletShellManager& Instance();
    static inline const std::string kShellTemplate = "BulletShell";
    static constexpr int kPrewarmedShells = 24;

    Pool* shellPool = nullptr;

    // Once when the game scene starts.
    void Init();
    // Ejects one shell at pos, thrown backwards for a hero facing right when facesRight. The shell, or
    // nullptr when the template is missing.
    GameObject* Eject(const glm::vec3& pos, bool facesRight, const std::string& shellName = kShellTemplate);
    void Recycle(GameObject* shell);
};

}  // namespace hl
