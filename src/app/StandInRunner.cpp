/*
 * Walks its object right each fixed step, no further than the camera's xMax, and publishes its
 * transform to HeroLocator, so code that asks for the hero finds this object. A step moves first
 * and then sweeps, so enemies are measured against the new position. A missing GameData counts as
 * paused: the step is zero and the sweep is skipped.
 */
#include "app/StandInRunner.h"

#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "streaming/CreateSectionManager.h"

#include <algorithm>
#include <vector>

namespace hl {

void StandInRunner::Load(const Fields& f) {
    f.Get("speed", speed);
    f.Get("sweepBehind", sweepBehind);
}

void StandInRunner::Awake() {
    instance_ = this;
    HeroLocator::Set(transform());
    HeroLocator::SetFacesRight(true);
    animator_ = gameObject()->GetComponentInChildren<Animator>();
}

void StandInRunner::OnDestroy() {
    // Only the current instance clears the pointer, so a runner that has since taken over stays
    // reachable.
    if (instance_ == this) instance_ = nullptr;
    HeroLocator::Clear(transform());
}

void StandInRunner::FixedUpdate() {
    GameData* data = GameData::Instance();
    bool running = data && !data->IsPause();
    float step = running ? speed * Time::fixedDeltaTime() : 0.0f;
    glm::vec3 p = transform()->position();
    float limit = CameraFollow::Instance() ? CameraFollow::Instance()->xMax : p.x + step;
    // The inner max keeps a limit that lies behind the runner from pulling it back. From x 10 with
    // a step of 0.13, a limit of 10.05 gives 10.05 and a limit of 9 gives 10.
    float x = std::min(p.x + step, std::max(limit, p.x));
    distance += x - p.x;
    if (animator_) animator_->SetFloat("Speed", x > p.x ? speed : 0.0f);
    transform()->SetPosition(glm::vec3(x, p.y, p.z));
    if (running) SweepPassedEnemies();
}

void StandInRunner::SweepPassedEnemies() {
    CreateSectionManager* sections = CreateSectionManager::Instance();
    if (!sections) return;
    float behind = transform()->position().x - sweepBehind;
    // Dead() takes the enemy off the list, so walk a copy.
    std::vector<GameObject*> passed;
    for (GameObject* z : sections->zombieList)
        if (z && z->transform()->position().x < behind) passed.push_back(z);
    for (GameObject* z : passed) {
        if (auto* obs = z->GetComponent<ZombieObs>()) {
            obs->Dead();
            ++enemiesCleared;
        }
    }
}

}  // namespace hl
