/*
 * Drives small object trees through engine frames and compares the callbacks with the expected
 * order. Creation, activation and adding a component act at once, while Start, updates and
 * destruction wait for Frame(). Other tests cover fixed steps over uneven frames, scene changes
 * and the pause message. Most of them read the Recorder component, whose call list is static and
 * has to be cleared before use.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using test::Recorder;
using Calls = std::vector<std::string>;

TEST(Lifecycle, OrderFromCreationToDestroy) {
    Engine engine;
    Recorder::Calls().clear();
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable"}));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    Recorder::Calls().clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(Recorder::Calls().empty());  // destroy waits for the end of the frame
    engine.Frame(1.0f / 60);
    // An object marked for destruction still gets its Update in that frame, and only then
    // OnDisable and OnDestroy.
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(engine.objectCount(), 0);
}

TEST(Lifecycle, ActivationRules) {
    Engine engine;
    Recorder::Calls().clear();
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(Recorder::Calls().empty());  // no Awake under an inactive parent
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine.Frame(0.02f);
    EXPECT_EQ(r->updates, 0);

    parent->SetActive(true);
    // Activating the parent makes up for the Awake that was held back when the component was
    // added.
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable"}));
    engine.Frame(0.02f);
    EXPECT_EQ(r->updates, 1);

    Recorder::Calls().clear();
    r->SetEnabled(false);
    engine.Frame(0.02f);
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(false);  // already disabled: no second OnDisable
    r->SetEnabled(true);       // on an inactive object: nothing yet
    parent->SetActive(true);
    // Two calls for four changes: a component counts as enabled only when its own flag and the
    // whole chain of parents are on, and a callback comes only when that result changes.
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.OnDisable", "r.OnEnable"}));
    // Start ran once only.
    engine.Frame(0.02f);
    // The list was cleared after the first Start, so a count of 0 means that it did not run again.
    EXPECT_EQ(std::count(Recorder::Calls().begin(), Recorder::Calls().end(), "r.Start"), 0);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    // Adds its component only once, so the update count below belongs to a single Recorder.
    struct Spawner : Component {
        Recorder* made = nullptr;
        void Update() override {
            if (!made) made = gameObject()->AddComponent<Recorder>();
        }
    };
    Engine engine;
    GameObject* go = GameObject::Create("s");
    auto* s = go->AddComponent<Spawner>();
    engine.Frame(0.02f);
    ASSERT_NE(s->made, nullptr);
    // The new component exists but sits out the rest of this frame.
    EXPECT_EQ(s->made->updates, 0);
    engine.Frame(0.02f);
    EXPECT_EQ(s->made->updates, 1);
}

TEST(Lifecycle, FixedStepsOverUnevenFrames) {
    struct Case {
        std::vector<float> frames;
        int expectedFixed;
    };
    // A fixed step is 0.02 s. A frame of 0.05 s gives two steps and leaves 0.01 s, which another
    // 0.01 s completes to a third; six frames of 1/60 s make 0.1 s, so five steps.
    const Case cases[] = {
        {{0.02f, 0.02f, 0.02f}, 3},
        {{0.01f, 0.01f, 0.01f, 0.01f}, 2},
        {{0.05f}, 2},         // remainder carried
        {{0.05f, 0.01f}, 3},  // ... and used
        {{1.0f}, 5},          // at most five per frame, the rest dropped
        {{1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60}, 5},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so no remainder of time carries over from the one before.
        Engine engine;
        auto* r = GameObject::Create("r")->AddComponent<Recorder>();
        // Runs Start without adding time, so the steps counted come from the listed frames alone.
        engine.Frame(0.0f);  // Start
        for (float dt : c.frames)
            engine.Frame(dt);
        EXPECT_EQ(r->fixedUpdates, c.expectedFixed) << "frames: " << c.frames.size();
    }
}

TEST(Lifecycle, PersistentObjectsSurviveSceneLoads) {
    Engine engine;
    int built = 0;
    engine.RegisterScene("menu", [&] {
        ++built;
        GameObject::Create("menu-thing");
    });
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    GameObject* keep = GameObject::Create("keep");
    GameObject::Create("kept-child", keep->transform());
    // Marking the root is enough: its child has to survive the load with it.
    GameObject::DontDestroyOnLoad(keep);
    // An unknown scene is refused at the call and must not get in the way of the next request.
    EXPECT_FALSE(engine.LoadScene("nowhere"));
    EXPECT_TRUE(engine.LoadScene("menu"));
    engine.Frame(0.02f);
    // Once for LoadSceneNow and once for the queued load. The old menu-thing went with its scene,
    // so the count below finds only the new one.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(engine.objectCount(), 3);  // a fresh menu-thing, keep and its child
    EXPECT_EQ(engine.activeSceneName(), "menu");
}

TEST(Lifecycle, ApplicationPauseReachesActiveComponents) {
    struct Listener : Component {
        std::vector<bool> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    };
    Engine engine;
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    GameObject* offObject = GameObject::Create("off");
    auto* off = offObject->AddComponent<Listener>();
    offObject->SetActive(false);
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);  // no change, no second call
    engine.SetApplicationPaused(false);
    EXPECT_EQ(on->heard, (std::vector<bool>{true, false}));
    // Its object was inactive before the first pause, so it hears neither the pause nor the
    // return.
    EXPECT_TRUE(off->heard.empty());
}

}  // namespace
}  // namespace hl
