#include "frontend/StoryManager.h"

#include "frontend/IntroExit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiTouchable.h"
#include "platform/video/VideoPlayer.h"

namespace hl {

void StoryManager::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("videoPlayer")) videoPlayer = go->GetComponent<VideoPlayer>();
    btnSkip = fields.GetObject("btnSkip");
    if (fields.Has("videoPlayer") && !videoPlayer) fields.Error("videoPlayer", "names no object with a VideoPlayer");
}

void StoryManager::Awake() {
    Instance = this;
}

void StoryManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool StoryManager::skipOffered() const {
    return btnSkip && btnSkip->activeSelf();
}

void StoryManager::Start() {
    if (btnSkip) {
        btnSkip->SetActive(false);
        if (auto* touch = btnSkip->GetComponent<UiTouchable>()) touch->onClick.Add(this, &StoryManager::Skip);
    }
    // A returning player may leave at once; the first start shows the story for a while first.
    if (introSeen) {
        if (btnSkip) btnSkip->SetActive(true);
    } else {
        StartRoutine(ShowSkipLater());
    }
    if (!videoPlayer) {
        Log::Error("intro: no video player; going on to the menus");
        Skip();
        return;
    }
    videoPlayer->Prepare();
}

Routine StoryManager::ShowSkipLater() {
    co_await Wait(kSkipDelay);
    if (btnSkip) btnSkip->SetActive(true);
}

Routine StoryManager::SkipLater() {
    co_await Wait(kStoryLimit);
    Skip();
}

void StoryManager::Update() {
    if (leaving_) return;
    if ((skipOffered() || introSeen) && Input::BackKeyDown()) {
        Skip();
        return;
    }
    if (!videoPlayer) return;
    if (videoPlayer->failed()) {
        Skip();
        return;
    }
    if (c) {
        if (videoPlayer->isPrepared()) {
            c = false;
            videoPlayer->Play();
            StartRoutine(SkipLater());
        }
        return;
    }
    // The story is over: nothing more to wait for (playing it again would start it over).
    if (videoPlayer->finished()) {
        Skip();
        return;
    }
    if (!videoPlayer->isPlaying()) videoPlayer->Play();
}

void StoryManager::Skip() {
    if (leaving_) return;
    leaving_ = true;
    // A story that could not be shown has not been seen.
    if (videoPlayer && !videoPlayer->failed()) {
        if (markIntroSeen) markIntroSeen();
        introSeen = true;
    }
    IntroExit::ToMenu();
}

}  // namespace hl
