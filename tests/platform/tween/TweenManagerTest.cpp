/*
 * Checks the controls that act on the manager's items as a group: killing by id or target, pausing
 * and resuming, time scale, and the queries for what is live. Tweens are made through the Tweens
 * functions and advanced through the current engine's manager. Sequences count as one item, and
 * the tweens inside them are neither counted nor found by id. Killed and finished items drop out
 * of the count, while paused ones stay in it.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace hl {
namespace {

// Passes the same dt for both arguments of Update and leaves the rest of the engine's frame out.
// The time scale test runs whole engine frames instead.
void ManagerStep(Engine& engine, float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine.tweens().Update(dt, dt);
}

TEST(TweenManager, KillsByIdAndByTarget) {
    struct Case {
        const char* name;
        std::function<int(Transform* a, Transform* b)> kill;
        int killed;
        // Per tween (a: id "fx" on box a; b: id "fx" on box b; c: id "other" on box b):
        bool stopped[3];
        // Expected by the end of the run, so a tween that was not killed counts as completed here.
        bool completed[3];
    };
    const Case cases[] = {
        {"id",
         [](Transform*, Transform*) { return Tweens::Kill("fx"); },
         2,
         {true, true, false},
         {false, false, true}},
        {"id, completing",
         [](Transform*, Transform*) { return Tweens::Kill("fx", true); },
         2,
         {true, true, false},
         {true, true, true}},
        {"transform",
         [](Transform*, Transform* b) { return Tweens::KillTarget(b); },
         2,
         {false, true, true},
         {true, false, false}},
        {"object",
         [](Transform*, Transform* b) { return Tweens::KillTarget(b->gameObject()); },
         2,
         {false, true, true},
         {true, false, false}},
        {"unknown id",
         [](Transform*, Transform*) { return Tweens::Kill("nothing"); },
         0,
         {false, false, false},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Transform* a = GameObject::Create("a")->transform();
        Transform* b = GameObject::Create("b")->transform();
        int updates[3] = {0, 0, 0};
        int completions[3] = {0, 0, 0};
        Tween* tweens[3] = {&Tweens::LocalMoveX(a, 1.0f, 1.0f).SetId("fx"),
                            &Tweens::LocalMoveX(b, 1.0f, 1.0f).SetId("fx"),
                            &Tweens::Scale(b, 2.0f, 1.0f).SetId("other")};
        // The counters are captured by reference, but i by value, since the callbacks run after
        // this loop has ended.
        for (int i = 0; i < 3; ++i) {
            tweens[i]->OnUpdate([&updates, i] { ++updates[i]; }).OnComplete([&completions, i] {
                ++completions[i];
            });
        }
        ManagerStep(engine, 0.25f);
        EXPECT_EQ(c.kill(a, b), c.killed);
        // Copied after the kill, so an update made by a completing kill is not mistaken for a
        // tween that runs on.
        int updatesAtKill[3];
        for (int i = 0; i < 3; ++i)
            updatesAtKill[i] = updates[i];
        // 1.75 s in all, enough for the surviving 1 s tweens to finish.
        ManagerStep(engine, 0.25f, 6);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(updates[i] == updatesAtKill[i], c.stopped[i]);
            EXPECT_EQ(completions[i], c.completed[i] ? 1 : 0);
        }
        // Completing moves the target to its end value instead of leaving it where the first step
        // had put it.
        if (std::string(c.name) == "id, completing") {
            EXPECT_EQ(a->localPosition().x, 1.0f);
        }
    }
}

TEST(TweenManager, PauseAllHoldsEverythingUntilPlayAll) {
    Engine engine;
    float value = 0.0f;
    float delayed = 0.0f;
    int sequenceCalls = 0;
    Tweens::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 0.5f, [&](float v) { delayed = v; }).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens::NewSequence().AppendInterval(0.75f).AppendCallback([&] { ++sequenceCalls; });
    ManagerStep(engine, 0.25f);
    Tweens::PauseAll();
    TweenHandle later = Tweens::Float(0, 1, 1.0f, [](float) {}).Handle();  // made after the pause: plays
    // Two seconds pass: the later tween finishes and drops out, while the three paused items stay
    // active.
    ManagerStep(engine, 0.25f, 8);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(delayed, 0.0f);  // its delay does not run down either
    EXPECT_EQ(sequenceCalls, 0);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(engine.tweens().ActiveCount(), 3);

    Tweens::PlayAll();
    ManagerStep(engine, 0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(delayed, 0.0f);  // the delay ends exactly now
    // 0.75 s of unpaused time: the delayed tween is 0.25 s into its 0.5 s, and the sequence
    // reaches its callback.
    ManagerStep(engine, 0.25f);
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(delayed, 0.5f);
    EXPECT_EQ(sequenceCalls, 1);
}

TEST(TweenManager, TimeScaleZeroHoldsOnlyScaledItems) {
    struct Case {
        const char* name;
        bool sequence;
        bool unscaled;
        bool runs;
    };
    const Case cases[] = {
        {"tween", false, false, false},
        {"unscaled tween", false, true, true},
        {"sequence", true, false, false},
        {"unscaled sequence", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        float value = 0.0f;
        auto onValue = [&](float v) { value = v; };
        if (c.sequence) {
            // Only the sequence is set unscaled; its child follows the sequence's clock.
            Tweens::NewSequence().Append(Tweens::Float(0, 1, 0.5f, onValue)).SetUnscaled(c.unscaled);
        } else {
            Tweens::Float(0, 1, 0.5f, onValue).SetUnscaled(c.unscaled);
        }
        Time::SetTimeScale(0.0f);
        // About 0.67 s, longer than the 0.5 s tween, so an unscaled item ends at exactly 1.
        engine.RunFrames(40, 1.0f / 60.0f);
        EXPECT_EQ(value, c.runs ? 1.0f : 0.0f);
    }
}

TEST(TweenManager, IsTweeningSeesOnlyLiveFreeItems) {
    Engine engine;
    TweenManager& m = engine.tweens();
    Tweens::Float(0, 1, 0.5f, [](float) {}).SetId("count");
    Tweens::NewSequence().SetId("seq").Append(Tweens::Float(0, 1, 1.0f, [](float) {}).SetId("inner"));
    EXPECT_TRUE(m.IsTweening("count"));
    EXPECT_TRUE(m.IsTweening("seq"));
    EXPECT_FALSE(m.IsTweening("inner"));
    EXPECT_EQ(m.ActiveCount(), 2);
    // Ends the 0.5 s tween exactly and leaves the sequence half way, so KillAll still has
    // something to remove.
    ManagerStep(engine, 0.5f);
    EXPECT_FALSE(m.IsTweening("count"));
    EXPECT_EQ(m.ActiveCount(), 1);
    m.KillAll();
    EXPECT_FALSE(m.IsTweening("seq"));
    EXPECT_EQ(m.ActiveCount(), 0);
}

}  // namespace
}  // namespace hl
