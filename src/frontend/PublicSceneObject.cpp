/*
 * Keeps one persistent object that passes the back key on to subscribers and saves progress when
 * the application pauses or the object is disabled. The first call of Instance creates it.
 */
#include "frontend/PublicSceneObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/QualitySetting.h"
#include "platform/host/ADInterface.h"
#include "progress/PlayerData.h"

#include <SDL_video.h>

namespace hl {

PublicSceneObject& PublicSceneObject::Instance() {
    if (!instance_) {
        GameObject* go = GameObject::Create("PublicSceneObject(Singleton)");
        GameObject::DontDestroyOnLoad(go);
        instance_ = go->AddComponent<PublicSceneObject>();
    }
    return *instance_;
}

void PublicSceneObject::Init() {
    GameObject::DontDestroyOnLoad(gameObject());
    SDL_DisableScreenSaver();
    QualitySetting::Level();
}

void PublicSceneObject::Update() {
    // While reception is off, as during loading, a press is dropped and not kept for later.
    if (Input::BackKeyDown() && isReceiveAndroidBackKeyEvent_) AndroidBackKeyEvent.Invoke();
}

void PublicSceneObject::OnApplicationPause(bool paused) {
    if (paused) {
        PlayerData::Instance().SaveData();
    } else {
        ADInterface::SendPointType(ADPointType::AppResume);
    }
}

void PublicSceneObject::OnDisable() {
    // Checks for existing player data so that shutting down does not create it just to save it.
    if (PlayerData::HasInstance()) PlayerData::Instance().SaveData();
}

void PublicSceneObject::OnDestroy() {
    // Clearing the pointer lets a later Instance() build a new object instead of returning a dead
    // one.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hl
