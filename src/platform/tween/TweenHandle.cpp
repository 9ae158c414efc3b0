/*
 * Turns a stored handle into calls on the live item, looking it up again each time so that no
 * pointer outlives it.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenBase.h"
#include "platform/tween/TweenManager.h"

namespace hl {

// The current engine may not be the one that issued the handle; Resolve compares the manager's
// serial to tell them apart.
TweenBase* TweenHandle::Get() const {
    if (manager_ == 0) return nullptr;
    Engine* engine = Engine::Current();
    return engine ? engine->tweens().Resolve(*this) : nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenBase* t = Get();
    return t && t->IsPlaying();
}

void TweenHandle::Pause() const {
    if (TweenBase* t = Get()) t->Pause();
}

void TweenHandle::Play() const {
    if (TweenBase* t = Get()) t->Play();
}

void TweenHandle::Kill(bool complete) const {
    if (TweenBase* t = Get()) t->Kill(complete);
}

void TweenHandle::Complete() const {
    if (TweenBase* t = Get()) t->Complete();
}

}  // namespace hl
