#include "app/HeroBot.h"

#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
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
// Low health: step back for a moment when an enemy is at the hero's face.
constexpr float kLowHealth = 0.3f;
constexpr float kFaceDistance = 2.5f;
constexpr float kRetreatTime = 0.6f;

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
    if (view.health < kLowHealth && view.ahead < kFaceDistance) {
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
    intent.right = view.ahead > kHoldDistance;
    return intent;
}

HeroBot::View HeroBot::Look(PlayerController* hero) const {
    View view;
    const float x = hero->transform()->position().x;
    view.facesRight = hero->curFaceDirection == FaceDirection::Right;
    if (GameData* data = GameData::Instance(); data && data->maxHp > 0.0f)
        view.health = data->curHp() / data->maxHp;
    // "Ahead" is the road's way (+x), whichever way the hero faces.
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        for (GameObject* z : sections->zombieList) {
            auto* obs = z->GetComponent<ZombieObs>();
            if (!obs || !obs->isActive) continue;
            const float dx = z->transform()->position().x - x;
            if (dx >= 0.0f)
                view.ahead = std::min(view.ahead, dx);
            else
                view.behind = std::min(view.behind, -dx);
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
