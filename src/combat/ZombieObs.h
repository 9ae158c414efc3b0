#pragma once
// An enemy on the road: reads its numbers from ZombieItemData, faces the hero, walks at it and attacks
// in range, takes hits and on death pays out before it dissolves back into its pool. Spawned by a zombie
// group, which calls Init, then SetData(row id), then SetZombieLayer(0), and listed by the section
// manager, which forwards bullet time, pause, layer changes and mass kills to it.
#include "combat/ItemBase.h"
#include "combat/ZombieType.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class BoxCollider;
class Camera;
class Material;
class ProgressBarNoMask;
class Rigidbody;
class Transform;
class ZombieAnimator;

class ZombieObs : public ItemBase {
  public:
    // How long a hit makes the enemy back off and an attack makes it stand, in scaled time.
    static constexpr float kGetShootTime = 0.5f;
    static constexpr float kAttackNotMoveTime = 1.5f;
    // The attack's wind-up before it lands or misses, in scaled time.
    static constexpr float kAttackHitDelay = 0.3f;
    // Death: the body lies still this long, then dissolves over kDissolveTime.
    static constexpr float kDeadStillTime = 1.5f;
    static constexpr float kDissolveTime = 2.0f;
    // The gap kept between a health bar and the edges of the screen, as a share of the screen's height.
    static constexpr float kHealthBarMargin = 0.025f;

    // The body's material; carries the dissolve parameter "_SliceAmount".
    Material* zombieMaterial = nullptr;
    // Touching area against the hero (tag "Item") and the area projectiles hit (tag "ZombieBeAttack").
    BoxCollider* itemCollider = nullptr;
    BoxCollider* beAttackCollider = nullptr;
    Rigidbody* thisRigid = nullptr;
    // Optional health bar drawn in the HUD layer.
    ProgressBarNoMask* bloodProgress = nullptr;
    Transform* thisTransform = nullptr;
    Transform* playerTransform = nullptr;
    ZombieAnimator* zombieAnimtor = nullptr;
    bool hasBornAnimation = false;
    bool isMoving = true;
    bool isCanBeAttacke = false;
    glm::vec3 moveDelta{0.0f};
    float distanceToPlayer = 0.0f;
    float curMoveSpeed = 0.0f;
    glm::vec3 moveDiretion{0.0f};
    float getShootMoveSpeed = -0.1f;
    float attackMoveSpeed = 0.0f;
    float getShootTime = 0.0f;
    float attackTime = 0.0f;
    float attackNotMoveTime = 0.0f;
    Camera* uiCamera = nullptr;
    Camera* mainCamera = nullptr;
    float hp = 0.0f;
    float maxhp = 0.0f;
    float moveSpeed = 0.0f;
    float attackValue = 0.0f;
    float attackCoolTime = 0.0f;
    float attackRange = 0.0f;
    float flyBombDamagePercent = 0.0f;
    int addMP = 0;
    int addCoin = 0;
    int addJewel = 0;
    int addScore = 0;
    float addCoinRate = 0.0f;
    float addJewelRate = 0.0f;
    std::string dropFruitArr;
    std::string dropFruitRateArr;
    std::string dropPropArr;
    std::string dropPropRateArr;
    ZombieType zombieType = ZombieType::zombie;
    // The body renderer whose material is zombieMaterial.
    Component* mr = nullptr;
    // The slow-motion effect attached while bullet time is on.
    Transform* bulletParticleTrans = nullptr;
    // Slow motion is on for this enemy.
    bool isBulletTime = false;

    void Init() override;
    void SetData(int id) override;
    // The walking, facing and attacking rules, every physics step.
    void FixedUpdate() override;
    // Hook of the special enemies, called once per fixed step with the signed distance to the hero.
    virtual void UpdateDistanceToPlayer(float distance) { (void)distance; }

    // The hero touched the enemy: contact damage while live and attackable.
    void GetItem() override;
    // A knife obstacle flung the enemy 10 units along its walking direction (towards the hero) in 0.3 s.
    void BeObstacleHurt();
    // Kill now; a second call does nothing.
    void Dead();
    // A weapon hit at hurtPos (the projectile's or beam's world position). False when the enemy is not
    // live or not attackable: projectiles count only taken hits towards their pass-through limit.
    bool BeAttack(float damage, const glm::vec3& hurtPos, bool isCritical);
    // A bomb or drum blast, or the hero's violent burst: a fixed share of the full health.
    void BeFlyBombDamage();
    // A blast at `at`: every enemy with a hit area within `radius` takes its bomb share.
    static void BlastAround(const glm::vec3& at, float radius);
    void BeBulletTime();
    void StopBulletTime();
    void Pause(bool isPause);
    void SetZombieIdle();
    void SetZombieWalk();
    // Puts every direct child of the animator's object on this render layer.
    void SetZombieLayer(int layer);
    void SetAnimtorSpeed(float speed);
    // Turns towards the hero: rotation (0, 0, 0) and +x while behind it, (0, 180, 0) and −x otherwise.
    void CheckFaceToPlayer();

    void LateUpdate() override;
    void Load(const Fields& fields) override;

  protected:
    // The body's velocity, when the enemy has a body.
    void SetBodyVelocity(const glm::vec3& velocity);

  private:
    Routine StartMove();
    Routine Attack();
    Routine DisapperAfterDead();
    // The health bar above the enemy's head, placed in the HUD's space.
    void PlaceHealthBar();
    void ShowHealthBar(bool show);
    void UpdateHealthBar();

    RoutineId startMove_ = 0;
    RoutineId attack_ = 0;
    TweenHandle obstaclePush_;
    // The body's velocity when the game was paused, given back on resume.
    glm::vec3 pausedVelocity_{0.0f};
};

}  // namespace hl
