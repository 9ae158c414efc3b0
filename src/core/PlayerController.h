#pragma once
// The hero of the game scene. Builds the chosen character's model and every weapon set at scene start,
// walks left and right inside the camera's limits at the run's walking speed, fires while the fire
// button is held, changes weapons, takes damage, runs the violent state (the stronger form with its own
// weapon and a burst that hits the enemies around it), and goes through birth, death and revival.
//
// The hero object carries a kinematic Rigidbody; its model comes from "CharactersPool" and is parented
// to it. The hero registers its transform and facing with HeroLocator.
#include "core/FaceDirection.h"
#include "core/RunDirection.h"
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace hl {

class AnimatorManager;
class Collider;
class GameObject;
class ItemBase;
class Rigidbody;
class Transform;
class WeaponManage;
class ZombieObs;

class PlayerController : public Component {
  public:
    static PlayerController* Instance() { return instance_; }

    static constexpr int kViolentWeaponId = 701;
    static constexpr float kDeathDelay = 1.2f;
    static constexpr float kViolentScale = 1.5f;
    static constexpr float kViolentScaleTime = 0.5f;
    static constexpr float kViolentBurstRadius = 8.0f;
    static constexpr float kTutorialStartX = 61.0f;
    static constexpr float kStartX = 11.0f;
    static constexpr const char* kCharactersPool = "CharactersPool";
    static constexpr const char* kWeaponPool = "WeaponPool";
    static constexpr const char* kLeftMount = "L_shouqiang";
    static constexpr const char* kRightMount = "R_shouqiang";
    static constexpr const char* kViolentEffect = "FX_kuangbao01_hg";
    static constexpr const char* kChangeWeaponEffect = "FX_daoju02";

    // The HUD's (or the keyboard's) held buttons.
    bool isTouchLeft = false;
    bool isTouchRight = false;
    bool isTouchFire = false;
    bool isFiring = false;
    bool isWalking = false;
    bool isDead = false;
    RunDirection curRunDirection = RunDirection::Right;
    FaceDirection curFaceDirection = FaceDirection::Right;
    int selectedModelId = 0;
    int selectedModelType = 0;

    AnimatorManager* animatorManager = nullptr;
    Rigidbody* rb = nullptr;
    Transform* ActorModelTrans = nullptr;
    Transform* skinTrans = nullptr;
    Transform* playerLeftHandTrans = nullptr;
    Transform* playerRightHandTrans = nullptr;

    // Every weapon of the game, one set per type, spawned once; the same order as the ids.
    std::vector<int> allSystemWeaponIds;
    std::vector<WeaponManage*> allSystemWeapon;
    // The carried weapons; slot 0 is the first equipped weapon of the save data. A slot whose set is
    // missing holds nullptr and is never taken up.
    std::vector<int> allEquipWeaponIds;
    std::vector<WeaponManage*> allEquipWeapon;
    WeaponManage* curUseWeapon = nullptr;

    // Set while a press has been used up: firing waits for the button's release.
    bool hasFireInThisClick = false;
    // Whole units walked right of the start.
    int distance = 0;
    float InitPosX = 0.0f;
    glm::vec3 moveDelta{0.0f};
    int newPlayerGuideIndex = 1;
    ItemBase* item = nullptr;
    GameObject* violentParticle = nullptr;
    ZombieObs* zombie = nullptr;

    // Run figures for reports: steps on which a gun of the weapon in hand fired, and bullets taken from
    // the stock.
    int shotsFired = 0;
    int bulletsUsed = 0;

    // Builds the hero (scene start).
    void Init();
    void Born();
    // Stops, plays the death and, after 1.2 s of unpaused time, tells the GameController.
    void Dead();
    // Stands up again under a bomb strike that keeps it unhurt while it lasts.
    void Reborn();
    void BeAttack(float damage);

    void SetLeftButtonPressState(bool isDown);
    void SetRightButtonPressState(bool isDown);
    void SetFireButtonPressState(bool isDown);
    // Takes up a weapon of that id's type; -1 takes up the next carried weapon. Nothing changes during
    // the violent state.
    void ChangeUseWeapon(int weaponId);
    void StartViolentState();
    void StopViolentState();
    // Animation speed 0 and 1.
    void PauseGame();
    void ResumeGame();
    // 9 is the tutorial highlight layer, 0 the normal one.
    void SetPlayerLayer(int layer);
    void SetWeaponLayer(int layer);
    // The tutorial's highlight: the guide camera on and the hero and its guns on its layer, or both back
    // to normal. Without a guide camera the hero stays on layer 0, where the game camera draws it.
    void HighlightForGuide(bool on);
    bool HighlightedForGuide() const { return guideHighlighted_; }
    // The tutorial's next step; the tutorial adds its steps.
    void ShowNewPlayerGuide();
    // Ends the first run's tutorial at once: every HUD control shown, enemies free to walk.
    void EndNewPlayerGuide();
    // The tutorial's walking steps close once the hero has walked this far left or right.
    static constexpr float kGuideLeftX = 55.0f;
    static constexpr float kGuideRightX = 81.0f;
    // The step number at which the in-run tutorial is over.
    static constexpr int kLastGuideIndex = 10;
    static constexpr int kGuideHighlightStep = 2;

    void Stay();
    void Fire();
    void StopFire();
    void GoLeft();
    void GoRight();
    void Stand();

    // The weapon the violent state hands back to at its end.
    int ViolentReturnWeaponId() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnDestroy() override;

  private:
    void CheckGuideWalk();
    bool guideEnded_ = false;
    bool guideHighlighted_ = false;
    Routine AfterDead();
    void FaceTo(FaceDirection face);
    void ViolentBurst();
    void SpawnModel();
    void SpawnWeapons();
    void OnBulletCount(int count);
    // A scene effect at a position, attached to `parent`, recycled after `seconds` (never when 0).
    GameObject* PlayEffect(const char* name, const glm::vec3& position, Transform* parent, float seconds);
    void RecycleEffect(GameObject* effect);
    void LaunchBombStrike();

    RoutineId afterDead_ = 0;
    int lastBulletCount_ = -1;
    // The guns' cool-down counts before a Fire, kept between calls so firing allocates nothing.
    std::vector<float> coolTimesBeforeFire_;
    std::vector<Collider*> burstHits_;
    glm::vec3 normalScale_{1.0f};

    static inline PlayerController* instance_ = nullptr;
};

}  // namespace hl
