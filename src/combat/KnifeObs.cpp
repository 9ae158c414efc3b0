/*
 * Runs a blade's endless tween and routes its contacts: the hero is hurt through GetItem, enemies
 * through OnTriggerEnter. Load keeps the template's values and OnSpawned restores them, so they
 * must be overridden after the spawn but before SetData, which builds the tween from them. SetData
 * also subscribes to pause changes, and despawning undoes both.
 */
#include "combat/KnifeObs.h"

#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "data/ObstacleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace hl {

void KnifeObs::Load(const Fields& fields) {
    fields.Get("moveDelayTime", moveDelayTime);
    fields.Get("moveUseTime", moveUseTime);
    templateId_ = id;
    templateDelayTime_ = moveDelayTime;
    templateUseTime_ = moveUseTime;
}

void KnifeObs::OnSpawned(Pool* pool) {
    (void)pool;
    id = templateId_;
    moveDelayTime = templateDelayTime_;
    moveUseTime = templateUseTime_;
}

void KnifeObs::SetData(int rowId) {
    StopListening();
    if (GameData* data = GameData::Instance()) {
        data->IsPauseChangeEvent.Remove(this, &KnifeObs::PauseEvent);
        data->IsPauseChangeEvent.Add(this, &KnifeObs::PauseEvent);
        listening_ = data;
    }
    damage = ObstacleData::Instance().GetDamage(rowId);

    // A tween left from an earlier SetData would move the same transform alongside the new one.
    quence.Kill();
    Sequence& sequence = Tweens::NewSequence();
    // Yoyo plays the whole sequence backwards, waits included, so the hold at the top and the wait
    // at the bottom both double between passes. With a delay of 1 and a rise of 0.5, the blade is
    // up from 1.5 to 3.5, down at 4 and rises again at 6.
    sequence.AppendInterval(moveDelayTime)
        .Append(Tweens::LocalMoveY(transform(), kRiseHeight, moveUseTime).SetRelative().SetEase(kRiseEase))
        .AppendInterval(kTopHoldTime)
        .SetLoops(-1, LoopType::Yoyo)
        .BindTo(gameObject());
    quence = sequence.Handle();
    // A knife laid out while the game stands still (the opening) waits for the game to go on.
    if (GameData* data = GameData::Instance(); data && data->isPause) quence.Pause();
}

void KnifeObs::GetItem() {
    HurtAndPushHero(damage);
}

void KnifeObs::PauseEvent(bool ispause) {
    if (ispause)
        quence.Pause();
    else
        quence.Play();
}

void KnifeObs::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("ZombieBeAttack")) return;
    if (auto* zombie = other->gameObject()->GetComponentInParent<ZombieObs>()) zombie->BeObstacleHurt();
}

void KnifeObs::OnDespawned(Pool* pool) {
    (void)pool;
    StopListening();
    quence.Kill();
}

void KnifeObs::OnDestroy() {
    // GameData would otherwise go on calling a destroyed knife at the next pause change.
    StopListening();
}

void KnifeObs::StopListening() {
    // Only the run it subscribed to: a later run's GameData never heard of this knife.
    if (listening_ && listening_ == GameData::Instance())
        listening_->IsPauseChangeEvent.Remove(this, &KnifeObs::PauseEvent);
    listening_ = nullptr;
}

}  // namespace hl
