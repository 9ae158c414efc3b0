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
    // The impact point was hidden with the beam: the next beam is drawn afresh, or one that meets the
    // same wall again would stay without its impact point.
    lastLength = -1.0f;
}

void Laser::Fire() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ArmLaser);
    if (thisCollider) thisCollider->SetEnabled(true);
    if (laserParticleObj) laserParticleObj->SetActive(true);
    // Switched on, the hit area takes this step's reach before the physics step looks at it: the first
    // tick, which comes at once, must not reach past a wall.
    if (!isActive) {
        isActive = true;
        UpdateLength();
    }
}

void Laser::StopFire() {
    if (!isActive) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().StopSound(SoundName::ArmLaser);
    SwitchOff();
}

void Laser::OnDisable() {
    // A beam put away with its gun must not keep its sound or its list.
    if (!gameObject()->isDestroying()) {
        StopFire();
        return;
    }
    // Torn down with its scene: the beam's parts may already be gone, so only the sound and the lists.
    if (isActive && AudioManger::HasInstance()) AudioManger::Instance().StopSound(SoundName::ArmLaser);
    isActive = false;
    zombieList.clear();
    obstacle = nullptr;
}

glm::vec3 Laser::BeamDirection() const {
    // The beam's own x axis as drawn: a hero turned left by a mirrored scale turns its beam left too,
    // which the rotation alone does not tell.
    const glm::vec3 axis(transform()->localToWorldMatrix()[0]);
    const glm::vec2 flat(axis);
    return glm::length(flat) > 1e-6f ? glm::vec3(glm::normalize(flat), 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
}

void Laser::UpdateLength() {
    // The wall layer is a project setting; a game without one has nothing that
    // blocks the beam.
    const int wallLayer = LayerMask::NameToLayer("Wall");
    RaycastHit hit;
    rayHitState = wallLayer >= 0 && Physics::Raycast(transform()->position(), BeamDirection(),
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
        // The wait carries what this frame ran over, so the ticks keep the table's rate whatever the
        // frame time (a fresh wait would round every tick up to whole frames: 0.1 s ticks every
        // 0.117 s at 60 frames a second). A frame longer than a whole wait drops the ticks it missed.
        coolTimeCount += coolTime;
        if (coolTimeCount <= 0.0f) coolTimeCount = coolTime;
        HurtAllZombie();
    }
}

void Laser::HurtAllZombie() {
    Weapon::UseBullets(useBulletCount);
    const Weapon::DamageRoll roll = Weapon::RollDamage(damagePerSecond, critical);
    const glm::vec3 pos = transform()->position();
    // A hit can kill, and a dying enemy's hit area leaves the beam at once: work on a copy, made in
    // storage kept from the last tick (taken, so a tick inside this one would have its own).
    std::vector<ZombieObs*> inBeam = std::move(beamCopy_);
    inBeam.assign(zombieList.begin(), zombieList.end());
    for (ZombieObs* zombie : inBeam)
        zombie->BeAttack(roll.damage, pos, roll.isCritical);
    inBeam.clear();
    beamCopy_ = std::move(inBeam);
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
