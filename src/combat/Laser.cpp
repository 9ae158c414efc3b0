#include "combat/Laser.h"

#include "combat/ObstacleBase.h"
#include "combat/Weapon.h"
#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>

namespace hl {

void Laser::SetData(const Weapon& weapon) {
    coolTime = weapon.coolTime;
    damagePerSecond = weapon.damage;
    critical = weapon.critical;
    useBulletCount = weapon.useBulletCount;
    SwitchOff();
}

void Laser::SwitchOff() {
    isActive = false;
    coolTimeCount = 0.0f;
    if (thisCollider) thisCollider->SetEnabled(false);
    if (laserParticleObj) laserParticleObj->SetActive(false);
    if (laserPoint) laserPoint->SetActive(false);
    zombieList.clear();
    obstacle = nullptr;
}

void Laser::Fire() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ArmLaser);
    if (thisCollider) thisCollider->SetEnabled(true);
    if (laserParticleObj) laserParticleObj->SetActive(true);
    isActive = true;
}

void Laser::StopFire() {
    if (!isActive) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().StopSound(SoundName::ArmLaser);
    SwitchOff();
}

void Laser::OnDisable() {
    // A beam put away with its gun must not keep its sound or its list.
    StopFire();
}

void Laser::UpdateLength() {
    // The wall layer is a project setting; a game without one has nothing that
    // blocks the beam.
    const int wallLayer = LayerMask::NameToLayer("Wall");
    RaycastHit hit;
    rayHitState = wallLayer >= 0 && Physics::Raycast(transform()->position(), transform()->right(),
                                                     laserMaxDistance, hit, LayerMask::Bit(wallLayer));
    length = rayHitState ? hit.distance : laserMaxDistance;
    if (rayHitState == lastState && length == lastLength) return;
    particleLength = rayHitState ? length : kUnblockedDrawLength;
    for (ParticleSystem* ps : lengthParticles)
        if (ps) ps->radius = particleLength * 0.5f;
    for (GameObject* obj : lengthObjs) {
        if (!obj) continue;
        Transform* t = obj->transform();
        glm::vec3 scale = t->localScale();
        scale.x = particleLength;
        t->SetLocalScale(scale);
        glm::vec3 pos = t->localPosition();
        pos.x = particleLength * 0.5f;
        t->SetLocalPosition(pos);
    }
    if (thisCollider) {
        glm::vec3 size = thisCollider->size();
        size.x = length + 2.0f;
        thisCollider->SetSize(size);
        glm::vec3 center = thisCollider->center();
        center.x = length * 0.5f - 1.0f;
        thisCollider->SetCenter(center);
    }
    lastState = rayHitState;
    lastLength = length;
    if (laserPoint) {
        laserPoint->SetActive(rayHitState);
        if (rayHitState) laserPoint->transform()->SetLocalPosition({length, 0.0f, 0.0f});
    }
}

void Laser::LateUpdate() {
    if (!isActive) return;
    if (GameData::Instance() && GameData::Instance()->isPause) return;
    UpdateLength();
    coolTimeCount -= Time::deltaTime();
    if (coolTimeCount <= 0.0f) {
        coolTimeCount = coolTime;
        HurtAllZombie();
    }
}

void Laser::HurtAllZombie() {
    Weapon::UseBullets(useBulletCount);
    const Weapon::DamageRoll roll = Weapon::RollDamage(damagePerSecond, critical);
    const glm::vec3 pos = transform()->position();
    // A hit can kill, and a dying enemy's hit area leaves the beam at once: work
    // on a copy.
    const std::vector<ZombieObs*> inBeam = zombieList;
    for (ZombieObs* zombie : inBeam)
        zombie->BeAttack(roll.damage, pos, roll.isCritical);
    if (obstacle) obstacle->BeAttack(roll.damage, 4);
    std::erase_if(zombieList, [](ZombieObs* zombie) { return !zombie->isActive; });
}

void Laser::OnTriggerEnter(Collider* other) {
    GameObject* go = other->gameObject();
    if (go->CompareTag("ZombieBeAttack")) {
        ZombieObs* zombie = go->GetComponentInParent<ZombieObs>();
        if (zombie && zombie->isActive &&
            std::find(zombieList.begin(), zombieList.end(), zombie) == zombieList.end())
            zombieList.push_back(zombie);
    } else if (go->CompareTag("ObstacleBeAttack")) {
        if (ObstacleBase* ob = go->GetComponentInParent<ObstacleBase>()) obstacle = ob;
    }
}

void Laser::OnTriggerExit(Collider* other) {
    GameObject* go = other->gameObject();
    if (go->CompareTag("ZombieBeAttack")) {
        ZombieObs* zombie = go->GetComponentInParent<ZombieObs>();
        std::erase(zombieList, zombie);
    } else if (go->CompareTag("ObstacleBeAttack")) {
        if (go->GetComponentInParent<ObstacleBase>() == obstacle) obstacle = nullptr;
    }
}

void Laser::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("thisCollider")) {
        thisCollider = go->GetComponent<BoxCollider>();
        if (!thisCollider) fields.Error("thisCollider", "the object carries no BoxCollider");
    }
    if (GameObject* go = fields.GetObject("laserParticleObj")) laserParticleObj = go;
    if (GameObject* go = fields.GetObject("laserPoint")) laserPoint = go;
    std::vector<std::string> paths;
    if (fields.Get("lengthParticles", paths)) {
        lengthParticles.clear();
        for (const std::string& path : paths) {
            GameObject* go = fields.ResolvePath(path);
            ParticleSystem* ps = go ? go->GetComponent<ParticleSystem>() : nullptr;
            if (!ps)
                fields.Error("lengthParticles", "no ParticleSystem at '" + path + "'");
            else
                lengthParticles.push_back(ps);
        }
    }
    paths.clear();
    if (fields.Get("lengthObjs", paths)) {
        lengthObjs.clear();
        for (const std::string& path : paths) {
            GameObject* go = fields.ResolvePath(path);
            if (!go)
                fields.Error("lengthObjs", "no object at '" + path + "'");
            else
                lengthObjs.push_back(go);
        }
    }
    fields.Get("laserMaxDistance", laserMaxDistance);
}

}  // namespace hl
