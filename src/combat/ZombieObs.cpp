#include "combat/ZombieObs.h"

#include "combat/SceneParticleController.h"
#include "combat/ZombieAnimator.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "core/PlayerSelfSkill.h"
#include "data/ZombieItemData.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Figure.h"
#include "platform/render/Material.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <cmath>

namespace hl {

namespace {

// Nearest integer, a value exactly halfway going to the even one.
int RoundToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction > 0.5f) return static_cast<int>(lower) + 1;
    if (fraction < 0.5f) return static_cast<int>(lower);
    return static_cast<int>(std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f);
}

// The body figure: a figure on the object itself, else the first child of a level that has one, else
// the children's children in turn.
Figure* FindBodyFigure(Transform* t) {
    for (Transform* child : t->children()) {
        if (auto* figure = child->gameObject()->GetComponent<Figure>()) return figure;
    }
    for (Transform* child : t->children()) {
        if (Figure* figure = FindBodyFigure(child)) return figure;
    }
    return nullptr;
}

BoxCollider* ChildBox(Transform* t, const char* name) {
    Transform* child = t->Find(name);
    if (!child) child = t->FindDeep(name);
    return child ? child->gameObject()->GetComponent<BoxCollider>() : nullptr;
}

float CurrentBulletTime() {
    GameData* data = GameData::Instance();
    return data ? data->bulletTime : 1.0f;
}

}  // namespace

void ZombieObs::Load(const Fields& fields) {
    fields.Get("hasBornAnimation", hasBornAnimation);
    if (GameObject* go = fields.GetObject("zombieAnimtor"))
        zombieAnimtor = go->GetComponent<ZombieAnimator>();
}

void ZombieObs::Init() {
    ItemBase::Init();
    if (!thisRigid) thisRigid = gameObject()->GetComponent<Rigidbody>();
    if (!zombieMaterial) {
        Figure* figure = gameObject()->GetComponent<Figure>();
        if (!figure) figure = FindBodyFigure(transform());
        if (figure) {
            mr = figure;
            zombieMaterial = &figure->material();
        }
    }
    if (zombieMaterial) zombieMaterial->SetFloat(Material::kSliceAmount, 0.0f);
    if (!itemCollider || !beAttackCollider) {
        itemCollider = ChildBox(transform(), "ItemCollider");
        beAttackCollider = ChildBox(transform(), "BeAttackCollider");
    }
    // Death switched them off; every new life switches them on again.
    if (itemCollider && beAttackCollider) {
        itemCollider->SetEnabled(true);
        beAttackCollider->SetEnabled(true);
    }
    if (!zombieAnimtor) zombieAnimtor = gameObject()->GetComponentInChildren<ZombieAnimator>();
    if (zombieAnimtor) zombieAnimtor->Init();
    thisTransform = transform();
    playerTransform = HeroLocator::Get();
}

void ZombieObs::SetData(int rowId) {
    const ZombieItemData& table = ZombieItemData::Instance();
    id = rowId;
    hp = table.GetHP(rowId);
    moveSpeed = table.GetMoveSpeed(rowId);
    attackValue = table.GetDamage(rowId);
    attackCoolTime = table.GetCoolTime(rowId);
    dropFruitArr = table.GetDropFruitArr(rowId);
    dropFruitRateArr = table.GetDropFruitRateArr(rowId);
    dropPropArr = table.GetDropPropArr(rowId);
    dropPropRateArr = table.GetDropPropRateArr(rowId);
    flyBombDamagePercent = table.GetFlyBombDamagePercent(rowId);
    attackRange = table.GetAttackRange(rowId);
    maxhp = hp;
    curMoveSpeed = moveSpeed;
    attackTime = 0.0f;
    getShootTime = 0.0f;
    attackNotMoveTime = 0.0f;

    const PlayerSelfSkill& skill = PlayerSelfSkill::Instance();
    addCoin = table.GetAddCoin(rowId);
    if (PlayerData::Instance().GetForeverDoubleCoin() != 0) addCoin *= 2;
    if (skill.addCoinRateFlag)
        addCoin = RoundToEven((skill.addCoinRate + 1.0f) * static_cast<float>(addCoin));
    addJewel = table.GetAddJewel(rowId);
    addMP = table.GetAddMp(rowId);
    if (skill.addMpValueFlag) addMP += RoundToEven(skill.addMpValue);
    addScore = table.GetAddScore(rowId);
    if (skill.addScoreRateFlag)
        addScore = RoundToEven(static_cast<float>(addScore) * (skill.addScoreRate + 1.0f));
    addCoinRate = table.GetAddCoinRate(rowId);
    addJewelRate = table.GetAddJewelRate(rowId);
    const std::string monType = table.GetMonType(rowId);
    if (auto type = ZombieTypeFromName(monType)) {
        zombieType = *type;
    } else {
        Log::Error("Data/ZombieItemData row {}, column MonType: \"{}\" is no enemy kind; taken as zombie",
                   rowId, monType);
        zombieType = ZombieType::zombie;
    }

    isActive = true;
    isMoving = false;
    isCanBeAttacke = false;
    if (zombieAnimtor) {
        zombieAnimtor->IsDead(false);
        if (hasBornAnimation) zombieAnimtor->Born();
    }
    // The health bar is set up here once the HUD draws it.
    CheckFaceToPlayer();
    StopRoutine(startMove_);
    startMove_ = StartRoutine(StartMove());
}

Routine ZombieObs::StartMove() {
    if (AudioManger::HasInstance())
        AudioManger::Instance().PlaySound(SoundName::ZombieShow, ZombieTypeName(zombieType));
    if (hasBornAnimation)
        co_await Wait(1.0f);
    else
        co_await NextFrame();
    // A boss of a campaign level waits until the HUD sees it arrive.
    isCanBeAttacke = !(IsBossType(zombieType) && PlayerData::Instance().IsLevelGameMode());
    // The tutorial guide will be asked here whether enemies may move yet.
    if (zombieAnimtor) zombieAnimtor->Walk();
    isMoving = true;
}

void ZombieObs::CheckFaceToPlayer() {
    if (!playerTransform) playerTransform = HeroLocator::Get();
    if (!playerTransform) return;
    distanceToPlayer = transform()->position().x - playerTransform->position().x;
    if (distanceToPlayer < 0.0f) {
        transform()->SetLocalEulerAngles(glm::vec3(0.0f));
        moveDiretion = glm::vec3(1.0f, 0.0f, 0.0f);
    } else {
        transform()->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
        moveDiretion = glm::vec3(-1.0f, 0.0f, 0.0f);
    }
}

void ZombieObs::GetItem() {}

void ZombieObs::BeObstacleHurt() {}

void ZombieObs::Dead() {
    if (!isActive) return;
    StopBulletTime();
    if (thisRigid) {
        thisRigid->SetVelocity(glm::vec3(0.0f));
        thisRigid->Sleep();
    }
    isActive = false;
    if (zombieAnimtor) zombieAnimtor->IsDead(true);
    StopAllRoutines();
    // Stand-in until the death routine (rewards, death effects, dissolve) arrives and replaces this: the
    // enemy leaves the list and goes back to its pool at once.
    if (CreateSectionManager* manager = CreateSectionManager::Instance())
        manager->RemoveZombieFromList(gameObject());
    if (pool && pool->IsSpawned(gameObject())) pool->Despawn(gameObject());
}

bool ZombieObs::BeAttack(float damage, const glm::vec3& hurtPos, bool isCritical) {
    (void)isCritical;  // the floating damage number shows it
    if (!isActive || !isCanBeAttacke) return false;
    hp -= damage;
    if (!IsBossType(zombieType)) {
        getShootTime = 0.5f;
        curMoveSpeed = getShootMoveSpeed;
        if (zombieAnimtor) zombieAnimtor->BeAttack();
    }
    if (hp <= 0.0f) {
        Dead();
    } else {
        const glm::vec3 p = transform()->position();
        const bool boss = gameObject()->name.find("Boss") != std::string::npos;
        SceneParticleController::Play(boss ? "FX_shouji01_hg" : "FX_shouji02_hg",
                                      p + glm::vec3(-1.0f, hurtPos.y, -3.0f), 1.5f);
    }
    return true;
}

void ZombieObs::BeFlyBombDamage() {
    if (!isActive || !isCanBeAttacke) return;
    hp -= flyBombDamagePercent * maxhp;
    getShootTime = 0.5f;
    curMoveSpeed = getShootMoveSpeed;
    if (hp <= 0.0f)
        Dead();
    else if (zombieAnimtor)
        zombieAnimtor->BeAttack();
}

void ZombieObs::BeBulletTime() {
    if (!isActive) return;
    // The slow-motion effect on the enemy joins this later.
    isBulletTime = true;
    SetAnimtorSpeed(CurrentBulletTime());
}

void ZombieObs::StopBulletTime() {
    isBulletTime = false;
    SetAnimtorSpeed(CurrentBulletTime());
}

void ZombieObs::Pause(bool isPause) {
    if (isPause) {
        if (thisRigid) {
            pausedVelocity_ = thisRigid->velocity();
            thisRigid->SetVelocity(glm::vec3(0.0f));
        }
        SetAnimtorSpeed(0.0f);
    } else {
        if (thisRigid) thisRigid->SetVelocity(pausedVelocity_);
        pausedVelocity_ = glm::vec3(0.0f);
        SetAnimtorSpeed(CurrentBulletTime());
    }
}

void ZombieObs::SetZombieIdle() {
    isMoving = false;
    if (thisRigid) thisRigid->SetVelocity(glm::vec3(0.0f));
    if (zombieAnimtor) zombieAnimtor->Idle();
}

void ZombieObs::SetZombieWalk() {
    isMoving = true;
    if (zombieAnimtor) zombieAnimtor->Walk();
}

void ZombieObs::SetZombieLayer(int layer) {
    GameObject* body = zombieAnimtor ? zombieAnimtor->gameObject() : gameObject();
    for (Transform* child : body->transform()->children())
        child->gameObject()->layer = layer;
}

void ZombieObs::SetAnimtorSpeed(float speed) {
    if (zombieAnimtor) zombieAnimtor->SetSpeed(speed);
}

}  // namespace hl
