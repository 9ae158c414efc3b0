/*
 * Covers a scene change with a persistent page. LoadScene saves the progress, clears the two ready
 * flags and starts ProgressRoutine, which asks the engine for the scene and then fills the bar by
 * frames, not by real loading progress. At 100 it calls LoadSceneComplete, whose WaitForScene
 * polls until both flags are set, gives the back key back, tells the new scene's UI manager that
 * it has arrived and hides the page. GlobalConst::SceneName must be set before LoadScene, because
 * it selects the scene to load, the manager to call and the text sent to analytics.
 */
#include "frontend/LoadingPage.h"

#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/host/PlatformSetting.h"
#include "platform/render/ProgressBarNoMask.h"
#include "platform/render/TextMesh.h"
#include "progress/PlayerData.h"

#include <cmath>

namespace hl {

namespace {
constexpr float kRunnerTrack = 430.0f;  // canvas units the runner crosses from 0 % to 100 %
constexpr float kRunnerY = -90.0f;
constexpr float kSettleTime = 0.2f;
constexpr float kPollTime = 0.2f;

// Climbs to the topmost ancestor, so that the whole tree the page sits in is made persistent and
// not just the page.
GameObject* RootOf(GameObject* go) {
    Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}
}  // namespace

void LoadingPage::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("ProgressBar")) ProgressBar = go->GetComponent<ProgressBarNoMask>();
    if (GameObject* go = fields.GetObject("ProgressText")) ProgressText = go->GetComponent<TextMesh>();
    if (GameObject* go = fields.GetObject("ActorAnimSprite")) ActorAnimSprite = go->transform();
}

void LoadingPage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string LoadingPage::LoadingState(const std::string& phase, int level, SceneType scene) {
    return phase + std::to_string(level) + " To:" + SceneTypeName(scene);
}

void LoadingPage::SendLoading(const std::string& phase) {
    const int level = PlayerData::Instance().GetSelectedLevel();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Loading,
                                {"state", LoadingState(phase, level, GlobalConst::SceneName)});
}

void LoadingPage::InitScene() {
    Instance = this;
    GameObject::DontDestroyOnLoad(RootOf(gameObject()));
    PublicSceneObject& pso = PublicSceneObject::Instance();
    pso.Init();
    pso.SetReceiveAndroidBackKeyEvent(false);
    SendLoading("start  level");
    if (progressRoutine_) StopRoutine(progressRoutine_);
    // With false no scene is loaded: the bar simply runs, and the wait after it still needs both
    // ready flags.
    progressRoutine_ = StartRoutine(ProgressRoutine(false));
}

LoadingPage* LoadingPage::Ensure() {
    if (Instance) return Instance;
    // The first start's other persistent object, the host settings, is missing too.
    bool hasSettings = false;
    // Only the root objects themselves are asked for the component, not their children.
    for (GameObject* root : Engine::Get().roots())
        if (root->GetComponent<PlatformSetting>()) hasSettings = true;
    if (!hasSettings) {
        if (GameObject* settings = Templates::Instantiate("PlatformSetting")) settings->SetActive(true);
        else Log::Error("loading page: the template 'PlatformSetting' is missing");
    }
    GameObject* page = Templates::Instantiate("LoadingPage");
    if (!page) {
        Log::Error("loading page: the template 'LoadingPage' is missing");
        return nullptr;
    }
    auto* loading = page->GetComponentInChildren<LoadingPage>(true);
    if (!loading) {
        Log::Error("loading page: the template 'LoadingPage' has no LoadingPage");
        GameObject::Destroy(page);
        return nullptr;
    }
    // Set here directly, so that the next call of Ensure returns this page instead of making a
    // second one.
    Instance = loading;
    GameObject::DontDestroyOnLoad(RootOf(loading->gameObject()));
    PublicSceneObject::Instance().Init();
    loading->gameObject()->SetActive(false);
    Log::Info("loading page made for a run started from the command line");
    return loading;
}

void LoadingPage::LoadScene() {
    PlayerData& data = PlayerData::Instance();
    data.ClearChangeEvents();
    data.SaveData();
    // Both flags must be down before the routine starts, or WaitForScene could find the values of
    // the scene being left and hand over too early.
    GlobalConst::IsReady = false;
    GlobalConst::IsUIReady = false;
    gameObject()->SetActive(true);
    // A routine left over from an earlier load must not go on: an old WaitForScene could hand over
    // and hide the page in the middle of this load. A stopped wait never reaches the line that
    // clears waiting_, so that is done by hand.
    if (progressRoutine_) StopRoutine(progressRoutine_);
    if (waitRoutine_) StopRoutine(waitRoutine_);
    waiting_ = false;
    progressRoutine_ = StartRoutine(ProgressRoutine(true));
    PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    SendLoading("start level");
}

void LoadingPage::SetProgress() {
    // From 0 this takes 10 steps to 50 and 50 more to 100. At one step a frame the bar needs 60
    // frames, so its duration follows the frame rate.
    curProgress += curProgress < 50.0f ? 5.0f : 1.0f;
    if (ProgressText) ProgressText->text = std::to_string(static_cast<int>(std::lround(curProgress))) + "%";
    if (ProgressBar) ProgressBar->SetProgress(curProgress / 100.0f);
    // The track is centred on x 0: the runner stands at -215 for 0 %, at 0 for 50 % and at 215 for
    // 100 %.
    if (ActorAnimSprite)
        ActorAnimSprite->SetLocalPosition(glm::vec3((curProgress / 100.0f - 0.5f) * kRunnerTrack, kRunnerY, 0.0f));
}

Routine LoadingPage::ProgressRoutine(bool loadScene) {
    if (AudioManger::HasInstance()) AudioManger::Instance().StopAllSound();
    curProgress = 0.0f;
    if (loadScene) {
        const std::string name = SceneEngineName(GlobalConst::SceneName);
        // A failed load is only logged; the bar still fills, and the page then stays up until both
        // ready flags are set.
        if (!Engine::Get().LoadScene(name)) Log::Error("loading page: no scene '{}' to load", name);
    }
    while (curProgress < 100.0f) {
        SetProgress();
        co_await NextFrame();
    }
    co_await Wait(kSettleTime);
    LoadSceneComplete();
}

void LoadingPage::LoadSceneComplete() {
    SendLoading("end level");
    if (waitRoutine_) StopRoutine(waitRoutine_);
    waitRoutine_ = StartRoutine(WaitForScene());
}

Routine LoadingPage::WaitForScene() {
    // Looks at the flags every kPollTime seconds without a time limit. Flags that are already up
    // let it pass without waiting at all.
    waiting_ = true;
    while (!(GlobalConst::IsReady && GlobalConst::IsUIReady)) co_await Wait(kPollTime);
    waiting_ = false;
    PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(true);
    if (GlobalConst::SceneName == SceneType::UIScene) LoadUISceneComplete();
    else LoadGameSceneComplete();
    // Hidden last, after the manager has been told; this happens even when the manager was missing
    // and that was only logged.
    gameObject()->SetActive(false);
}

void LoadingPage::LoadUISceneComplete() {
    UIManager* ui = UIManager::Instance;
    if (!ui) {
        Log::Error("loading page: the menu scene has no UIManager");
        return;
    }
    ui->ArriveInScene();
}

void LoadingPage::LoadGameSceneComplete() {
    GameUIManager* ui = GameUIManager::Instance;
    if (!ui) {
        Log::Error("loading page: the game scene has no GameUIManager");
        return;
    }
    ui->ArriveInScene();
}

}  // namespace hl
