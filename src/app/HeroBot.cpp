#include "app/HeroBot.h"

#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "streaming/CreateSectionManager.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {

// Shots reach about 20 units; the bot opens fire a little inside that.
constexpr float kFireReach = 18.0f;
// It stops walking when the nearest enemy ahead is this close, so it does not walk into their blows.
constexpr float kHoldDistance = 7.0f;
// An enemy this close behind is worth turning round for.
constexpr float kTurnDistance = 6.0f;
// The bot steps back for a moment when the enemy ahead is about to have the hero in reach, and earlier
// when its health is low.
constexpr float kLowHealth = 0.3f;
constexpr float kReachMargin = 1.0f;
constexpr float kLowHealthReachMargin = 3.0f;
constexpr float kRetreatTime = 0.5f;
// The height the hero fills, and how far ahead it looks for blades and nails.
constexpr float kHeroBottom = 0.0f;
constexpr float kHeroTop = 2.6f;
constexpr float kHazardLookAhead = 3.5f;

}  // namespace

bool HeroBot::enabled = false;

HeroBot::Intent HeroBot::Decide(const View& view, float dt) {
    Intent intent;
    if (retreatLeft_ > 0.0f) {
        retreatLeft_ -= dt;
        if (retreatLeft_ > 0.0f) {
            intent.left = true;
            return intent;
        }
    }
    const float margin = view.health < kLowHealth ? kLowHealthReachMargin : kReachMargin;
    if (view.roomBehind && view.ahead < view.aheadReach + margin) {
        retreatLeft_ = kRetreatTime;
        intent.left = true;
        return intent;
    }
    if (view.behind < kTurnDistance && view.behind < view.ahead) {
        // Facing left already: shoot. Otherwise one press of left turns the hero round.
        if (view.facesRight) {
            intent.left = !turning_;
            turning_ = !turning_;
        } else {
            turning_ = false;
        }
        intent.fire = !view.facesRight;
        return intent;
    }
    turning_ = false;
    if (!view.facesRight) {
        // Nothing close behind any more: face the road again.
        intent.right = true;
        return intent;
    }
    intent.fire = view.ahead < kFireReach;
    intent.right = view.ahead > kHoldDistance && !view.hazardAhead;
    return intent;
}

bool HeroBot::HazardAhead(float heroX) {
    spans_.clear();
    bool hazard = false;
    const glm::vec3 centre(heroX + kHazardLookAhead * 0.5f, kHeroTop * 0.5f, 0.0f);
    Physics::OverlapSphere(centre, kHazardLookAhead + 2.0f, LayerMask::kAll, hits_);
    for (Collider* c : hits_) {
        if (!c->enabled() || !c->gameObject()->CompareTag("Item")) continue;
        GameObject* go = c->gameObject();
        if (!go->GetComponentInParent<KnifeObs>() && !go->GetComponentInParent<NailObs>()) continue;
        glm::vec3 min, max;
        c->GetBounds(min, max);
        if (max.x < heroX || min.x > heroX + kHazardLookAhead) continue;
        const Span now{min.y, max.y};
        spans_.push_back({c, now});
        const bool inTheWay = now.bottom < kHeroTop && now.top > kHeroBottom;
        bool closing = false;
        for (const auto& [seen, last] : lastSpans_) {
            if (seen != c) continue;
            // A blade coming down from above, or nails coming up from below.
            closing = (now.bottom >= kHeroTop && now.bottom < last.bottom) ||
                      (now.top <= kHeroBottom && now.top > last.top);
        }
        hazard = hazard || inTheWay || closing;
    }
    lastSpans_.swap(spans_);
    return hazard;
}

HeroBot::View HeroBot::Look(PlayerController* hero) {
    View view;
    const float x = hero->transform()->position().x;
    view.hazardAhead = HazardAhead(x);
    if (CameraFollow* camera = CameraFollow::Instance()) view.roomBehind = x > camera->xMin + 1.0f;
    view.facesRight = hero->curFaceDirection == FaceDirection::Right;
    if (GameData* data = GameData::Instance(); data && data->maxHp > 0.0f)
        view.health = data->curHp() / data->maxHp;
    // "Ahead" is the road's way (+x), whichever way the hero faces.
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        for (GameObject* z : sections->zombieList) {
            auto* obs = z->GetComponent<ZombieObs>();
            if (!obs || !obs->isActive) continue;
            const float dx = z->transform()->position().x - x;
            if (dx >= 0.0f) {
                if (dx < view.ahead) view.aheadReach = obs->attackRange;
                view.ahead = std::min(view.ahead, dx);
            } else {
                view.behind = std::min(view.behind, -dx);
            }
        }
    }
    return view;
}

void HeroBot::Update() {
    PlayerController* hero = PlayerController::Instance();
    GameData* data = GameData::Instance();
    if (!enabled || !hero || !data || data->isPause || hero->isDead) return;
    const Intent intent = Decide(Look(hero), Time::deltaTime());
    if (hero->isTouchLeft != intent.left) hero->SetLeftButtonPressState(intent.left);
    if (hero->isTouchRight != intent.right) hero->SetRightButtonPressState(intent.right);
    if (!intent.fire) {
        if (hero->isTouchFire) hero->SetFireButtonPressState(false);
    } else if (hero->isTouchFire && hero->hasFireInThisClick) {
        // A gun that fires once per press needs the button let go: release on the frame after the
        // press was used up.
        hero->SetFireButtonPressState(false);
    } else if (!hero->isTouchFire) {
        hero->SetFireButtonPressState(true);
    }
}

}  // namespace hl
