/*
 * Checks how tweens behave in time by stepping them through exact amounts and comparing what they
 * wrote, mostly without any tolerance. Tests build a fresh Engine, start tweens through the Tweens
 * factories and advance them either with TweenStep, which drives the manager alone, or with engine
 * frames where time scale, object destruction or pooling matters. The Engine comes first, since
 * the factories take no engine argument. Step sizes are mostly binary fractions such as 0.25 so
 * that sums of them are exact, and tweens with mid-way values under test use a linear ease.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

// Steps the manager directly, with the same time for scaled and unscaled tweens.
void TweenStep(Engine& engine, float dt, int frames = 1) {
    // The split into frames matters: one step of 1 s gives a tween a single update, while four of
    // 0.25 s give it four, and several tests count or list the values handed over.
    for (int i = 0; i < frames; ++i)
        engine.tweens().Update(dt, dt);
}

// Runs the same scenario over a table of factories. End values like 4.1 have no exact float form,
// so a tween that finished with start + (end - start) could miss by a rounding error; the exact
// comparison demands the end value itself.
TEST(Tween, TransformTweensLandExactlyOnTheirEnd) {
    struct Case {
        const char* name;
        // The lambdas spell out their Tween& return type because a deduced one would be a copy,
        // which cannot bind to the reference this signature returns.
        std::function<Tween&(Transform*)> make;
        // A plain function pointer is enough here: the readers capture nothing, so they convert to
        // it.
        glm::vec3 (*read)(Transform*);
        glm::vec3 expected;
    };
    // Shared by the rows that read the local position. Rows for a single axis expect the other two
    // to keep their values from the start position (1, 2, 3), so MoveX to 7.3 gives (7.3, 2, 3).
    auto local = [](Transform* t) { return t->localPosition(); };
    auto scale = [](Transform* t) { return t->localScale(); };
    const Case cases[] = {
        {"Move",
         [](Transform* t) -> Tween& {
             return Tweens::Move(t, {4.1f, -2.3f, 0.7f}, 0.5f);
         },
         [](Transform* t) { return t->position(); },
         {4.1f, -2.3f, 0.7f}},
        {"LocalMove",
         [](Transform* t) -> Tween& {
             return Tweens::LocalMove(t, {-1.3f, 9.7f, 2.2f}, 0.5f);
         },
         local,
         {-1.3f, 9.7f, 2.2f}},
        {"MoveX",
         [](Transform* t) -> Tween& { return Tweens::MoveX(t, 7.3f, 0.5f); },
         local,
         {7.3f, 2.0f, 3.0f}},
        {"MoveY",
         [](Transform* t) -> Tween& { return Tweens::MoveY(t, -0.3f, 0.5f); },
         local,
         {1.0f, -0.3f, 3.0f}},
        {"LocalMoveX",
         [](Transform* t) -> Tween& { return Tweens::LocalMoveX(t, 0.1f, 0.5f); },
         local,
         {0.1f, 2.0f, 3.0f}},
        {"LocalMoveY",
         [](Transform* t) -> Tween& { return Tweens::LocalMoveY(t, 5.9f, 0.5f); },
         local,
         {1.0f, 5.9f, 3.0f}},
        {"Scale",
         [](Transform* t) -> Tween& {
             return Tweens::Scale(t, {1.7f, 0.3f, 2.9f}, 0.5f);
         },
         scale,
         {1.7f, 0.3f, 2.9f}},
        {"UniformScale", [](Transform* t) -> Tween& { return Tweens::Scale(t, 1.3f, 0.5f); }, scale,
         glm::vec3(1.3f)},
        {"LocalRotate",
         [](Transform* t) -> Tween& {
             return Tweens::LocalRotate(t, {0.0f, 0.0f, 90.0f}, 0.5f);
         },
         [](Transform* t) { return t->localEulerAngles(); },
         {0.0f, 0.0f, 90.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Transform* t = GameObject::Create("box")->transform();
        t->SetLocalPosition({1.0f, 2.0f, 3.0f});
        t->SetLocalScale(glm::vec3(0.5f));
        int completed = 0;
        // OutBack overshoots its target before settling, so a tween that merely stopped near the
        // end would show up as a wrong value.
        c.make(t).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
        // Two steps reach 0.4 s of the 0.5 s, so completion must not have fired yet.
        TweenStep(engine, 0.2f, 2);
        EXPECT_EQ(completed, 0);
        TweenStep(engine, 0.2f);  // 0.6 s: past the end
        EXPECT_EQ(completed, 1);
        if (std::string(c.name) == "LocalRotate") {
            EXPECT_NEAR(glm::distance(c.read(t), c.expected), 0.0f, 1e-3f);  // through a quaternion
        } else {
            EXPECT_EQ(c.read(t), c.expected);
        }
        // A completed tween has to leave the active list within the same update that ended it.
        EXPECT_EQ(engine.tweens().ActiveCount(), 0);
    }
}

TEST(Tween, OneAxisMovesLeaveTheOtherAxesToOthers) {
    Engine engine;
    Transform* t = GameObject::Create("box")->transform();
    // The two lengths differ so that one tween outlives the other: after 1 s x has arrived at 4
    // while y is half way, at 4 of 8, and after 2 s y reaches 8 with x left alone.
    Tweens::LocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(t, 8.0f, 2.0f).SetEase(Ease::Linear);
    TweenStep(engine, 0.5f);
    // Passes the current x and y back so that this write changes z alone. A one-axis tween that
    // wrote a whole vector remembered from its start would put z back to 0 on the next step.
    t->SetLocalPosition({t->localPosition().x, t->localPosition().y, 9.0f});  // someone else moves z
    TweenStep(engine, 0.5f);
    EXPECT_EQ(t->localPosition(), glm::vec3(4.0f, 4.0f, 9.0f));
    TweenStep(engine, 1.0f);
    EXPECT_EQ(t->localPosition(), glm::vec3(4.0f, 8.0f, 9.0f));
}

// Pins down when the start value is taken: at the end of the delay, not at creation. For a
// relative tween that also decides the end, so moving the object to 10 during the wait gives 10 +
// 3 = 13 rather than 5 + 3 = 8. An absolute tween ends on 3 either way, but its path differs.
TEST(Tween, StartValuesAreReadWhenTheTweenStarts) {
    struct Case {
        const char* name;
        bool relative;
        float delay;
        glm::vec3 expected;
    };
    // The object sits at (5, 1, 0) when created and is put at (10, 1, 0) during the delay.
    const Case cases[] = {
        {"absolute", false, 0.0f, {3.0f, 1.0f, 0.0f}},
        {"relative", true, 0.0f, {8.0f, 1.0f, 0.0f}},
        {"relative after a delay", true, 0.5f, {13.0f, 1.0f, 0.0f}},
        {"absolute after a delay", false, 0.5f, {3.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Transform* t = GameObject::Create("box")->transform();
        t->SetLocalPosition({5.0f, 1.0f, 0.0f});
        Tweens::MoveX(t, 3.0f, 1.0f).SetRelative(c.relative).SetDelay(c.delay).SetEase(Ease::Linear);
        if (c.delay > 0.0f) {
            TweenStep(engine, 0.25f);
            EXPECT_EQ(t->localPosition().x, 5.0f);  // still waiting
            t->SetLocalPosition({10.0f, 1.0f, 0.0f});
            // 0.25 + 0.25 is exactly 0.5 in floats, so no time is left over to move the object in
            // this step.
            TweenStep(engine, 0.25f);  // the delay is over exactly now: the start is 10
            EXPECT_EQ(t->localPosition().x, 10.0f);
            TweenStep(engine, 0.5f);
            // Half way from 10: the relative tween is at 10 + 1.5 = 11.5, the absolute one at 10 +
            // (3 - 10) / 2 = 6.5.
            EXPECT_EQ(t->localPosition().x, c.relative ? 11.5f : 6.5f);
        }
        // Longer than what remains in any row, so this also covers a step that overshoots the end.
        TweenStep(engine, 2.0f);
        EXPECT_EQ(t->localPosition(), c.expected);
    }
}

// Lists the value after each step for the loop types. A restart boundary shows the new loop's 0,
// yet the last loop stays on 1. Yoyo ends on 0 after two loops and on 1 after three. Incremental
// starts a loop where the previous one stopped, so two loops climb to 2.
TEST(Tween, LoopsFollowTheirType) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float step;
        std::vector<float> values;  // after each step of a 1 s tween from 0 to 1, linear
    };
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, 0.25f, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"yoyo", 2, LoopType::Yoyo, 0.25f, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"yoyo three", 3, LoopType::Yoyo, 0.5f, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {"incremental",
         2,
         LoopType::Incremental,
         0.25f,
         {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<float> seen;
        int completed = 0;
        size_t completedAfter = 0;
        Tween& tw = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); })
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .OnComplete([&] {
                            ++completed;
                            // Records how many values had arrived when completion fired. It equals
                            // the full count only if the final value is handed over before
                            // OnComplete runs.
                            completedAfter = seen.size();
                        });
        // With the argument true the length counts the loops: two loops of 1 s give 2.
        EXPECT_EQ(tw.Duration(true), static_cast<float>(c.loops));
        // Three frames more than the table has values; a tween that kept calling back after its
        // end would make the list too long.
        TweenStep(engine, c.step, static_cast<int>(c.values.size()) + 3);
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(completedAfter, c.values.size());
    }
}

TEST(Tween, EndlessYoyoGoesOutAndBackForEver) {
    Engine engine;
    // Starts outside the tween's range, so a callback that did not run cannot pass for a valid
    // value.
    float value = -1.0f;
    bool completed = false;
    TweenHandle h = Tweens::Float(0.0f, 2.0f, 0.5f, [&](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnComplete([&] { completed = true; })
                        .Handle();
    // Forty steps of 0.25 s make 10 s, or twenty legs of 0.5 s. The values repeat every four steps
    // as 1, 2, 1, 0, which the expression below picks by i % 4.
    for (int i = 0; i < 40; ++i) {
        TweenStep(engine, 0.25f);
        EXPECT_EQ(value, (i % 4 == 0 || i % 4 == 2) ? 1.0f : (i % 4 == 1 ? 2.0f : 0.0f)) << "step " << i;
    }
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(completed);
}

TEST(Tween, LoopsCarryTheRemainderOfAFrame) {
    Engine engine;
    float value = -1.0f;
    TweenHandle h = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(3)
                        .Handle();
    TweenStep(engine, 0.75f);
    // 1.5 s in total: one loop is done and the extra 0.5 s counts towards the next. Dropping it at
    // the boundary would leave the value at 0 and let looping tweens drift with the frame rate.
    TweenStep(engine, 0.75f);
    EXPECT_EQ(h.Get()->CompletedLoops(), 1);
    EXPECT_EQ(value, 0.5f);
    TweenStep(engine, 1.25f);  // skips the rest of loop 1 and lands in loop 2
    EXPECT_EQ(h.Get()->CompletedLoops(), 2);
    // Elapsed counts within the current loop: 0.75 + 0.75 + 1.25 = 2.75 s, less two whole loops.
    EXPECT_EQ(h.Get()->Elapsed(), 0.75f);
    EXPECT_EQ(value, 0.75f);
    // Far more than is left; the tween must stop on its end value instead of wrapping into a
    // fourth loop.
    TweenStep(engine, 10.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST(Tween, IntTweenHandsOverRoundedValues) {
    Engine engine;
    std::vector<int> seen;
    Tweens::Int(0, 10, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // Eight steps fill the second and the ninth must add nothing. The raw 2.5 has to become 3, so
    // halves go up, not to the nearest even number, and not down as a plain cast would take them.
    TweenStep(engine, 0.125f, 9);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10}));  // 1.25, 2.5, 3.75 ... 10
}

// Colour tweens know their target only through the get and set callbacks. Since set takes a whole
// colour, the alpha tween must fetch the current one on each update to keep channels that others
// changed.
TEST(Tween, ColourTweensGoThroughTheirCallbacks) {
    Engine engine;
    glm::vec4 colour(1.0f, 0.5f, 0.25f, 1.0f);
    int owner = 0;
    auto get = [&] { return colour; };
    auto set = [&](const glm::vec4& c) { colour = c; };
    Tweens::Alpha(&owner, get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenStep(engine, 0.5f);
    colour.r = 0.0f;  // someone else tints it meanwhile: the alpha tween leaves the rest alone
    TweenStep(engine, 0.25f);
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.5f, 0.25f, 0.25f));
    // Passes the end of the alpha tween, so it no longer writes when the next tween takes over the
    // same colour.
    TweenStep(engine, 1.0f);
    EXPECT_EQ(colour.a, 0.0f);

    Tweens::Color(&owner, get, set, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f), 0.3f);
    TweenStep(engine, 0.2f, 2);
    EXPECT_EQ(colour, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
}

// Plays one shake in an engine of its own and returns the scale after each eighth of a second. The
// eight steps add up to exactly the 1 s length, so the last sample is the finished state.
std::vector<glm::vec3> ShakeSamples(uint64_t seed) {
    Engine engine;
    // Must come before the tween is made and stepped, so that its random draws follow from the
    // seed.
    Random::InitState(seed);
    Transform* t = GameObject::Create("box")->transform();
    t->SetLocalScale(glm::vec3(2.0f));
    Tweens::ShakeScale(t, 1.0f, glm::vec3(0.5f), 8, 0.7f, true);
    std::vector<glm::vec3> samples;
    for (int i = 0; i < 8; ++i) {
        TweenStep(engine, 0.125f);
        samples.push_back(t->localScale());
    }
    return samples;
}

TEST(Tween, ShakeScaleIsRepeatableBySeedAndReturnsToItsStart) {
    const std::vector<glm::vec3> a = ShakeSamples(7);
    const std::vector<glm::vec3> b = ShakeSamples(7);
    const std::vector<glm::vec3> c = ShakeSamples(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), glm::vec3(2.0f));
    bool moved = false;
    // Leaves out the last sample, which is the rest scale checked above. The offset on x must stay
    // within the strength of 0.5, with a little slack for rounding.
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        moved = moved || a[i] != glm::vec3(2.0f);
        EXPECT_LE(glm::abs(a[i] - glm::vec3(2.0f)).x, 0.5f + 1e-5f);
    }
    EXPECT_TRUE(moved);
}

// Ends a four-loop yoyo at 0.5 s, where the value is 1.5. Completing jumps to where the last loop
// would end, which is 0 for an even count, and fires OnComplete once. A plain kill leaves the
// value where it is and fires nothing.
TEST(Tween, CompleteAndKillEndATweenForGood) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle)> end;
        float value;  // a yoyo with an even count of loops ends on its start
        int completions;
    };
    const Case cases[] = {
        {"Complete", [](TweenHandle h) { h.Complete(); }, 0.0f, 1},
        {"Kill and complete", [](TweenHandle h) { h.Kill(true); }, 0.0f, 1},
        {"Kill", [](TweenHandle h) { h.Kill(); }, 1.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        float value = 0.0f;
        int updates = 0;
        int completions = 0;
        TweenHandle h = Tweens::Float(0.0f, 3.0f, 1.0f, [&](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .SetLoops(4, LoopType::Yoyo)
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { ++completions; })
                            .Handle();
        TweenStep(engine, 0.5f);
        c.end(h);
        EXPECT_EQ(value, c.value);
        // Taken after the end call, so an update made by that call itself would not count against
        // it.
        const int updatesAtEnd = updates;
        // These 2 s are less than the 3.5 s the tween had left, so one that survived would still
        // be updating and be noticed.
        TweenStep(engine, 0.25f, 8);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(updates, updatesAtEnd);
        EXPECT_EQ(completions, c.completions);
        h.Complete();  // on a dead handle: nothing
        EXPECT_EQ(completions, c.completions);
    }
}

// Slots are reused, so a stale handle must recognise that its tween is gone. Otherwise the late
// Kill and Pause on the old handle would hit an unrelated tween.
TEST(Tween, DeadHandlesDoNotReachTheTweenThatReusesTheirSlot) {
    Engine engine;
    TweenHandle old = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).Handle();
    old.Kill();
    TweenStep(engine, 0.1f);  // the slot goes back to the pool
    float value = 0.0f;
    TweenHandle fresh =
        Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).Handle();
    EXPECT_EQ(engine.tweens().PooledCount(), 1);  // same slot, new generation
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    // Reaching 0.5 shows that the new tween really ran on, not just that its handle says so.
    TweenStep(engine, 0.5f);
    EXPECT_EQ(value, 0.5f);
}

TEST(Tween, UnscaledTweensRunWhileGameTimeStands) {
    Engine engine;
    Transform* a = GameObject::Create("scaled")->transform();
    Transform* b = GameObject::Create("unscaled")->transform();
    Tweens::LocalMoveX(a, 1.0f, 0.5f);
    Tweens::LocalMoveX(b, 1.0f, 0.5f).SetUnscaled();
    Time::SetTimeScale(0.0f);
    // Whole engine frames are needed here, because TweenStep feeds both clocks the same time. One
    // second is twice the tween length: the unscaled one finishes while the scaled one has not
    // moved.
    engine.RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(a->localPosition().x, 0.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(a->localPosition().x, 1.0f);
}

TEST(Tween, DestroyingAnObjectKillsItsTweens) {
    Engine engine;
    GameObject* go = GameObject::Create("doomed");
    int updates = 0;
    int completions = 0;
    TweenHandle h = Tweens::Scale(go->transform(), 3.0f, 1.0f)
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] { ++completions; })
                        .Handle();
    engine.Frame(0.1f);
    EXPECT_EQ(updates, 1);
    GameObject::Destroy(go);
    engine.Frame(0.1f);  // the tween runs once more before the end-of-frame destroy
    EXPECT_FALSE(h.IsActive());
    // Read after the destroying frame because that frame may still update the tween.
    const int updatesBefore = updates;
    // Three seconds exceed the rest of the tween, so one that was still alive would also have
    // completed and raised the completion count.
    engine.RunFrames(30, 0.1f);  // would write to the freed transform if it were still alive
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
}

// Changes the set of tweens from inside its own update, in the ways game callbacks can. Tweens
// killed mid-update must not be called again, and tweens created there must wait for the next
// update.
TEST(Tween, CallbacksMayKillCreateAndCompleteDuringTheUpdate) {
    Engine engine;
    std::vector<std::string> log;
    // A kills itself on its second update; B kills C, which comes later in the same update;
    // D completes itself from its update; E's completion starts F under the same id.
    int aUpdates = 0;
    // Declared before the tween so that the callback can capture the handle by reference; it is
    // filled in before the first step runs the callback.
    TweenHandle a;
    a = Tweens::Float(0, 1, 1,
                      [&](float) {
                          if (++aUpdates == 2) a.Kill();
                      })
            .SetId("A")
            .OnComplete([&] { log.push_back("A done"); })
            .Handle();
    TweenHandle c;
    Tweens::Float(0, 1, 1, [&](float) { c.Kill(); }).SetId("B");
    c = Tweens::Float(0, 1, 1, [&](float) { log.push_back("C update"); }).SetId("C").Handle();
    TweenHandle d;
    d = Tweens::Float(0, 1, 1, [&](float) {
            d.Complete();
        }).OnComplete([&] {
              log.push_back("D done");
          }).Handle();
    Tweens::Float(0, 1, 0.1f, [](float) {})
        .OnComplete([&] {
            log.push_back("E done");
            Tweens::Float(0, 1, 0.1f, [&](float) { log.push_back("F update"); }).SetId("E");
        })
        .SetId("E");

    TweenStep(engine, 0.1f);
    // C is missing because B, created earlier, killed it before its turn. D appears once although
    // Complete was called from within its own setter.
    EXPECT_EQ(log, (std::vector<std::string>{"D done", "E done"}));  // F waits for the next update
    // E itself has ended; the id is found because F, started in E's completion, carries it too.
    EXPECT_TRUE(Tweens::IsTweening("E"));
    TweenStep(engine, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"D done", "E done", "F update"}));
    EXPECT_EQ(aUpdates, 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(c.IsActive());
    // A and C were killed, D and E completed, and F used up its 0.1 s in the second step. B's 1 s
    // is still running.
    EXPECT_EQ(engine.tweens().ActiveCount(), 1);  // only B is left
}

TEST(Tween, SteadyPlayReusesPooledTweens) {
    Engine engine;
    Transform* t = GameObject::Create("box")->transform();
    int peak = 0;
    for (int round = 0; round < 50; ++round) {
        Tweens::Scale(t, 2.0f, 0.1f).SetLoops(2, LoopType::Yoyo).SetId("pulse");
        Tweens::NewSequence().Append(Tweens::LocalMoveX(t, 1.0f, 0.1f)).AppendCallback([] {});
        // Twenty frames of 0.02 s make 0.4 s, enough for the 0.2 s yoyo and the 0.1 s sequence to
        // end before the next round.
        engine.RunFrames(20, 0.02f);
        // The pool size after the second round is the yardstick; the 48 rounds after it must get
        // by with the same tweens.
        if (round == 1) peak = engine.tweens().PooledCount();
    }
    EXPECT_EQ(engine.tweens().PooledCount(), peak);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST(Tween, BadArgumentsAreLoggedAndGiveADeadTween) {
    Engine engine;
    // Has to exist before the calls below, whose errors it collects.
    Log::Capture capture;
    // Even a refused tween returns something that setters can be chained on, so callers need no
    // check in between.
    EXPECT_FALSE(Tweens::Move(nullptr, glm::vec3(1.0f), 1.0f).SetEase(Ease::OutBack).IsActive());
    EXPECT_FALSE(Tweens::Float(0, 1, 1, nullptr).IsActive());
    float v = 0.0f;
    Tweens::Float(0, 1, -2.0f, [&](float x) { v = x; });  // a negative length ends at once
    // A step of zero time is enough to finish the tween, and it still hands over its end value.
    TweenStep(engine, 0.0f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Move"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Float"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "duration"));
}

}  // namespace
}  // namespace hl
