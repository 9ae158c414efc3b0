/*
 * Turns held-button flags into the hero's movement, fire and facing, and carries it through weapon
 * changes, the violent state, the tutorial, death and revival. Init has to come before play: it
 * spawns the model first, then the weapon sets that hang on the model's hand mounts, then picks
 * the weapon in hand. From there FixedUpdate reads the flags once per physics step, while the
 * other entry points act at once. GameData holds the state shared with the rest of the run, such
 * as the weapon id in use, health, pause and the violent flag, and several methods here refuse to
 * act depending on it.
 */
#include "core/PlayerController.h"

#include "combat/FlyBombManager.h"
#include "combat/ItemBase.h"
#include "combat/SceneParticleController.h"
#include "combat/Weapon.h"
#include "combat/WeaponData.h"
#include "combat/WeaponManage.h"
#include "combat/ZombieObs.h"
#include "core/AnimatorManager.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/DialogBox.h"
#include "core/HeroLocator.h"
#include "data/GuideDescData.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/UIGuideControllor.h"
#include "core/GuideCameraControllor.h"
#include "data/ModelData.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Figure.h"
#include "platform/tween/Tweens.h"
#include "progress/PlayerData.h"

#include <cmath>
#include <string>

namespace hl {

// The tutorial runs through the table's steps and ends past the last.
static_assert(PlayerController::kLastGuideIndex == GuideDescData::kFirstRunSteps + 1);


namespace {

// Our figures are drawn facing right; a mirrored x scale turns them left.
const glm::vec3 kFaceRightScale{1.0f, 1.0f, 1.0f};
const glm::vec3 kFaceLeftScale{-1.0f, 1.0f, 1.0f};

// Sets the layer on the object and its whole subtree, because a child keeps its own layer when its
// parent's changes.
void SetHeroLayerRecursively(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children())
        SetHeroLayerRecursively(child->gameObject(), layer);
}

// The transformed look of a hero model: every object named "Violent" under it.
void ShowViolentLook(Transform* model, bool show) {
    // The null check covers a hero whose model failed to spawn: ActorModelTrans is then still null
    // when the violent state begins or ends.
    if (!model) return;
    for (Transform* child : model->children()) {
        if (child->gameObject()->name == "Violent") child->gameObject()->SetActive(show);
        ShowViolentLook(child, show);
    }
}

}  // namespace

void PlayerController::Awake() {
    instance_ = this;
    HeroLocator::Set(transform());
    HeroLocator::SetFacesRight(true);
    rb = gameObject()->GetComponent<Rigidbody>();
}

void PlayerController::OnDestroy() {
    // Cleared only while it still points here, so a controller that woke later and took over the
    // instance keeps it.
    if (instance_ == this) instance_ = nullptr;
    HeroLocator::Clear(transform());
    if (GameData* data = GameData::Instance())
        data->BulletCountChangeEvent.Remove(this, &PlayerController::OnBulletCount);
}

// The order matters: SpawnWeapons hands each set the mounts found by SpawnModel, and the weapon
// animation needs the animatorManager that SpawnModel sets up.
void PlayerController::Init() {
    PlayerData& save = PlayerData::Instance();
    selectedModelId = save.GetSelectedModel();
    selectedModelType = selectedModelId / 100;
    // Remembered before any violent state can enlarge the hero; both scale tweens are computed
    // from this value rather than from the current scale.
    normalScale_ = transform()->localScale();
    SpawnModel();
    rb = gameObject()->GetComponent<Rigidbody>();

    allEquipWeaponIds = save.GetEquipWeaponState();
    allSystemWeaponIds = WeaponData::Instance().GetAllSystemWeaponIds();
    SpawnWeapons();

    curUseWeapon = allEquipWeapon.empty() ? nullptr : allEquipWeapon[0];
    GameData* data = GameData::Instance();
    if (!curUseWeapon) {
        Log::Error("PlayerController: no weapon set for the first equipped weapon {}; the hero is unarmed",
                   allEquipWeaponIds.empty() ? 0 : allEquipWeaponIds[0]);
    } else {
        // Must be set before the ChangeUseWeapon call below, which looks up the current id to find
        // the slot to move on from.
        if (data) data->curUseWeaponId = allEquipWeaponIds[0];
        curUseWeapon->SetPlayerWeapon();
        if (animatorManager) animatorManager->SetDiffWeaponAnimation(allEquipWeaponIds[0]);
        // With two or more carried weapons the run starts with the second one: slot 0 is current
        // at this point, and -1 steps on to slot 1.
        if (allEquipWeaponIds.size() >= 2) ChangeUseWeapon(-1);
    }

    InitPosX = save.GetNewPlayerState() ? kTutorialStartX : kStartX;
    transform()->SetPosition(glm::vec3(InitPosX, 0.0f, 0.0f));
    distance = 0;

    if (data) {
        // The baseline is taken before subscribing, so the first change is measured against the
        // stock at the start. Removing the handler before adding it keeps a repeated Init from
        // counting each bullet twice.
        lastBulletCount_ = data->bulletCount();
        data->BulletCountChangeEvent.Remove(this, &PlayerController::OnBulletCount);
        data->BulletCountChangeEvent.Add(this, &PlayerController::OnBulletCount);
    }
}

// On failure this returns with the model, animator and mounts still null, which is why later code
// tests these pointers before use.
void PlayerController::SpawnModel() {
    const std::string prefab = ModelData::Instance().GetPrefabName(selectedModelId);
    GameObject* model = prefab.empty() ? nullptr : PoolManager::Get(kCharactersPool)->Spawn(prefab);
    if (!model) {
        Log::Error("PlayerController: hero {} has no model (ModelData PrefabName \"{}\")", selectedModelId,
                   prefab);
        return;
    }
    ActorModelTrans = model->transform();
    ActorModelTrans->SetParent(transform(), false);
    // Scale and rotation are set explicitly because a pooled model may still carry values from an
    // earlier use, such as the mirrored x scale of a hero facing left.
    ActorModelTrans->SetLocalScale(glm::vec3(1.0f));
    ActorModelTrans->SetLocalEulerAngles(glm::vec3(0.0f));
    ActorModelTrans->SetPosition(glm::vec3(0.0f));

    animatorManager = model->GetComponent<AnimatorManager>();
    if (!animatorManager) animatorManager = model->AddComponent<AnimatorManager>();
    animatorManager->Init();
    animatorManager->IsShowIdle(false);

    GameObject* left = model->FindDeep(kLeftMount);
    GameObject* right = model->FindDeep(kRightMount);
    playerLeftHandTrans = left ? left->transform() : nullptr;
    playerRightHandTrans = right ? right->transform() : nullptr;
    if (!left || !right)
        Log::Warning("PlayerController: model {} lacks a weapon mount ({} / {})", prefab, kLeftMount,
                     kRightMount);

    Figure* figure = model->GetComponentInChildren<Figure>(true);
    skinTrans = figure ? figure->transform() : ActorModelTrans;
    ShowViolentLook(ActorModelTrans, false);
}

// Spawns one set per system weapon and points the carried slots at those same sets, so a carried
// weapon is shared with allSystemWeapon and not a second copy.
void PlayerController::SpawnWeapons() {
    const std::string modelName = ModelData::Instance().GetPrefabName(selectedModelId);
    Pool* pool = PoolManager::Get(kWeaponPool);
    // Both lists are filled with nullptr up front so that their indexes stay in step with the id
    // lists even when a weapon fails to spawn and is skipped.
    allSystemWeapon.assign(allSystemWeaponIds.size(), nullptr);
    allEquipWeapon.assign(allEquipWeaponIds.size(), nullptr);
    for (size_t i = 0; i < allSystemWeaponIds.size(); ++i) {
        const int id = allSystemWeaponIds[i];
        const std::string prefab = WeaponData::Instance().GetPrefabName(id);
        GameObject* go = prefab.empty() ? nullptr : pool->Spawn(prefab, glm::vec3(0.0f));
        WeaponManage* set = go ? go->GetComponent<WeaponManage>() : nullptr;
        if (!set) {
            Log::Error("PlayerController: weapon {} has no weapon set (template \"{}\")", id, prefab);
            if (go) pool->Despawn(go);
            continue;
        }
        set->playerLeftHand = playerLeftHandTrans;
        set->playerRightHand = playerRightHandTrans;
        set->SetData(id, modelName);
        allSystemWeapon[i] = set;
        for (size_t slot = 0; slot < allEquipWeaponIds.size(); ++slot) {
            // Weapons match by type, which is the id divided by 100: a carried 203 takes the set
            // spawned for 201, since both give 2. The break gives the set to the first matching
            // slot only.
            if (allEquipWeaponIds[slot] / 100 == id / 100) {
                allEquipWeapon[slot] = set;
                break;
            }
        }
    }
}

// Left wins when both directions are held. The delta starts at zero in each step, so a Go method
// that returns early at a camera limit leaves the hero standing. Once dead, the hero ignores the
// buttons, and its velocity stays at the zero set by Dead.
void PlayerController::FixedUpdate() {
    if (isDead) return;
    moveDelta = glm::vec3(0.0f);
    if (isTouchLeft)
        GoLeft();
    else if (isTouchRight)
        GoRight();
    else
        Stand();
    if (rb) rb->SetVelocity(moveDelta);
    CheckGuideWalk();
    if (isTouchFire)
        Fire();
    else
        StopFire();
}

// Mirrors the model, not the hero object, so turning never disturbs the violent state's scale
// tween, which runs on the hero's own transform.
void PlayerController::FaceTo(FaceDirection face) {
    curFaceDirection = face;
    HeroLocator::SetFacesRight(face == FaceDirection::Right);
    if (ActorModelTrans) {
        ActorModelTrans->SetLocalEulerAngles(glm::vec3(0.0f));
        ActorModelTrans->SetLocalScale(face == FaceDirection::Right ? kFaceRightScale : kFaceLeftScale);
    }
}

void PlayerController::GoLeft() {
    // Compared before FaceTo overwrites curFaceDirection; afterwards the turn could no longer be
    // detected.
    if (curFaceDirection == FaceDirection::Right && curUseWeapon)
        curUseWeapon->ChangePlayerFace(FaceDirection::Left);
    isWalking = true;
    curRunDirection = RunDirection::Left;
    FaceTo(FaceDirection::Left);
    if (animatorManager) animatorManager->IsWalking(true);
    CameraFollow* camera = CameraFollow::Instance();
    // Checked after the facing and animation are set: at the limit the hero still turns and plays
    // its walk, but does not move.
    if (camera && transform()->position().x <= camera->xMin) return;
    GameData* data = GameData::Instance();
    moveDelta.x = data ? -data->walkSpeed : 0.0f;
}

void PlayerController::GoRight() {
    if (curFaceDirection == FaceDirection::Left && curUseWeapon)
        curUseWeapon->ChangePlayerFace(FaceDirection::Right);
    isWalking = true;
    curRunDirection = RunDirection::Right;
    FaceTo(FaceDirection::Right);
    if (curUseWeapon) curUseWeapon->ChangePlayerFace(FaceDirection::Right);
    if (animatorManager) animatorManager->IsWalking(true);
    const float x = transform()->position().x;
    CameraFollow* camera = CameraFollow::Instance();
    if (camera && x >= camera->xMax) return;
    GameData* data = GameData::Instance();
    moveDelta.x = data ? data->walkSpeed : 0.0f;
    // The cast drops the fraction: from a start at 11, x = 18.7 gives 7 whole units. The position
    // is the one before this step's movement.
    distance = static_cast<int>(x - InitPosX);
    // The run's distance only rises here, so walking back and covering the same ground again adds
    // nothing until the old mark is passed.
    if (data && data->curDistance() < static_cast<float>(distance))
        data->curDistance(static_cast<float>(distance));
}

void PlayerController::Stand() {
    // Takes the face from the last walking direction. That direction is then reset to None, so
    // from the second idle step on the current face is simply kept.
    const FaceDirection face = curRunDirection == RunDirection::Left    ? FaceDirection::Left
                               : curRunDirection == RunDirection::Right ? FaceDirection::Right
                                                                        : curFaceDirection;
    FaceTo(face);
    if (curUseWeapon) curUseWeapon->ChangePlayerFace(face);
    curRunDirection = RunDirection::None;
    Stay();
    if (animatorManager) animatorManager->IsWalking(false);
    isWalking = false;
}

void PlayerController::Stay() {
    moveDelta = glm::vec3(0.0f);
    if (rb) rb->SetVelocity(moveDelta);
}

void PlayerController::SetLeftButtonPressState(bool isDown) {
    isTouchLeft = isDown;
}

void PlayerController::SetRightButtonPressState(bool isDown) {
    isTouchRight = isDown;
}

// Pressing clears the used-up mark and so arms Fire; releasing sets it again and resets the
// cool-down of the weapon in hand, so the next press starts fresh.
void PlayerController::SetFireButtonPressState(bool isDown) {
    isTouchFire = isDown;
    hasFireInThisClick = !isDown;
    if (!isDown && curUseWeapon) curUseWeapon->ResetAllCoolTime();
}

// Runs on every physics step while the button is held, until the weapon set's Fire returns false;
// that uses up the press and blocks further calls until the button is pressed again.
void PlayerController::Fire() {
    if (hasFireInThisClick || !curUseWeapon) return;
    isFiring = true;
    // A gun whose cool-down count moved during Fire has just shot.
    std::vector<float>& before = coolTimesBeforeFire_;
    before.clear();
    for (Weapon* gun : curUseWeapon->weaponList)
        before.push_back(gun ? gun->coolTimeCount : 0.0f);
    hasFireInThisClick = !curUseWeapon->Fire();
    // The bounds cover both lists in case Fire changed the number of guns. The break counts one
    // shot per step, even when two guns fired together.
    for (size_t k = 0; k < before.size() && k < curUseWeapon->weaponList.size(); ++k) {
        Weapon* gun = curUseWeapon->weaponList[k];
        if (gun && gun->coolTimeCount != before[k]) {
            ++shotsFired;
            break;
        }
    }
}

void PlayerController::StopFire() {
    isFiring = false;
    if (animatorManager) animatorManager->IsHoldFire(false);
    if (curUseWeapon) curUseWeapon->StopFire();
}

// Adds up only decreases: going from 30 to 27 adds 3, while a refill from 27 to 60 adds nothing
// and just moves the baseline. A negative baseline means no count is known yet.
void PlayerController::OnBulletCount(int count) {
    if (lastBulletCount_ >= 0 && count < lastBulletCount_) bulletsUsed += lastBulletCount_ - count;
    lastBulletCount_ = count;
}

// Puts every carried set away, finds the slot to use, then updates the shared id, guns, facing,
// animation and HUD icon together. Asking for the type already in hand plays the effect and stops
// there.
void PlayerController::ChangeUseWeapon(int weaponId) {
    GameData* data = GameData::Instance();
    if (!data || data->isViolentState) return;
    PlayEffect(kChangeWeaponEffect, transform()->position() + glm::vec3(0.0f, 2.4f, -1.5f), transform(),
               1.0f);
    // Integer division truncates toward zero, so -1 / 100 is 0 and the "next weapon" request
    // passes for any current id of 100 or more.
    if (weaponId / 100 == data->curUseWeaponId / 100) return;

    for (WeaponManage* set : allEquipWeapon)
        if (set) set->RecycleAllWeapon();

    const bool next = weaponId == -1;
    int target = weaponId;
    if (next) {
        target = data->curUseWeaponId;
    } else {
        for (size_t i = 0; i < allSystemWeaponIds.size(); ++i) {
            if (allSystemWeaponIds[i] / 100 != weaponId / 100) continue;
            // A weapon asked for by id replaces everything after slot 0. Carrying 101 and 201, a
            // request for 305 with 301 as that type's system id leaves 101 and 301, and 301
            // becomes the target.
            allEquipWeaponIds.resize(1);
            allEquipWeapon.resize(1);
            allEquipWeaponIds.push_back(allSystemWeaponIds[i]);
            allEquipWeapon.push_back(allSystemWeapon[i]);
            target = allSystemWeaponIds[i];
            break;
        }
    }

    size_t slot = allEquipWeaponIds.size();
    for (size_t i = 0; i < allEquipWeaponIds.size(); ++i) {
        if (allEquipWeaponIds[i] == target) {
            slot = i;
            break;
        }
    }
    // Wraps around: with two carried weapons, slot 1 leads back to slot 0. The step is taken only
    // for -1; a weapon requested by id is used where it was found.
    if (slot < allEquipWeaponIds.size() && next) slot = (slot + 1) % allEquipWeaponIds.size();
    WeaponManage* chosen = slot < allEquipWeapon.size() ? allEquipWeapon[slot] : nullptr;
    if (!chosen) {
        // No set to take up: the weapon in hand stays in hand rather than leaving the hero empty-handed.
        Log::Warning("PlayerController: no carried weapon set for weapon {}; keeping weapon {}", weaponId,
                     curUseWeapon ? curUseWeapon->id : 0);
        if (curUseWeapon) {
            // The carried sets were recycled above, so the weapon in hand has to be set up again
            // before returning.
            data->curUseWeaponId = curUseWeapon->id;
            curUseWeapon->SetPlayerWeapon();
        }
        return;
    }
    data->curUseWeaponId = allEquipWeaponIds[slot];
    curUseWeapon = chosen;
    curUseWeapon->SetPlayerWeapon();
    curUseWeapon->ChangePlayerFace(curFaceDirection);
    if (animatorManager) animatorManager->SetDiffWeaponAnimation(data->curUseWeaponId);
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->UpdateWeaponIcon(data->curUseWeaponId);
}

// Damage is ignored while paused, shielded, dead, in the violent state or during a bomb strike.
// This method only lowers health and shows the hit; it does not start the death itself.
void PlayerController::BeAttack(float damage) {
    GameData* data = GameData::Instance();
    if (!data || data->isPause || data->IsProtectShield() || isDead || data->isViolentState ||
        data->isFlyBombing)
        return;
    AudioManger::Instance().PlaySoundByName(ModelData::Instance().GetZorvanSound(data->selectedModelId) +
                                            "Hurt");
    data->curHp(data->curHp() - damage);
    if (animatorManager) animatorManager->BeAttack();
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->ShowGetInjuredEffect();
}

void PlayerController::StartViolentState() {
    GameData* data = GameData::Instance();
    if (!data || data->isViolentState) return;
    // Must come before the flag is set, because ChangeUseWeapon refuses every change while
    // isViolentState is true.
    ChangeUseWeapon(kViolentWeaponId);
    data->isViolentState = true;
    // A time of 0 keeps the effect running; the pointer is stored so that StopViolentState can
    // recycle it.
    violentParticle = PlayEffect(kViolentEffect, transform()->position(), transform(), 0.0f);
    ShowViolentLook(ActorModelTrans, true);
    // Ends a shrinking tween left from a previous violent state, which would otherwise compete
    // with this one. The target is 1.5 times the normal scale, so quick restarts do not add up.
    Tweens::KillTarget(transform());
    Tweens::Scale(transform(), normalScale_ * kViolentScale, kViolentScaleTime).SetEase(Ease::OutBounce);
    ViolentBurst();
}

// Hits each enemy through its collider tagged "ZombieBeAttack"; the ZombieObs is looked up on that
// collider's parent, and colliders without one are passed over.
void PlayerController::ViolentBurst() {
    // The list's storage is kept for the next burst (taken, so a burst set off inside one gets its own).
    std::vector<Collider*> hits = std::move(burstHits_);
    Physics::OverlapSphere(transform()->position(), kViolentBurstRadius, LayerMask::kAll, hits);
    for (Collider* hit : hits) {
        if (!hit->gameObject()->CompareTag("ZombieBeAttack")) continue;
        Transform* parent = hit->transform()->parent();
        ZombieObs* obs = parent ? parent->gameObject()->GetComponent<ZombieObs>() : nullptr;
        if (!obs) continue;
        zombie = obs;
        obs->BeFlyBombDamage();
    }
    // Emptied before being stored, so no collider pointers outlive the burst while the capacity is
    // kept.
    hits.clear();
    burstHits_ = std::move(hits);
}

void PlayerController::StopViolentState() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // Cleared first, since the ChangeUseWeapon call at the end would return at once with the flag
    // still set.
    data->isViolentState = false;
    Tweens::KillTarget(transform());
    Tweens::Scale(transform(), normalScale_, kViolentScaleTime).SetEase(Ease::OutBounce);
    ShowViolentLook(ActorModelTrans, false);
    if (violentParticle) {
        RecycleEffect(violentParticle);
        violentParticle = nullptr;
    }
    ChangeUseWeapon(ViolentReturnWeaponId());
}

// Reads the saved equipment rather than allEquipWeaponIds, whose second slot was overwritten when
// the violent weapon was taken up. A nonzero tryUseWeaponId comes first, then a sole equipped
// weapon, then the first one not of type 1: 101 and 305 give 305.
int PlayerController::ViolentReturnWeaponId() const {
    GameData* data = GameData::Instance();
    if (data && data->tryUseWeaponId != 0) return data->tryUseWeaponId;
    const std::vector<int> equipped = PlayerData::Instance().GetEquipWeaponState();
    if (equipped.size() == 1) return equipped[0];
    for (int id : equipped)
        if (id / 100 != 1) return id;
    return 0;
}

void PlayerController::PauseGame() {
    if (animatorManager) animatorManager->SetSpeed(0.0f);
}

void PlayerController::ResumeGame() {
    if (animatorManager) animatorManager->SetSpeed(1.0f);
}

void PlayerController::SetPlayerLayer(int layer) {
    if (skinTrans) SetHeroLayerRecursively(skinTrans->gameObject(), layer);
}

void PlayerController::SetWeaponLayer(int layer) {
    for (WeaponManage* set : allSystemWeapon)
        if (set) set->SetWeaponLayer(layer);
}

// Switching off does nothing unless the highlight was really on, so the layers and the guide
// camera are left alone when the tutorial ends without having reached it.
void PlayerController::HighlightForGuide(bool on) {
    if (!on && !guideHighlighted_) return;
    GuideCameraControllor* camera = GuideCameraControllor::Instance;
    const int layer = on && camera ? GuideCameraControllor::kHighlightLayer : 0;
    guideHighlighted_ = layer != 0;
    if (camera) {
        if (layer != 0) camera->Show();
        else camera->Hide();
    }
    SetPlayerLayer(layer);
    SetWeaponLayer(layer);
}

// Called once for each step: it shows the next usable one and returns, and whatever closes that
// step calls it again. Steps 1 to 9 are run, and reaching 10 ends the tutorial.
void PlayerController::ShowNewPlayerGuide() {
    PlayerData& save = PlayerData::Instance();
    if (!save.GetNewPlayerState()) return;
    UIGuideControllor* guide = UIGuideControllor::Instance;
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    // Without the overlay (or on a later level) the tutorial cannot run: the player simply plays.
    if (guideEnded_) return;
    if (!guide || !hud || !hud->InNewPlayerTutorial() || newPlayerGuideIndex >= kLastGuideIndex) {
        EndNewPlayerGuide();
        return;
    }
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    const GuideDescData& table = GuideDescData::Instance();
    // Steps that show nothing (switched off, or missing from the table) are passed over.
    while (newPlayerGuideIndex < kLastGuideIndex) {
        // The index moves on before anything is shown, so a call made from within Show continues
        // with the following step instead of repeating this one.
        const int step = newPlayerGuideIndex++;
        Log::Info("Guide: Step {}", step);
        UIGuideControllor::RecordRunStep(step);
        // From the first pointing step on, the hero stands out of the overlay.
        if (step == kGuideHighlightStep) HighlightForGuide(true);
        if (!table.HasRow(step)) {
            Log::Error("{} row {}: missing; the tutorial goes on without it", table.GetFileName(), step);
            continue;
        }
        if (table.GetBoxType(step) != GuideDescData::kFingerBox) {
            if (DialogBox* box = DialogBox::Instance()) {
                box->Show(table.GetDesc(step));
                return;
            }
            Log::Error("{} row {}: no dialog box in the scene for its text", table.GetFileName(), step);
            continue;
        }
        if (!table.IsUse(step)) continue;
        const UIGuideType type = table.GetUIGuideType(step);
        // The bubble is filled before Show, because Show may already advance the tutorial, and a
        // later bubble call would then overwrite the newer step's text.
        guide->ShowBubbleTip(table.GetDirectionType(step), table.GetDesc(step), table.GetPosition(step));
        guide->Show(type);
        // A step that could not be shown has already moved the tutorial on.
        return;
    }
    EndNewPlayerGuide();
}

// Index and flag are set first, so a ShowNewPlayerGuide call arriving later returns early. The
// rest undoes what the tutorial held back: highlight, back key, enemy movement and HUD controls.
void PlayerController::EndNewPlayerGuide() {
    newPlayerGuideIndex = kLastGuideIndex;
    guideEnded_ = true;
    HighlightForGuide(false);
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(true);
    UIGuideControllor::IsZombieMove(true);
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->ShowTutorialControls();
}

// Closes a walking step by position: from the tutorial start at 61 the hero must reach 55 or less
// for the left step, and 81 or more for the right one.
void PlayerController::CheckGuideWalk() {
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (!guide || !guide->IsShowing()) return;
    const float x = transform()->position().x;
    const UIGuideType type = guide->GetGuideType();
    if ((type == UIGuideType::GamePlayerUILeftGuide && x <= kGuideLeftX) ||
        (type == UIGuideType::GamePlayerUIRightGuide && x >= kGuideRightX)) {
        UIGuideControllor::MarkDone(type);
        guide->Hide(type);
    }
}

void PlayerController::Born() {
    AudioManger& audio = AudioManger::Instance();
    audio.PlayMusic(MusicName::GameBackground);
    audio.PlaySound(SoundName::BeginGame);
    if (GameData* data = GameData::Instance()) data->IsPause(false);
    if (animatorManager) animatorManager->OpenScene();
    ShowNewPlayerGuide();
}

// The guard keeps a second call from restarting the delay. Movement and fire are stopped here
// because FixedUpdate does nothing more once isDead is set.
void PlayerController::Dead() {
    if (isDead) return;
    Stay();
    StopFire();
    if (animatorManager) animatorManager->IsDead(true);
    isDead = true;
    StopRoutine(afterDead_);
    afterDead_ = StartRoutine(AfterDead());
}

Routine PlayerController::AfterDead() {
    float left = kDeathDelay;
    while (left > 0.0f) {
        co_await NextFrame();
        GameData* data = GameData::Instance();
        // Paused frames are waited out without using up the delay.
        if (data && data->isPause) continue;
        left -= Time::deltaTime();
    }
    // Cleared before the controller is told, so a Reborn triggered from that call does not try to
    // stop the routine it is running in.
    afterDead_ = 0;
    if (GameController* controller = GameController::Instance()) controller->Dead();
}

void PlayerController::Reborn() {
    // Cancels a pending AfterDead, so a hero revived within the delay is not reported dead
    // afterwards.
    StopRoutine(afterDead_);
    afterDead_ = 0;
    if (animatorManager) animatorManager->IsDead(false);
    isDead = false;
    LaunchBombStrike();
}

GameObject* PlayerController::PlayEffect(const char* name, const glm::vec3& position, Transform* parent,
                                         float seconds) {
    // Translates this class's convention, where 0 means no time limit, into the -1 passed to the
    // particle controller.
    return SceneParticleController::Play(name, position, seconds > 0.0f ? seconds : -1.0f, parent);
}

void PlayerController::RecycleEffect(GameObject* effect) {
    if (SceneParticleController* effects = SceneParticleController::Instance()) effects->Recycle(effect);
}

void PlayerController::LaunchBombStrike() {
    FlyBombManager::Instance().Launch();
}

// Picks up items through a collider tagged "Item" whose parent holds the ItemBase; contacts made
// while the run is paused are ignored.
void PlayerController::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Item")) return;
    GameData* data = GameData::Instance();
    if (!data || data->isPause) return;
    Transform* parent = other->transform()->parent();
    ItemBase* touched = parent ? parent->gameObject()->GetComponent<ItemBase>() : nullptr;
    if (!touched) return;
    item = touched;
    item->GetItem();
}

}  // namespace hl
