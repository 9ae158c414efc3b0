#pragma once
// The runtime that owns every scene object and runs the frame:
//   input -> fixed steps (at most 5: FixedUpdate, physics, triggers) -> Update -> routines and delayed
//   calls -> tweens -> LateUpdate -> pending destroys -> scene load.
// Rendering is the caller's (the app draws after Frame returns). One Engine exists at a time; tests
// make their own.
#include "platform/engine/Event.h"
#include "platform/engine/PhaseList.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hl {

class GameObject;
class Component;
class PhysicsWorld;
class TweenManager;
class Input;

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 5;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    // Runs one frame of `dt` real seconds (scaled by the time scale for game time).
    void Frame(float dt);
    // Convenience for tests and headless runs: n frames of dt each.
    void RunFrames(int n, float dt = 1.0f / 60.0f);

    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return *input_; }

    // Scenes are registered by name and built by a function; loading happens at the end of the frame.
    void RegisterScene(const std::string& name, std::function<void()> build);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    bool LoadScene(const std::string& name);     // deferred to the end of the frame
    bool LoadSceneNow(const std::string& name);  // tests and start-up
    const std::string& activeSceneName() const { return activeScene_; }
    Event<const std::string&> sceneLoaded;
    // Raised with the scene's name just before a loaded scene is torn down for another.
    Event<const std::string&> sceneUnloading;

    // Focus loss or the app going to the background reach every component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }

    const std::vector<GameObject*>& roots() const { return roots_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    int componentCount() const;
    // Raised just before an object is deleted (tweens and physics forget it).
    Event<GameObject*> objectDestroyed;

    // Calls `fn` for every object, depth-first in child order (renderers walk the scene this way).
    void ForEachObject(const std::function<void(GameObject*)>& fn) const;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject* NewObject(std::string name);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void Register(Component* c);
    void RequestStart(Component* c);
    // Puts a component on, or takes it off, the phase lists of the callbacks it overrides; call after
    // any change to its started, enabled-called or destroyed state.
    void SyncLive(Component* c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    static bool IsCalled(const Component* c);
    void FlushStarts();
    void FlushDestroys();
    void CompactComponents();
    void UnloadScene();

    EngineConfig config_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    size_t holes_ = 0;
    uint64_t nextSerial_ = 0;
    PhaseList fixedUpdates_;
    PhaseList updates_;
    PhaseList lateUpdates_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startScratch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> destroyScratch_;
    std::vector<Component*> componentDestroyScratch_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    double fixedAccumulator_ = 0.0;
    bool appPaused_ = false;
};

}  // namespace hl
