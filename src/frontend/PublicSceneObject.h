#pragma once
// The scene object that outlives every scene: it turns the back key (Escape on the desktop) into an
// event for the front screen, and saves the player's progress when the game goes to the background or
// the object goes away.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace hl {

class PublicSceneObject : public Component {
  public:
    // The one instance; built on first use on a persistent object "PublicSceneObject(Singleton)".
    static PublicSceneObject& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    Event<> AndroidBackKeyEvent;

    bool IsReceiveAndroidBackKeyEvent() const { return isReceiveAndroidBackKeyEvent_; }
    void SetReceiveAndroidBackKeyEvent(bool receive) { isReceiveAndroidBackKeyEvent_ = receive; }

    // Keeps the object across scenes, keeps the screen awake and decides the device quality.
    void Init();
    void ClearAndroidBackKeyEvent() { AndroidBackKeyEvent.Clear(); }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static inline PublicSceneObject* instance_ = nullptr;
    bool isReceiveAndroidBackKeyEvent_ = true;
};

}  // namespace hl
