#include "combat/ZombieObs.h"

#include "combat/DropItemManage.h"
#include "combat/SceneParticleController.h"
#include "combat/ZombieAnimator.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "core/HitControl.h"
#include "core/PlayerController.h"
#include "core/PlayerSelfSkill.h"
#include "core/RunClock.h"
#include "data/ZombieItemData.h"
#include "frontend/UIGuideControllor.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/Material.h"
#include "platform/render/ProgressBarNoMask.h"
#include "platform/tween/Tweens.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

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

// The cameras the health bar is placed with: the game camera and the HUD camera, by object name.
Camera* CameraNamed(std::string_view name) {
    for (Camera* camera : Camera::allCameras()) {
        if (camera->gameObject()->name == name) return camera;
    }
    return nullptr;
}

}  // namespace

void ZombieObs::Load(const Fields& fields) {
    fields.Get("hasBornAnimation", hasBornAnimation);
    if (GameObject* go = fields.GetObject("zombieAnimtor"))
        zombieAnimtor = go->GetComponent<ZombieAnimator>();
    if (GameObject* go = fields.GetObject("bloodProgress")) {
        bloodProgress = go->GetComponent<ProgressBarNoMask>();
        if (!bloodProgress)
            fields.Error("bloodProgress", "object '" + go->name + "' has no ProgressBarNoMask");
    }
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
    // Read at the run's start: the save is not parsed again for every enemy.
    const GameData* run = GameData::Instance();
    if (run ? run->isForeverDoubleCoin : PlayerData::Instance().GetForeverDoubleCoin() != 0) addCoin *= 2;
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
    if (bloodProgress) {
        uiCamera = CameraNamed("UICamera");
        mainCamera = CameraNamed("MainCamera");
        ShowHealthBar(false);
        bloodProgress->SetProgress(1.0f);
    }
    CheckFaceToPlayer();
    StopRoutine(startMove_);
    startMove_ = StartRoutine(StartMove());
}

void ZombieObs::SetBodyVelocity(const glm::vec3& velocity) {
    if (thisRigid) thisRigid->SetVelocity(velocity);
}

Routine ZombieObs::StartMove() {
    if (AudioManger::HasInstance())
        AudioManger::Instance().PlaySound(SoundName::ZombieShow, ZombieTypeName(zombieType));
    if (hasBornAnimation) {
        co_await RunClock::Wait(ZombieAnimator::kBornTriggerTime);
    } else {
        co_await NextFrame();
    }
    startMove_ = 0;
    // A boss of a campaign level waits until the HUD sees it arrive. The HUD may see it arrive while it
    // is still climbing out of the ground: then it stays attackable and stands until the HUD lets it walk.
    const bool waitsForHud = IsBossType(zombieType) && PlayerData::Instance().IsLevelGameMode();
    if (waitsForHud && isCanBeAttacke) {
        ShowHealthBar(true);
        co_return;
    }
    isCanBeAttacke = !waitsForHud;
    // The first run's tutorial holds enemies here while it shows the hero around.
    while (!UIGuideControllor::IsZombieMove()) co_await RunClock::Wait(0.1f);
    if (zombieAnimtor) zombieAnimtor->Walk();
    isMoving = true;
    ShowHealthBar(true);
}

void ZombieObs::CheckFaceToPlayer() {
    if (!playerTransform) playerTransform = HeroLocator::Get();
    if (!playerTransform) return;
    distanceToPlayer = transform()->position().x - playerTransform->position().x;
    const bool behind = distanceToPlayer < 0.0f;
    const glm::vec3 facing = behind ? glm::vec3(0.0f) : glm::vec3(0.0f, 180.0f, 0.0f);
    transform()->SetLocalEulerAngles(facing);
    moveDiretion = glm::vec3(behind ? 1.0f : -1.0f, 0.0f, 0.0f);
    // The bar turns back with the body so that it always reads left to right.
    if (bloodProgress) bloodProgress->transform()->SetLocalEulerAngles(facing);
}

void ZombieObs::FixedUpdate() {
    if (RunClock::IsPaused()) {
        // A win pauses the run without telling the enemies; bodies that keep their velocity would slide on.
        if (isActive) SetBodyVelocity(glm::vec3(0.0f));
        return;
    }
    if (!isMoving || !isActive) return;
    CheckFaceToPlayer();

    // Back to walking speed once the recoil or the attack stand is over. A timer stops at or just below
    // 0, so "over" includes exactly 0.
    if ((curMoveSpeed == getShootMoveSpeed && getShootTime <= 0.0f) ||
        (curMoveSpeed == attackMoveSpeed && attackNotMoveTime <= 0.0f))
        curMoveSpeed = moveSpeed;
    const float bulletTime = CurrentBulletTime();
    const float scaledStep = Time::deltaTime() * bulletTime;
    for (float* timer : {&getShootTime, &attackNotMoveTime, &attackTime}) {
        if (*timer > 0.0f) *timer -= scaledStep;
    }

    moveDelta = glm::vec3(0.0f);
    if (std::fabs(distanceToPlayer) > attackRange) {
        moveDelta.x = moveDiretion.x * curMoveSpeed * bulletTime;
        // Enemy bodies are kinematic and glide on the road line: no hop on starting to walk, which a body
        // without gravity would never come down from.
        moveDelta.y = 0.0f;
        if (zombieAnimtor) {
            if (moveDelta.x != 0.0f)
                zombieAnimtor->Walk();
            else
                zombieAnimtor->Idle();
        }
    } else {
        if (zombieAnimtor) zombieAnimtor->Idle();
        if (attackTime <= 0.0f) {
            attackTime = attackCoolTime;
            StopRoutine(attack_);
            attack_ = StartRoutine(Attack());
        }
    }
    SetBodyVelocity(moveDelta);
    UpdateDistanceToPlayer(distanceToPlayer);
}

void ZombieObs::LateUpdate() {
    // The bar follows the enemy on screen every frame, after the camera has moved, also while the enemy
    // stands (a boss held by the HUD on arrival) or the game is paused.
    if (bloodProgress && bloodProgress->gameObject()->activeSelf()) PlaceHealthBar();
}

Routine ZombieObs::Attack() {
    if (zombieAnimtor) zombieAnimtor->StandAttack();
    attackNotMoveTime = kAttackNotMoveTime;
    curMoveSpeed = attackMoveSpeed;
    // The wind-up is fixed when the blow starts: slow motion stretches it, a later change does not.
    const float windUp = kAttackHitDelay / CurrentBulletTime();
    co_await RunClock::Wait(windUp);
    attack_ = 0;
    if (!isActive) co_return;
    if (std::fabs(distanceToPlayer) <= attackRange) {
        if (AudioManger::HasInstance())
            AudioManger::Instance().PlaySound(SoundName::ZombieAttack, ZombieTypeName(zombieType));
        if (PlayerController* hero = PlayerController::Instance()) hero->BeAttack(attackValue);
    } else if (AudioManger::HasInstance()) {
        AudioManger::Instance().PlaySound(SoundName::ZombieAttackFail);
    }
}

void ZombieObs::GetItem() {
    if (!isActive || !isCanBeAttacke) return;
    if (PlayerController* hero = PlayerController::Instance()) hero->BeAttack(attackValue);
}

void ZombieObs::BeObstacleHurt() {
    if (!isActive || !isCanBeAttacke) return;
    obstaclePush_.Kill();
    obstaclePush_ = Tweens::LocalMoveX(transform(), moveDiretion.x * 10.0f, 0.3f).SetRelative().Handle();
}

void ZombieObs::Dead() {
    if (!isActive) return;
    ShowHealthBar(false);
    StopBulletTime();
    if (thisRigid) {
        thisRigid->SetVelocity(glm::vec3(0.0f));
        thisRigid->Sleep();
    }
    pausedVelocity_ = glm::vec3(0.0f);
    if (itemCollider) itemCollider->SetEnabled(false);
    if (beAttackCollider) beAttackCollider->SetEnabled(false);
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ZombieDead);
    isActive = false;
    if (zombieAnimtor) zombieAnimtor->IsDead(true);
    // What the living enemy had under way (its entrance, a blow, a leap or a charge) ends with it; a
    // charge left running would drag the body along the road while it dissolves.
    StopAllRoutines();
    startMove_ = 0;
    attack_ = 0;
    StartRoutine(DisapperAfterDead());

    GameData* data = GameData::Instance();
    if (!data || data->IsWin) return;
    data->curKillCount(data->curKillCount() + 1.0f);
    if (IsBossType(zombieType)) {
        data->curKillBossCount(data->curKillBossCount() + 1.0f);
        DailyMissionCheckManager::Instance().Check(DailyMissionType::KillBoss, 1);
    }
    DailyMissionCheckManager::Instance().Check(DailyMissionType::KillZombie, 1);
    data->curScore(data->curScore() + static_cast<float>(addScore));
    data->curMp(data->curMp() + static_cast<float>(addMP));
    // The drops fly from the enemy's position.
    DropItemManage& drops = DropItemManage::Instance();
    const glm::vec3 position = transform()->position();
    // Low-quality devices go without the energy orb (the energy counts all the same).
    if (QualitySetting::Level() != DeviceQualityLevel::Low) drops.DropPower(position);
    if (Random::value() <= addCoinRate) {
        data->curCoin(data->curCoin() + addCoin);
        drops.DropItem(PlayerData::ItemType::Coin, position, addCoin);
    }
    if (Random::value() <= addJewelRate) {
        data->curJewel(data->curJewel() + addJewel);
        drops.DropItem(PlayerData::ItemType::Jewel, position, addJewel);
    }
    if (!dropFruitArr.empty() && !dropFruitRateArr.empty())
        drops.DropFruit(position, dropFruitArr, dropFruitRateArr);
    if (!dropPropArr.empty() && !dropPropRateArr.empty()) drops.DropProp(position, dropPropArr, dropPropRateArr);
    // Then the combo counter counts the kill.
    if (HitControl* combo = HitControl::Instance()) combo->AddKillCount();
}

Routine ZombieObs::DisapperAfterDead() {
    const glm::vec3 p = transform()->position();
    SceneParticleController::Play("FX_siwang01_hg", p + glm::vec3(1.0f, 0.3f, -2.0f), 4.0f);
    SceneParticleController::Play("FX_siwang02_hg", p + glm::vec3(0.0f, 0.3f, -2.0f), 1.0f);
    // Neither slow motion nor a pause holds the body back: a kill after the win (which pauses the run)
    // still dissolves and frees its place in the pool.
    co_await Wait(kDeadStillTime);
    float left = kDissolveTime;
    while (left > 0.0f) {
        left -= Time::deltaTime();
        if (zombieMaterial)
            zombieMaterial->SetFloat(Material::kSliceAmount, std::min(1.0f, 1.0f - left / kDissolveTime));
        co_await NextFrame();
    }
    if (CreateSectionManager* manager = CreateSectionManager::Instance())
        manager->RemoveZombieFromList(gameObject());
    if (pool && pool->IsSpawned(gameObject())) pool->Despawn(gameObject());
}

bool ZombieObs::BeAttack(float damage, const glm::vec3& hurtPos, bool isCritical) {
    if (!isActive || !isCanBeAttacke) return false;
    hp -= damage;
    UpdateHealthBar();
    if (!IsBossType(zombieType)) {
        getShootTime = kGetShootTime;
        curMoveSpeed = getShootMoveSpeed;
        if (zombieAnimtor) zombieAnimtor->BeAttack();
    }
    // The floating damage number, the killing hit's too: 7.9 shows 7.
    DropItemManage::Instance().DropHurtValue(transform()->position() + glm::vec3(0.0f, 3.0f, 0.0f),
                                             static_cast<int>(std::trunc(damage)), isCritical);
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
    UpdateHealthBar();
    getShootTime = kGetShootTime;
    curMoveSpeed = getShootMoveSpeed;
    if (hp <= 0.0f)
        Dead();
    else if (zombieAnimtor)
        zombieAnimtor->BeAttack();
}

void ZombieObs::BlastAround(const glm::vec3& at, float radius) {
    // The list's storage is kept for the next blast. A blast set off by this one (a drum killed by it)
    // takes the spare while this list is still being walked, so each walk has its own.
    static std::vector<Collider*> spare;
    std::vector<Collider*> hits = std::move(spare);
    Physics::OverlapSphere(at, radius, LayerMask::kAll, hits);
    for (Collider* c : hits) {
        if (!c->gameObject()->CompareTag("ZombieBeAttack")) continue;
        if (auto* zombie = c->gameObject()->GetComponentInParent<ZombieObs>()) zombie->BeFlyBombDamage();
    }
    hits.clear();
    spare = std::move(hits);
}

void ZombieObs::BeBulletTime() {
    if (!isActive) return;
    isBulletTime = true;
    // Told twice (listed while slow motion is on, then told again), the enemy keeps its one effect.
    if (!bulletParticleTrans) {
        if (GameObject* effect =
                SceneParticleController::Play("FX_jiansu01", transform()->position(), -1.0f, transform()))
            bulletParticleTrans = effect->transform();
    }
    SetAnimtorSpeed(CurrentBulletTime());
}

void ZombieObs::StopBulletTime() {
    isBulletTime = false;
    if (bulletParticleTrans) {
        if (SceneParticleController* effects = SceneParticleController::Instance())
            effects->Recycle(bulletParticleTrans->gameObject());
        bulletParticleTrans = nullptr;
    }
    SetAnimtorSpeed(CurrentBulletTime());
}

void ZombieObs::Pause(bool isPause) {
    if (isPause) {
        if (thisRigid) {
            pausedVelocity_ = thisRigid->velocity();
            thisRigid->SetVelocity(glm::vec3(0.0f));
        }
        obstaclePush_.Pause();
        SetAnimtorSpeed(0.0f);
    } else {
        // A leap or charge goes on where it stopped; a dead body stays where it fell.
        if (thisRigid && isActive) thisRigid->SetVelocity(pausedVelocity_);
        pausedVelocity_ = glm::vec3(0.0f);
        obstaclePush_.Play();
        SetAnimtorSpeed(CurrentBulletTime());
    }
}

void ZombieObs::SetZombieIdle() {
    isMoving = false;
    SetBodyVelocity(glm::vec3(0.0f));
    if (zombieAnimtor) zombieAnimtor->Idle();
}

void ZombieObs::SetZombieWalk() {
    isMoving = true;
    if (zombieAnimtor) zombieAnimtor->Walk();
}

void ZombieObs::SetZombieLayer(int layer) {
    GameObject* body = zombieAnimtor ? zombieAnimtor->gameObject() : gameObject();
    GameObject* bar = bloodProgress ? bloodProgress->gameObject() : nullptr;
    for (Transform* child : body->transform()->children()) {
        // The health bar lives on the HUD's layer, wherever the body is drawn.
        if (child->gameObject() != bar) child->gameObject()->layer = layer;
    }
}

void ZombieObs::SetAnimtorSpeed(float speed) {
    if (zombieAnimtor) zombieAnimtor->SetSpeed(speed);
}

void ZombieObs::ShowHealthBar(bool show) {
    if (!bloodProgress) return;
    // Placed before it shows, so a bar reused from the pool never flashes at its last enemy's spot.
    if (show) PlaceHealthBar();
    bloodProgress->gameObject()->SetActive(show);
}

void ZombieObs::UpdateHealthBar() {
    if (bloodProgress && maxhp > 0.0f) bloodProgress->SetProgress(hp / maxhp);
}

void ZombieObs::PlaceHealthBar() {
    if (!bloodProgress || !uiCamera || !mainCamera) return;
    // Above the head on the game screen, carried over into the HUD camera's space.
    glm::vec3 screen = mainCamera->WorldToScreenPoint(transform()->position() + glm::vec3(-2.0f, 9.0f, 0.0f));
    screen.z = 0.0f;
    glm::vec3 hud = uiCamera->ScreenToWorldPoint(screen);
    hud.z = 0.0f;
    bloodProgress->transform()->SetPosition(hud);
    // A boss near the edge of the screen, or a narrow window, would push the bar off the HUD: it is kept
    // inside the visible canvas, a little in from its edges.
    const glm::vec2 size(Camera::screenSize());
    const glm::vec2 a(uiCamera->ScreenToWorldPoint(glm::vec3(0.0f)));
    const glm::vec2 b(uiCamera->ScreenToWorldPoint(glm::vec3(size, 0.0f)));
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    const float margin = kHealthBarMargin * (hi.y - lo.y);
    bloodProgress->KeepWithin(lo + margin, hi - margin);
}

}  // namespace hl
