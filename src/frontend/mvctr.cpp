/*
 * Plays out the intro video and leaves for the menus. Update polls the player for failure and for
 * the playback time, while OnVideoEvent hears about the end. The skip button, a failure and the
 * end of the video all meet in Skip, which acts once.
 */
#include "frontend/mvctr.h"

#include "frontend/IntroExit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiTouchable.h"
#include "platform/video/VideoPlayer.h"

namespace hl {

void mvctr::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("mediaPlayer")) mediaPlayer = go->GetComponent<VideoPlayer>();
    btnSkip = fields.GetObject("btnSkip");
}

void mvctr::Start() {
    if (btnSkip) {
        btnSkip->SetActive(false);
        if (auto* touch = btnSkip->GetComponent<UiTouchable>()) touch->onClick.Add(this, &mvctr::Skip);
    }
    // The player lives in this controller's scene and goes with it, so the subscription is never
    // taken back (a scene change may destroy the player first).
    if (mediaPlayer) mediaPlayer->videoEvent.Add(this, &mvctr::OnVideoEvent);
}

void mvctr::Update() {
    if (leaving_ || !mediaPlayer) return;
    // A video that failed leaves at once, so the player is not held on a screen where nothing
    // plays.
    if (mediaPlayer->failed()) {
        Skip();
        return;
    }
    tCurrentTime = static_cast<float>(mediaPlayer->GetCurrentTimeMs() / 1000.0);
    // The time must pass the limit: 15000 ms gives 15.0 and keeps the button hidden, 15200 ms
    // gives 15.2 and shows it. The activeSelf test avoids switching it on again every frame.
    if (tCurrentTime > kSkipAfter && btnSkip && !btnSkip->activeSelf()) btnSkip->SetActive(true);
}

void mvctr::OnVideoEvent(VideoEvent e) {
    switch (e) {
        case VideoEvent::ReadyToPlay:
            Log::Info("ReadyToPlay");
            break;
        case VideoEvent::FirstFrameReady:
            Log::Info("First frame ready");
            break;
        case VideoEvent::FinishedPlaying:
            Log::Info("Finished");
            Skip();
            break;
    }
}

void mvctr::Skip() {
    if (leaving_) return;
    // Set before Pause and ToMenu, so a second request, even one raised from inside those calls,
    // returns at the top.
    leaving_ = true;
    if (mediaPlayer) mediaPlayer->Pause();
    IntroExit::ToMenu();
}

}  // namespace hl
