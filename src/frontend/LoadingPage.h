#pragma once
// The page shown while a scene changes: a bar that fills in a fixed rhythm (5 % a frame to half, then
// 1 %) with a little runner over it, and that hands the new scene over only once the scene says both
// its game logic and its first screens are ready. It survives scene changes.
#include "frontend/SceneType.h"
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class ProgressBarNoMask;
class TextMesh;

class LoadingPage : public Component {
  public:
    static inline LoadingPage* Instance = nullptr;

    ProgressBarNoMask* ProgressBar = nullptr;
    TextMesh* ProgressText = nullptr;
    Transform* ActorAnimSprite = nullptr;
    float curProgress = 0.0f;  // 0..100

    // First start: the page becomes persistent, the back key is held off, the bar runs.
    void InitScene();
    // The loading page, made now when there is none: a run started straight from the command line
    // never passed through one (nor made the host settings, which are made with it). A page made here
    // is persistent and hidden until LoadScene. nullptr, logged, when the template is missing.
    static LoadingPage* Ensure();
    // A scene change to GlobalConst::SceneName: drops the save data's subscribers, saves, clears the
    // ready flags, shows the page and starts loading.
    void LoadScene();
    void SetProgress();
    void LoadSceneComplete();
    void LoadUISceneComplete();
    void LoadGameSceneComplete();

    // The analytics text of a loading step: "start level3 To:GameScene".
    static std::string LoadingState(const std::string& phase, int level, SceneType scene);
    bool waitingForScene() const { return waiting_; }

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    Routine ProgressRoutine(bool loadScene);
    Routine WaitForScene();
    void SendLoading(const std::string& phase);

    RoutineId progressRoutine_ = 0;
    RoutineId waitRoutine_ = 0;
    bool waiting_ = false;
};

}  // namespace hl
