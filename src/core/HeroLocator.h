#pragma once
// Where the hero of the running game scene is, and which way it faces, for the code that places things
// relative to it (camera, enemy anchors, enemies turning to face it). The hero's controller registers
// itself here when it is built and unregisters when it goes.
namespace hl {

class Transform;

class HeroLocator {
  public:
    static Transform* Get() { return hero_; }
    static bool FacesRight() { return facesRight_; }
    static void Set(Transform* hero) { hero_ = hero; }
    static void SetFacesRight(bool right) { facesRight_ = right; }
    // Forgets the hero only when it is still the registered one.
    static void Clear(Transform* hero) {
        if (hero_ == hero) hero_ = nullptr;
    }

  private:
    static inline Transform* hero_ = nullptr;
    static inline bool facesRight_ = true;
};

}  // namespace hl
