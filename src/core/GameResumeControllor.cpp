/*
 * Counts down on a label, then resumes the run and takes its own box off the screen. Show resets
 * the count and starts one coroutine that does the rest, and the kept routine id lets another Show
 * replace a count still going.
 */
#include "core/GameResumeControllor.h"

#include "core/GameController.h"
#include "frontend/GameUIManager.h"
#include "frontend/PublicSceneObject.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"

namespace hl {

void GameResumeControllor::Init() {
    Instance = this;
    if (GameObject* go = gameObject()->FindDeep("CountDownText")) countDownText = go->GetComponent<UiLabel>();
    if (!countDownText) Log::Error("GameResume: the template has no 'CountDownText' label");
}

void GameResumeControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameResumeControllor::Show() {
    UIBoxBase::Show();
    PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    iCount = 3;
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(CountDown());
}

Routine GameResumeControllor::CountDown() {
    while (iCount > 0) {
        if (countDownText) {
            countDownText->text = std::to_string(iCount);
            Transform* t = countDownText->transform();
            // Every number shares one tween id: the last one's tween must end before the scale
            // jumps to 2 and settles at 1.2.
            Tweens::Kill("ResumeCountDown");
            t->SetLocalScale(glm::vec3(2.0f));
            Tweens::Scale(t, glm::vec3(1.2f), 0.5f).SetEase(Ease::OutBack).SetId("ResumeCountDown").SetUnscaled();
        }
        if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CountDown);
        co_await WaitRealtime(1.0f);
        // The numbers 3, 2 and 1 each stay for one real second, so the run resumes about three
        // seconds after Show.
        --iCount;
    }
    if (GameController* gc = GameController::Instance()) gc->ResumeGame();
    PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(true);
    UIBoxBase::Hide();
    if (GameUIManager* ui = GameUIManager::Instance) ui->HideModule(UISceneModuleType::GameResume);
}

}  // namespace hl
