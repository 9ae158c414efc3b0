/*
 * Starts coroutines and delayed calls on a component and checks in which frame each one continues.
 * StartRoutine runs the body up to its first wait, and engine.Frame then resumes whatever is due.
 * Waiter's routines log the frame count after their wait, so the expected strings hold exact frame
 * numbers. Deactivating the object ends its routines and its delayed calls.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

struct Waiter : Component {
    std::vector<std::string> log;
    int frames = 0;
    bool flag = false;
    Routine Seconds(float s) {
        log.push_back("begin");
        co_await Wait(s);
        log.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Real(float s) {
        co_await WaitRealtime(s);
        log.push_back("real " + std::to_string(Time::frameCount()));
    }
    Routine Frames(int n) {
        co_await WaitFrames(n);
        log.push_back("frames " + std::to_string(Time::frameCount()));
    }
    Routine Until() {
        // The predicate reads the member through this on each check, so a test can set the flag
        // between frames.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await NextFrame();
        log.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent " + std::to_string(Time::frameCount()));
    }
    // Counts once at the start and once per resume, so n frames after starting it has added n + 1.
    Routine Loop() {
        while (true) {
            ++frames;
            co_await NextFrame();
        }
    }
};

TEST(Routine, WaitsKinds) {
    Engine engine;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Seconds(0.5f));
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));  // runs at once to its first wait
    w->StartRoutine(w->Frames(3));
    w->StartRoutine(w->Until());
    w->StartRoutine(w->Parent());
    for (int i = 0; i < 40; ++i) {
        // Set before the tenth frame, whose count is 10, and seen in that same frame: "until 10".
        if (i == 9) w->flag = true;
        engine.Frame(1.0f / 60);
    }
    // Child ends in frame 1 and its parent goes on one frame later, in frame 2. Half a second at
    // 60 frames per second is 30 frames.
    std::vector<std::string> expect{"begin", "child", "parent 2", "frames 3", "until 10", "after 30"};
    EXPECT_EQ(w->log, expect);
}

TEST(Routine, GameTimeWaitsHoldWhileTimeIsStoppedRealTimeDoesNot) {
    Engine engine;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Time::SetTimeScale(0.0f);
    w->StartRoutine(w->Seconds(0.1f));
    w->StartRoutine(w->Real(0.1f));
    engine.RunFrames(12, 1.0f / 60);
    // 0.1 s is six frames of 1/60 s. The game time wait has made no progress yet.
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "real 6"}));
    Time::SetTimeScale(1.0f);
    engine.RunFrames(12, 1.0f / 60);
    // 12 stopped frames plus 6 running ones make 18.
    EXPECT_EQ(w->log.back(), "after 18");
}

TEST(Routine, StopOnDeactivationAndRestart) {
    Engine engine;
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    RoutineId id = w->StartRoutine(w->Loop());
    engine.RunFrames(3);
    EXPECT_EQ(w->frames, 4);
    EXPECT_TRUE(w->IsRoutineRunning(id));
    go->SetActive(false);
    EXPECT_FALSE(w->IsRoutineRunning(id));
    // The refused routine never starts its body, so frames stays at 4 below.
    EXPECT_EQ(w->StartRoutine(w->Loop()), 0u);  // not on an inactive object
    engine.RunFrames(3);
    EXPECT_EQ(w->frames, 4);
    go->SetActive(true);
    id = w->StartRoutine(w->Loop());
    engine.RunFrames(2);
    // 4 + 1 at the restart + 2 frames = 7. Had the first loop come back with the object, it would
    // be 9.
    EXPECT_EQ(w->frames, 7);
    w->StopRoutine(id);
    engine.RunFrames(2);
    EXPECT_EQ(w->frames, 7);
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

TEST(Routine, NamedDelayedCalls) {
    Engine engine;
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    int once = 0, repeat = 0, cancelled = 0;
    w->Invoke("once", 0.1f, [&] { ++once; });
    w->InvokeRepeating("tick", 0.0f, 0.05f, [&] { ++repeat; });
    w->Invoke("never", 0.05f, [&] { ++cancelled; });
    EXPECT_TRUE(w->IsInvoking("never"));
    // Its delay of 0.05 s falls well inside the frames run below, so only the cancel keeps the
    // counter at 0.
    w->CancelInvoke("never");
    EXPECT_FALSE(w->IsInvoking("never"));
    engine.RunFrames(12, 1.0f / 60);  // 0.2 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeat, 5);  // at 0.0 (the next frame), 0.05, 0.10, 0.15 and 0.20
    // Deactivation cancels the repeating call for good, and its name is no longer reported as
    // invoking.
    go->SetActive(false);
    engine.RunFrames(12, 1.0f / 60);
    EXPECT_EQ(repeat, 5);
    EXPECT_FALSE(w->IsInvoking("tick"));
}

}  // namespace
}  // namespace hl
