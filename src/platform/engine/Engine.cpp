/*
 * Owns the game objects and subsystems and advances them one Frame at a time. A frame runs pending
 * starts, fixed steps with physics, updates, routines, tweens and late updates, then carries out
 * queued destroys and a requested scene change. Components sit in one master list, with a null
 * left where one was destroyed, and SyncLive keeps the per-phase lists in line with their flags.
 * Destroy and scene requests made during callbacks are only queued, so the objects stay valid
 * until the end of the frame.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cassert>

namespace hl {
namespace {
Engine* g_current = nullptr;
}

Time::State Time::s_;

Engine::Engine(EngineConfig config) : config_(config) {
    assert(g_current == nullptr && "one engine at a time");
    g_current = this;
    // The clock is static, so it is reset here; otherwise a second engine in the same process
    // would continue the first one's time.
    Time::s_ = Time::State{};
    Time::s_.fixedDeltaTime = config_.fixedDeltaTime;
    input_ = std::make_unique<Input>();
    physics_ = std::make_unique<PhysicsWorld>();
    tweens_ = std::make_unique<TweenManager>();
}

Engine::~Engine() {
    // Destroy everything while the subsystems still exist, roots last-created first.
    std::vector<GameObject*> roots = roots_;
    // Walks a copy, because DestroyNow removes entries from roots_.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        DestroyNow(*it);
    routines_.Clear();
    tweens_.reset();
    physics_.reset();
    // Cleared last: OnDestroy callbacks and component methods reach the engine through Get().
    g_current = nullptr;
}

Engine& Engine::Get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::Current() {
    return g_current;
}

GameObject* Engine::NewObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    // The map owns the object. Keyed by raw pointer, it also lets DestroyNow check whether an
    // object still exists without touching it.
    objects_.emplace(raw, std::move(go));
    roots_.push_back(raw);
    return raw;
}

void Engine::AddRoot(GameObject* go) {
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void Engine::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

void Engine::Register(Component* c) {
    // The slot lets a destroyed component be cleared from the list without a search.
    c->slot_ = components_.size();
    c->serial_ = nextSerial_++;
    components_.push_back(c);
}

// Callers change the flags first and then call this, which adds or removes the component only when
// the outcome differs. Calling it again is harmless. Before Start has been reached the component
// stays off the lists, even if enabled.
void Engine::SyncLive(Component* c) {
    const bool live = c->started_ && c->enabledCalled_ && !c->destroyed_;
    if (live == c->live_) return;
    c->live_ = live;
    const uint8_t phases = c->phases_;
    if (live) {
        if (phases & Component::kFixedUpdatePhase) fixedUpdates_.Add(c, c->serial_);
        if (phases & Component::kUpdatePhase) updates_.Add(c, c->serial_);
        if (phases & Component::kLateUpdatePhase) lateUpdates_.Add(c, c->serial_);
    } else {
        if (phases & Component::kFixedUpdatePhase) fixedUpdates_.Remove(c, c->serial_);
        if (phases & Component::kUpdatePhase) updates_.Remove(c, c->serial_);
        if (phases & Component::kLateUpdatePhase) lateUpdates_.Remove(c, c->serial_);
    }
}

void Engine::RequestStart(Component* c) {
    if (!c->started_) pendingStart_.push_back(c);
}

int Engine::componentCount() const {
    return static_cast<int>(components_.size() - holes_);
}

void Engine::FlushStarts() {
    if (pendingStart_.empty()) return;
    // Start may add components; they wait for the next flush.
    startScratch_.swap(pendingStart_);
    for (Component* c : startScratch_) {
        // A component disabled and enabled again before its Start can be queued twice; the second
        // entry is skipped here.
        if (c->destroyed_ || c->started_) continue;
        if (c->isActiveAndEnabled()) {
            // Marked and listed before Start runs, so the component can already take part in this
            // frame's updates.
            c->started_ = true;
            SyncLive(c);
            c->Start();
        }
        // Not active now: OnEnable will ask again.
    }
    startScratch_.clear();
}

// Everything on a phase list is started, enabled-called and alive; what is left to check per call is
// what a callback earlier in the same walk may have changed without telling the list yet.
bool Engine::IsCalled(const Component* c) {
    return c->enabled_ && c->awoken_ && c->gameObject_->activeInHierarchy_;
}

void Engine::Frame(float dt) {
    // Time does not run backwards: a negative step counts as zero.
    if (dt < 0.0f) dt = 0.0f;
    Time::State& t = Time::s_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.realtime += dt;

    // Runs before the steps and updates, so components enabled since the last flush get Start
    // first.
    FlushStarts();

    // Fixed steps catch up with game time; at most a few per frame, the rest is dropped.
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    const double fixedDt = t.fixedDeltaTime;
    // The tiny margin lets a sum just short of a step through rounding count as a full one. With a
    // step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < config_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        t.inFixed = true;
        t.fixedTime += fixedDt;
        fixedUpdates_.Run(nextSerial_, IsCalled, [](Component* c) { c->FixedUpdate(); });
        physics_->Step(t.fixedDeltaTime);
        t.inFixed = false;
        // Components enabled during this step get their Start before the next one.
        FlushStarts();
    }
    // Time is dropped only if more than a whole step is left at the limit. With a limit of 3 and a
    // step of 0.02, a frame of 0.1 leaves 0.04, which is discarded, while 0.075 leaves 0.015,
    // which is kept.
    if (steps == config_.maxFixedStepsPerFrame && fixedAccumulator_ > fixedDt) fixedAccumulator_ = 0.0;
    // Game time moves after the fixed steps, so FixedUpdate still sees the previous frame's time
    // and has fixedTime as its own clock.
    t.time += t.deltaTime;

    updates_.Run(nextSerial_, IsCalled, [](Component* c) { c->Update(); });
    // Routines and tweens run between the two update phases, so LateUpdate sees what they moved
    // this frame.
    routines_.Update(t.time, t.realtime, t.frameCount);
    tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
    lateUpdates_.Run(nextSerial_, IsCalled, [](Component* c) { c->LateUpdate(); });
    FlushDestroys();
    if (!pendingScene_.empty()) {
        std::string name;
        // The request is taken out before loading, so a LoadScene call made while the scene is
        // built survives and is served next frame.
        name.swap(pendingScene_);
        LoadSceneNow(name);
    }
    input_->BeginFrame();
}

void Engine::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        Frame(dt);
}

void Engine::QueueDestroy(GameObject* go) {
    // The flag keeps an object from being queued twice.
    if (go->destroying_) return;
    go->destroying_ = true;
    destroyQueue_.push_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (c->destroyed_) return;
    componentDestroyQueue_.push_back(c);
}

void Engine::FlushDestroys() {
    // Destroys may queue more destroys (OnDestroy of a parent destroying a partner): loop until calm.
    // The scratch lists trade buffers with the queues, so a calm frame allocates nothing.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        componentDestroyScratch_.swap(componentDestroyQueue_);
        for (Component* c : componentDestroyScratch_)
            DestroyComponentNow(c);
        componentDestroyScratch_.clear();
        destroyScratch_.swap(destroyQueue_);
        for (GameObject* go : destroyScratch_) {
            // An earlier destroy in this pass may have taken this object with it, as a child for
            // instance. The lookup compares only the pointer.
            if (objects_.count(go)) DestroyNow(go);
        }
        destroyScratch_.clear();
    }
    // Compacts when there are over 64 holes and they make up more than a quarter of the list: 100
    // holes in 300 entries qualify, 100 in 500 do not.
    if (holes_ > 64 && holes_ * 4 > components_.size()) CompactComponents();
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    GameObject* go = c->gameObject_;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        SyncLive(c);
        c->OnDisable();
    }
    // Comes after OnDisable, so routines started there are stopped as well.
    routines_.StopAll(c);
    routines_.CancelInvokes(c);
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    SyncLive(c);
    // Leaves a hole instead of closing the gap, which would make the slots of later components
    // wrong.
    components_[c->slot_] = nullptr;
    ++holes_;
    std::erase(pendingStart_, c);
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // Frees the component, so nothing may use c after this.
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject* go) {
    if (!objects_.count(go)) return;
    // Set before any callback, so a QueueDestroy of this object from one of them is ignored.
    go->destroying_ = true;
    // Children first, last child first, so every OnDestroy still sees its parent.
    while (!go->transform_.children().empty())
        DestroyNow(go->transform_.children().back()->gameObject());
    // All components are disabled before the first OnDestroy, so no OnDestroy runs beside a
    // sibling that is still enabled.
    if (go->activeInHierarchy_) {
        for (auto& c : go->components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                SyncLive(c.get());
                c->OnDisable();
            }
        }
    }
    for (auto& c : go->components_) {
        routines_.StopAll(c.get());
        routines_.CancelInvokes(c.get());
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
        SyncLive(c.get());
        components_[c->slot_] = nullptr;
        ++holes_;
        std::erase(pendingStart_, c.get());
    }
    // Listeners run after the components' OnDestroy, while the object itself is still valid.
    objectDestroyed.Invoke(go);
    if (tweens_) tweens_->OnObjectDestroyed(go);
    // Takes the object out of its parent's children, which is what lets the parent's loop above
    // come to an end.
    go->transform_.DetachFromParent();
    RemoveRoot(go);
    // A pointer left in the queue could later match a new object at the same address.
    std::erase(destroyQueue_, go);
    objects_.erase(go);
}

// Packs the list in place and keeps its order: A, null, B becomes A, B, and B's slot goes from 2
// to 1.
void Engine::CompactComponents() {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (Component* c = components_[r]) {
            c->slot_ = w;
            components_[w++] = c;
        }
    }
    components_.resize(w);
    holes_ = 0;
}

void Engine::RegisterScene(const std::string& name, std::function<void()> build) {
    scenes_[name] = std::move(build);
}

bool Engine::HasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : scenes_)
        out.push_back(k);
    return out;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene '{}'", name);
        return false;
    }
    // Only notes the name; the switch happens at the end of a frame, and the last request before
    // then wins.
    pendingScene_ = name;
    return true;
}

void Engine::UnloadScene() {
    std::vector<GameObject*> roots = roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        // Persistence is checked on roots alone, so a persistent root keeps its whole subtree and
        // a persistent child does not save itself.
        if (!(*it)->persistent_) DestroyNow(*it);
    }
}

bool Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error("unknown scene '{}'", name);
        return false;
    }
    // Listeners are told while the old scene's objects still exist. The first load has no old
    // scene and sends nothing.
    if (!activeScene_.empty()) sceneUnloading.Invoke(activeScene_);
    UnloadScene();
    // Set before building, so code run by the builder already sees the new scene as active.
    activeScene_ = name;
    Log::Info("scene '{}' loading", name);
    it->second();
    sceneLoaded.Invoke(name);
    return true;
}

void Engine::SetApplicationPaused(bool paused) {
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    // The count is fixed up front, so components added by a callback are not called. Indexing
    // stays valid if the list grows, and destroyed ones show up as null.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

// Visits each object before its children. The walk reads the live lists, so fn must not create,
// destroy or reparent objects.
void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        fn(go);
        for (Transform* c : go->transform()->children())
            walk(c->gameObject());
    };
    for (GameObject* r : roots_)
        walk(r);
}

}  // namespace hl
