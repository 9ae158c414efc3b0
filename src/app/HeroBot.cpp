#include "app/HeroBot.h"

#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "combat/PropObs.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/PlayerSkillItemData.h"
#include "frontend/UIGuideControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <nlohmann/json.hpp>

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
constexpr float kHazardLookBehind = 3.0f;
constexpr float kHazardSearchMargin = 2.0f;
// Pickups: how far round the hero it looks, how far ahead it walks on to one while an enemy stands
// further on, and how far back it steps to one when nothing threatens.
constexpr float kPickupLook = 6.0f;
constexpr float kPickupAheadReach = 3.0f;
constexpr float kPickupBehindReach = 4.0f;
constexpr float kSafeAhead = 12.0f;
constexpr float kSafeBehind = 8.0f;
constexpr float kPickupBackLimit = 2.0f;
// The hero stops this far inside the camera's left edge.
constexpr float kBackStop = 1.0f;
// Items: the shield for a hurt hero about to be reached, a bomb strike on a crowd (and not again for
// a while: the bombs take time to fall), slow motion for a boss, bullets when the second gun is dry.
constexpr float kShieldHealth = 0.7f;
constexpr float kShieldMargin = 2.0f;
constexpr int kCrowd = 4;
constexpr float kCrowdReach = 10.0f;
constexpr float kBombWait = 4.0f;
constexpr float kBossNear = 18.0f;

bool Affordable(const PlayerSkillItemData* item) {
    if (!item) return false;
    return item->itemCount > 0 || PlayerData::Instance().GetItemNum(item->costType) >= item->costCount;
}

}  // namespace

bool HeroBot::enabled = false;

HeroBot::Intent HeroBot::Decide(const View& view, float dt) {
    Intent intent;
    if (bombWait_ > 0.0f) bombWait_ -= dt;
    intent.shield =
        view.canShield && view.health < kShieldHealth && view.ahead < view.aheadReach + kShieldMargin;
    intent.bomb = view.canBomb && view.crowd >= kCrowd && bombWait_ <= 0.0f;
    if (intent.bomb) bombWait_ = kBombWait;
    intent.slowMotion = view.canSlowMotion && view.bossNear;
    intent.buyBullets = view.secondGunDry && view.coins >= GamePlayerUIControllor::buyBulletCoinCost;
    // The enemy it was backing away from is gone: no reason to back away from a pickup just ahead.
    if (view.pickupAhead < kPickupAheadReach && view.ahead > kSafeAhead && view.behind > kSafeBehind)
        retreatLeft_ = 0.0f;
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
    // A pickup just behind, within the hero's reach, and nothing near to fear: step back for it (facing
    // left as it walks). One beyond the camera's edge would keep it pressing left on the spot for ever.
    // A pickup it has gone back for a while without getting is left where it lies, until the hero has
    // walked on past it.
    if (view.pickupBehind >= kPickupBehindReach) pickupBackTime_ = 0.0f;
    if (view.pickupBehind < kPickupBehindReach && view.pickupBehind < view.backRoom && view.roomBehind &&
        !view.hazardAhead && view.ahead > kSafeAhead && view.behind > kSafeBehind &&
        pickupBackTime_ < kPickupBackLimit) {
        pickupBackTime_ += dt;
        intent.left = true;
        return intent;
    }
    if (!view.facesRight) {
        // Nothing close behind any more: face the road again.
        intent.right = true;
        return intent;
    }
    intent.fire = view.ahead < kFireReach;
    // A pickup just ahead is worth the step while the enemy beyond it stays out of reach.
    const bool pickupFirst = view.pickupAhead < kPickupAheadReach &&
                             view.ahead > view.pickupAhead + view.aheadReach + kReachMargin + 1.0f;
    intent.right = (view.ahead > kHoldDistance || pickupFirst) && !view.hazardAhead;
    return intent;
}

// A live collider of a blade or a nail bed.
static bool IsHazardCollider(Collider* c) {
    if (!c->enabled() || !c->gameObject()->CompareTag("Item")) return false;
    GameObject* go = c->gameObject();
    return go->GetComponentInParent<KnifeObs>() || go->GetComponentInParent<NailObs>();
}

bool HeroBot::HazardAhead(float heroX) {
    spans_.clear();
    bool hazard = false;
    const glm::vec3 centre(heroX + kHazardLookAhead * 0.5f, kHeroTop * 0.5f, 0.0f);
    Physics::OverlapSphere(centre, kHazardLookAhead + 2.0f, LayerMask::kAll, hits_);
    for (Collider* c : hits_) {
        if (!IsHazardCollider(c)) continue;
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

bool HeroBot::HazardBehind(float heroX, float reach) {
    // Any blade or nail bed within `reach` behind, whatever its phase: a step back takes a while, and one
    // that is open now may be shut by the time the hero is on it.
    const glm::vec3 centre(heroX - reach * 0.5f, kHeroTop * 0.5f, 0.0f);
    Physics::OverlapSphere(centre, reach + kHazardSearchMargin, LayerMask::kAll, hits_);
    for (Collider* c : hits_) {
        if (!IsHazardCollider(c)) continue;
        glm::vec3 min, max;
        c->GetBounds(min, max);
        if (max.x >= heroX - reach && min.x <= heroX) return true;
    }
    return false;
}

HeroBot::View HeroBot::Look(PlayerController* hero) {
    View view;
    const float x = hero->transform()->position().x;
    view.hazardAhead = HazardAhead(x);
    if (CameraFollow* camera = CameraFollow::Instance()) {
        view.backRoom = x - (camera->xMin + kBackStop);
        view.roomBehind = view.backRoom > 0.0f;
    }
    LookForPickups(x, view);
    // Backing off looks a few steps behind; stepping back for a pickup looks as far as the pickup and a
    // little beyond, so a blade beside it keeps the bot from going for it at all rather than from one
    // side of the look's edge to the other.
    float lookBehind = kHazardLookBehind;
    if (view.pickupBehind < kPickupBehindReach) lookBehind = std::max(lookBehind, view.pickupBehind + 1.0f);
    if (view.roomBehind && HazardBehind(x, lookBehind)) view.roomBehind = false;
    view.facesRight = hero->curFaceDirection == FaceDirection::Right;
    if (GameData* data = GameData::Instance(); data && data->maxHp > 0.0f)
        view.health = data->curHp() / data->maxHp;
    // "Ahead" is the road's way (+x), whichever way the hero faces.
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) {
        for (GameObject* z : sections->zombieList) {
            auto* obs = z->GetComponent<ZombieObs>();
            if (!obs || !obs->isActive) continue;
            const float dx = z->transform()->position().x - x;
            if (std::abs(dx) <= kCrowdReach) ++view.crowd;
            if (IsBossType(obs->zombieType) && std::abs(dx) < kBossNear) view.bossNear = true;
            if (dx >= 0.0f) {
                if (dx < view.ahead) view.aheadReach = obs->attackRange;
                view.ahead = std::min(view.ahead, dx);
            } else {
                view.behind = std::min(view.behind, -dx);
            }
        }
    }
    LookAtItems(view);
    return view;
}

void HeroBot::LookForPickups(float heroX, View& view) {
    Physics::OverlapSphere(glm::vec3(heroX, kHeroTop * 0.5f, 0.0f), kPickupLook, LayerMask::kAll, hits_);
    for (Collider* c : hits_) {
        if (!c->enabled() || !c->gameObject()->CompareTag("Item")) continue;
        const PropObs* prop = c->gameObject()->GetComponentInParent<PropObs>();
        if (!prop || !prop->isActive) continue;
        glm::vec3 min, max;
        c->GetBounds(min, max);
        const float dx = (min.x + max.x) * 0.5f - heroX;
        if (dx >= 0.0f) {
            view.pickupAhead = std::min(view.pickupAhead, dx);
        } else {
            view.pickupBehind = std::min(view.pickupBehind, -dx);
        }
    }
}

void HeroBot::LookAtItems(View& view) {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    GameData* data = GameData::Instance();
    if (!hud || !data) return;
    // The stock and the player's purses are read only when the bot might want the item.
    if (view.health < kShieldHealth && view.ahead < view.aheadReach + kShieldMargin)
        view.canShield =
            !data->IsProtectShield() && !data->isViolentState && Affordable(hud->protectShieldItemData);
    if (view.crowd >= kCrowd) view.canBomb = !data->isFlyBombing && Affordable(hud->flyBombItemData);
    if (view.bossNear) view.canSlowMotion = !data->IsBulletTime() && Affordable(hud->bulletTimeItemData);
    view.secondGunDry = !data->isForeverNoLimitBullet && data->bulletCount() <= 0 &&
                        data->curUseWeaponId / 100 == 1 && hud->buyBulletButtonGO &&
                        hud->buyBulletButtonGO->activeInHierarchy();
    if (view.secondGunDry) view.coins = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin);
}

void HeroBot::Awake() {
    instance_ = this;
}

void HeroBot::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void HeroBot::FillReport(nlohmann::ordered_json& out) {
    const Used used = instance_ ? instance_->used_ : Used{};
    out["shield"] = used.shield;
    out["bombStrike"] = used.bomb;
    out["slowMotion"] = used.slowMotion;
    out["bulletsBought"] = used.bullets;
}

void HeroBot::Update() {
    PlayerController* hero = PlayerController::Instance();
    GameData* data = GameData::Instance();
    if (!enabled || !hero || !data || hero->isDead) return;
    if (PlayGuideStep()) return;
    if (data->isPause) return;
    const Intent intent = Decide(Look(hero), Time::deltaTime());
    Press(intent);
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) {
        // Through the HUD's own buttons, so every rule of a finger's tap holds.
        if (intent.shield) {
            hud->ProtectShieldOnClick();
            if (data->IsProtectShield()) ++used_.shield;
        }
        if (intent.bomb) {
            hud->FlyBombOnClick();
            if (data->isFlyBombing) ++used_.bomb;
        }
        if (intent.slowMotion) {
            hud->BulletTimeOnClick();
            if (data->IsBulletTime()) ++used_.slowMotion;
        }
        if (intent.buyBullets) {
            const int before = data->bulletCount();
            hud->BuyBulletOnClick();
            if (data->bulletCount() > before) ++used_.bullets;
        }
    }
}

bool HeroBot::PlayGuideStep() {
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (!guide || !guide->IsShowing()) return false;
    // The bot does what the hand points at, through the overlay's own button.
    Intent intent;
    switch (guide->GetGuideType()) {
        case UIGuideType::GamePlayerUILeftGuide: intent.left = true; break;
        case UIGuideType::GamePlayerUIRightGuide: intent.right = true; break;
        case UIGuideType::GamePlayerUIAttackGuide:
        case UIGuideType::GamePlayerUIBulletGuide:
            guide->GuideButtonOnDown();
            guide->GuideButtonOnUp();
            guide->GuideButtonOnClick();
            break;
        default: break;  // a step that waits by itself
    }
    Press(intent);
    return true;
}

void HeroBot::Press(const Intent& intent) {
    PlayerController* hero = PlayerController::Instance();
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
