/*
 * Runs two looping tweens, one for the visible nails and one for their contact area, and ties both
 * to the game's pause. SetData has to come after Load or OnSpawned, because it builds the tweens
 * from the timing they leave in the fields. PauseEvent then halts or resumes the pair together.
 * Despawning ends the tweens and the subscription, and SetData starts them anew.
 */
#include "combat/NailObs.h"

#include "core/GameData.h"
#include "data/ObstacleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

void NailObs::Load(const Fields& fields) {
    fields.Get("moveDelayTime", moveDelayTime);
    fields.Get("moveUseTime", moveUseTime);
    if (GameObject* go = fields.GetObject("moveTrans")) moveTrans = go->transform();
    if (GameObject* go = fields.GetObject("moveCollider")) moveCollider = go->transform();
    // Kept apart from the working fields, which a placement may overwrite and SetData changes when
    // they are 0.
    templateId_ = id;
    templateDelayTime_ = moveDelayTime;
    templateUseTime_ = moveUseTime;
}

void NailObs::OnSpawned(Pool* pool) {
    (void)pool;
    id = templateId_;
    moveDelayTime = templateDelayTime_;
    moveUseTime = templateUseTime_;
}

void NailObs::SetData(int rowId) {
    StopListening();
    if (GameData* data = GameData::Instance()) {
        data->IsPauseChangeEvent.Remove(this, &NailObs::PauseEvent);
        data->IsPauseChangeEvent.Add(this, &NailObs::PauseEvent);
        listening_ = data;
    }
    damage = ObstacleData::Instance().GetDamage(rowId);
    if (moveDelayTime == 0.0f) moveDelayTime = 1.0f;
    if (moveUseTime == 0.0f) moveUseTime = 1.0f;
    if (!moveTrans || !moveCollider) {
        Log::Error("NailObs on '{}': field {} names no object of the template; that part stays still",
                   gameObject()->name, moveTrans ? "moveCollider" : "moveTrans");
    }

    quence.Kill();
    colliderQuence.Kill();
    // Taken on the first SetData only, before any tween has moved the parts. Later the parts may
    // stand half-way up, and since the rise is relative, starting from there would lift them too
    // high.
    if (!restKnown_) {
        if (moveTrans) transRest_ = moveTrans->localPosition();
        if (moveCollider) colliderRest_ = moveCollider->localPosition();
        restKnown_ = true;
    }
    if (moveTrans) moveTrans->SetLocalPosition(transRest_);
    if (moveCollider) moveCollider->SetLocalPosition(colliderRest_);
    // A bed laid out while the game stands still (the opening) waits for the game to go on.
    GameData* data = GameData::Instance();
    const bool paused = data && data->isPause;
    quence = Rise(moveTrans, kNailRise, paused);
    colliderQuence = Rise(moveCollider, kColliderRise, paused);
}

TweenHandle NailObs::Rise(Transform* part, float height, bool paused) {
    if (!part) return {};
    Sequence& sequence = Tweens::NewSequence();
    // The backward pass replays the last wait first, so the waits double up at both ends. With
    // both times at 1 s, the first rise starts at 1 s and ends at 2 s, the nails stay up until 4 s
    // and are down at 5 s, and the next rise starts at 7 s.
    sequence.AppendInterval(moveDelayTime)
        .Append(Tweens::LocalMoveY(part, height, moveUseTime).SetRelative().SetEase(kRiseEase))
        .AppendInterval(moveDelayTime)
        .SetLoops(-1, LoopType::Yoyo)
        .BindTo(gameObject());
    // PauseEvent(false) sets it going later.
    if (paused) sequence.Pause();
    return sequence.Handle();
}

void NailObs::GetItem() {
    HurtAndPushHero(damage);
}

void NailObs::PauseEvent(bool ispause) {
    for (const TweenHandle& sequence : {quence, colliderQuence}) {
        if (ispause)
            sequence.Pause();
        else
            sequence.Play();
    }
}

void NailObs::OnDespawned(Pool* pool) {
    (void)pool;
    StopListening();
    quence.Kill();
    colliderQuence.Kill();
}

void NailObs::OnDestroy() {
    StopListening();
}

void NailObs::StopListening() {
    // Only the run it subscribed to: a later run's GameData never heard of this bed.
    if (listening_ && listening_ == GameData::Instance())
        listening_->IsPauseChangeEvent.Remove(this, &NailObs::PauseEvent);
    listening_ = nullptr;
}

}  // namespace hl
