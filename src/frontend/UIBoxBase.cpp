/*
 * Silences leftover sounds and then hands the motion to the UIBoxTween on the same object, looked
 * up afresh on each call.
 */
#include "frontend/UIBoxBase.h"

#include "frontend/UIBoxTween.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"

namespace hl {

namespace {
void StopScreenSounds() {
    // Asking first keeps a screen change from creating the audio manager, which Instance() would
    // do.
    if (AudioManger::HasInstance()) AudioManger::Instance().StopAllSoundExceptSomeSounds();
}
}  // namespace

UIBoxTween* UIBoxBase::boxTween() {
    return gameObject()->GetComponent<UIBoxTween>();
}

void UIBoxBase::Show() {
    StopScreenSounds();
    gameObject()->SetActive(true);
    if (UIBoxTween* tween = boxTween()) tween->ShowUIBoxTween();
}

void UIBoxBase::Hide() {
    StopScreenSounds();
    if (UIBoxTween* tween = boxTween()) tween->HideUIBoxTween();
}

}  // namespace hl
