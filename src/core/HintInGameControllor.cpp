/*
 * Runs a timed hint: SetHint stores the type and the closing callback, Show resets the fireworks
 * and starts the WinHint routine, and that routine ends in Hide, which hands control to the
 * callback. SetHint has to come before Show, since the content is chosen from hintType at that
 * point.
 */
#include "core/HintInGameControllor.h"

#include "frontend/GameUIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/QualitySetting.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

void HintInGameControllor::Init() {
    Instance = this;
    winContent_ = gameObject()->FindDeep("WinContent");
    if (!winContent_) Log::Error("HintInGame: the template has no 'WinContent'");
    if (GameObject* fw = gameObject()->FindDeep("Fireworks")) fw->GetComponentsInChildren(fireworks_, true);
}

void HintInGameControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HintInGameControllor::SetHint(HintType type, std::function<void()> onClosed) {
    hintType = type;
    onClosed_ = std::move(onClosed);
}

void HintInGameControllor::Show() {
    UIBoxBase::Show();
    fireworksStarted_ = false;
    for (ParticleSystem* ps : fireworks_)
        ps->Stop();
    if (winContent_) winContent_->SetActive(hintType == HintType::Win);
    // A repeated Show drops the earlier routine; otherwise its remaining wait would close the new
    // hint too soon.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(WinHint());
}

Routine HintInGameControllor::WinHint() {
    if (AudioManger::HasInstance()) {
        AudioManger::Instance().PlaySound(SoundName::WinCheer);
        AudioManger::Instance().PlaySound(SoundName::CompleteLevel);
    }
    co_await Wait(kFireworksDelay);
    // Fireworks are a treat for devices that can afford them.
    if (QualitySetting::Level() != DeviceQualityLevel::Low) {
        fireworksStarted_ = true;
        for (ParticleSystem* ps : fireworks_)
            ps->Play();
    }
    // The two waits add up to kShowTime: 0.8 s, then 2.2 s, with or without fireworks.
    co_await Wait(kShowTime - kFireworksDelay);
    Hide();
}

void HintInGameControllor::Hide() {
    UIBoxBase::Hide();
    if (GameUIManager::Instance) GameUIManager::Instance->HideModule(UISceneModuleType::HintInGame);
    // Taken before it runs: the callback may prepare the next hint.
    std::function<void()> closed = std::move(onClosed_);
    // A moved-from std::function may still hold something, so it is cleared by hand; a second Hide
    // then calls nothing.
    onClosed_ = nullptr;
    if (closed) closed();
}

}  // namespace hl
