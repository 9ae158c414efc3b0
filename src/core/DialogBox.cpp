/*
 * Shows one text at a time and hides it on a timer. What follows depends on the kind of text: a
 * tutorial line hands over to the hero's guide, a boss line lets the HUD resume the game.
 */
#include "core/DialogBox.h"

#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/RunClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"

namespace hl {

void DialogBox::Awake() {
    instance_ = this;
    if (GameObject* go = gameObject()->FindDeep("DescText")) DescText = go->GetComponent<UiLabel>();
    if (!DescText) Log::Error("DialogBox: the template has no 'DescText' label");
}

void DialogBox::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void DialogBox::Open(const std::string& text) {
    if (DescText) DescText->text = text;
    gameObject()->SetActive(true);
    // Without this, a text replacing another after 1.5 s would vanish with the first one's timer,
    // 0.5 s later.
    StopRoutine(hide_);
}

void DialogBox::Show(const std::string& text) {
    Open(text);
    hide_ = StartRoutine(HideLater(kShowTime, false));
}

void DialogBox::ShowBoss(const std::string& text) {
    Open(text);
    hide_ = StartRoutine(HideLater(kBossShowTime, true));
}

Routine DialogBox::HideLater(float seconds, bool boss) {
    co_await RunClock::Wait(seconds);
    // Cleared before hiding, because the hero's guide may call Show again and store a new timer id
    // here.
    hide_ = 0;
    if (boss)
        HideBoss();
    else
        Hide();
}

void DialogBox::Hide() {
    gameObject()->SetActive(false);
    if (PlayerController* hero = PlayerController::Instance()) hero->ShowNewPlayerGuide();
}

void DialogBox::HideBoss() {
    gameObject()->SetActive(false);
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->ResumeGame();
}

}  // namespace hl
