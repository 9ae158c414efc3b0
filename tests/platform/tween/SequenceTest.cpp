/*
 * Checks how a sequence lays tweens, gaps and callbacks along one timeline, then plays, loops,
 * nests and kills them. The tests create an Engine first, build the sequence, advance that
 * engine's tween manager by fixed steps and compare positions or logged calls. Composition has to
 * be finished before the first update: a started sequence takes no more tweens, and a started
 * tween cannot join one. Most steps are binary fractions such as 0.125 and 0.25, which floats add
 * up exactly, so many results are compared for equality.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace hl {
namespace {

// Updates the tween manager directly, without running an engine frame. With frames at 0 it does
// nothing, which the one-long-frame case below relies on.
void SequenceStep(Engine& engine, float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine.tweens().Update(dt, dt);
}

// Writes "<frame> <what>" lines, so a test can state what happens on which frame.
struct FrameLog {
    // The test's own loop counts this up; the callbacks read it when they run, not when they are
    // made.
    int frame = 0;
    std::vector<std::string> lines;
    void Add(const std::string& what) { lines.push_back(std::to_string(frame) + " " + what); }
    // The returned callback holds a pointer to this log, so the log must stay in place while a
    // tween can still call it. The stream prints floats short, giving "A 1" and "A 0.25".
    std::function<void(float)> Value(const std::string& name) {
        return [this, name](float v) {
            std::ostringstream s;
            s << name << " " << v;
            Add(s.str());
        };
    }
    std::function<void()> Event(const std::string& what) {
        return [this, what] { Add(what); };
    }
};

TEST(TweenSequence, AppendIntervalJoinAndCallbacksHappenOnTheirFrames) {
    Engine engine;
    FrameLog log;
    Sequence& s = Tweens::NewSequence();
    // The timeline in seconds: A 0 to 0.5, a gap to 0.75, then cb1 and B from 0.75 to 1.0. Join
    // starts C together with B, the last appended tween, so C runs from 0.75 to 1.25.
    // InsertCallback takes an absolute time and leaves the end of the timeline where it was.
    s.Append(Tweens::Float(0, 1, 0.5f, log.Value("A")).SetEase(Ease::Linear).OnComplete(log.Event("A done")))
        .AppendInterval(0.25f)
        .AppendCallback(log.Event("cb1"))
        .Append(
            Tweens::Float(0, 1, 0.25f, log.Value("B")).SetEase(Ease::Linear).OnComplete(log.Event("B done")))
        .Join(Tweens::Float(0, 1, 0.5f, log.Value("C")).SetEase(Ease::Linear).OnComplete(log.Event("C done")))
        .InsertCallback(0.125f, log.Event("cb0"))
        .OnComplete(log.Event("sequence done"));
    // C outlasts B, so the joined tween sets the length.
    EXPECT_EQ(s.Duration(), 1.25f);
    // The timeline ends on frame 10 (10 x 0.125 = 1.25); the two further frames show that nothing
    // is called after completion.
    for (log.frame = 1; log.frame <= 12; ++log.frame)
        SequenceStep(engine, 0.125f);
    // On frame 6 the time is exactly 0.75, so cb1 fires and B and C already report their start
    // value 0. Within a frame a tween's value comes before its own completion, and the sequence's
    // completion comes last.
    const std::vector<std::string> expected = {
        "1 A 0.25", "1 cb0",   "2 A 0.5",  "3 A 0.75", "4 A 1",     "4 A done",
        "6 cb1",    "6 B 0",   "6 C 0",    "7 B 0.5",  "7 C 0.25",  "8 B 1",
        "8 B done", "8 C 0.5", "9 C 0.75", "10 C 1",   "10 C done", "10 sequence done",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST(TweenSequence, ChildrenReadTheirStartWhenTheTimelineReachesThem) {
    struct Case {
        const char* name;
        float step;
        int frames;
    };
    // The long frame passes the whole timeline in one update. The second relative move must still
    // start from the 2 that the first one reached, or x would end at 2 instead of 4.
    const Case cases[] = {{"small steps", 0.25f, 4}, {"one long frame", 2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Transform* t = GameObject::Create("box")->transform();
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(t, 2.0f, 0.5f).SetRelative().SetEase(Ease::Linear))
            .Append(Tweens::LocalMoveX(t, 2.0f, 0.5f).SetRelative().SetEase(Ease::Linear))
            .Insert(0.25f, Tweens::LocalMoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear));
        SequenceStep(engine, c.step, c.frames - 1);
        if (c.frames == 4) {
            // The first move has given 2 and half of the second adds 1; the y move, inserted at
            // 0.25, has just finished.
            EXPECT_EQ(t->localPosition(), glm::vec3(3.0f, 1.0f, 0.0f));  // at 0.75 s
        }
        SequenceStep(engine, c.step);
        EXPECT_EQ(t->localPosition(), glm::vec3(4.0f, 1.0f, 0.0f));
    }
}

TEST(TweenSequence, LoopsRestartOrTurnRound) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> xs;  // after each 0.25 s step
        int starts;
        int ends;
    };
    // One loop lasts 0.5 s. With Restart, a step that lands on a loop boundary already shows the
    // next loop's start, hence 0 rather than 1, and only the last loop rests at 1. With Yoyo the
    // second loop runs back from 1 to 0, and the callbacks at both ends still fire once per loop.
    const Case cases[] = {
        {"restart", 3, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 3, 3},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Transform* t = GameObject::Create("box")->transform();
        int starts = 0, ends = 0, done = 0;
        // Two halves of one move: rewinding must leave the first half's start value, not the second's.
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(t, 0.5f, 0.25f).SetEase(Ease::Linear))
            .Append(Tweens::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++ends; })
            .InsertCallback(0.0f, [&] { ++starts; })
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++done; });
        std::vector<float> xs;
        // Two steps more than the expected positions, so a callback or completion repeated after
        // the end would be counted.
        for (size_t i = 0; i < c.xs.size() + 2; ++i) {
            SequenceStep(engine, 0.25f);
            if (i < c.xs.size()) xs.push_back(t->localPosition().x);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(done, 1);
    }
}

TEST(TweenSequence, NestedSequencesRewindWithTheirParent) {
    Engine engine;
    Transform* t = GameObject::Create("box")->transform();
    int innerEnds = 0;
    Sequence& inner = Tweens::NewSequence();
    inner.Append(Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] {
        ++innerEnds;
    });
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(inner)
        .SetLoops(2);
    SequenceStep(engine, 0.25f, 3);
    EXPECT_EQ(t->localPosition(), glm::vec3(0.5f, 1.0f, 0.0f));
    SequenceStep(engine, 0.25f);  // the second loop begins: both moves are back at their starts
    EXPECT_EQ(t->localPosition(), glm::vec3(0.0f, 0.0f, 0.0f));
    // The step that rewinds the loop still fires the inner callback due at the very end of the
    // first one.
    EXPECT_EQ(innerEnds, 1);
    SequenceStep(engine, 0.25f, 4);
    EXPECT_EQ(t->localPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(innerEnds, 2);
}

TEST(TweenSequence, ATweenInASequenceIsDrivenByItOnly) {
    Engine engine;
    Transform* t = GameObject::Create("box")->transform();
    Tween& child = Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetId("child");
    // Taken before the tween is nested; the handle still reaches it afterwards.
    TweenHandle h = child.Handle();
    Tweens::NewSequence().SetDelay(1.0f).Append(child);
    EXPECT_TRUE(child.IsNested());
    SequenceStep(engine, 0.5f);
    EXPECT_EQ(t->localPosition().x, 0.0f);  // the sequence's delay holds it
    EXPECT_EQ(engine.tweens().ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill("child"), 0);  // manager-wide control does not reach into sequences
    h.Pause();                            // nor does its own control, but Kill
    SequenceStep(engine, 0.75f);
    // 1.25 s have passed, 0.25 s of them after the delay: half of the child's 0.5 s, so the Pause
    // had no effect.
    EXPECT_EQ(t->localPosition().x, 0.5f);
    EXPECT_TRUE(h.IsPlaying());
}

TEST(TweenSequence, KilledSequencesStopTheirChildren) {
    struct Case {
        const char* name;
        // Null means that the sequence kills itself from its own callback, in the middle of an
        // update.
        std::function<void(Engine&, GameObject*)> kill;
    };
    const Case cases[] = {
        {"by id", [](Engine&, GameObject*) { EXPECT_EQ(Tweens::Kill("drop"), 1); }},
        {"by its own callback", nullptr},
        {"object destroyed",
         [](Engine& e, GameObject* go) {
             // The zero-length frame lets the engine run once after Destroy without moving the
             // timeline, so no further callback falls due.
             GameObject::Destroy(go);
             e.Frame(0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* go = GameObject::Create("drop");
        std::vector<std::string> log;
        Sequence& s = Tweens::NewSequence().SetId("drop");
        TweenHandle self = s.Handle();
        s.Append(
             Tweens::LocalMoveY(go->transform(), 20.0f, 0.5f).OnComplete([&] { log.push_back("rise done"); }))
            .InsertCallback(0.25f,
                            [&, killSelf = !c.kill] {
                                log.push_back("quarter");
                                if (killSelf) self.Kill();
                            })
            .Append(Tweens::Float(0, 1, 0.5f, [&](float) { log.push_back("fade"); }))
            .AppendCallback([&] { log.push_back("recycle"); })
            .OnComplete([&] { log.push_back("done"); });
        SequenceStep(engine, 0.25f);
        if (c.kill) c.kill(engine, go);
        // Two more seconds, well past the 1 s timeline, so anything left alive would have logged.
        SequenceStep(engine, 0.25f, 8);
        // Killing runs no completion, neither the child's nor the sequence's. Destroying the
        // object also stops the fade, which does not use that object, because the sequence goes as
        // a whole.
        EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
        EXPECT_FALSE(self.IsActive());
        EXPECT_EQ(engine.tweens().ActiveCount(), 0);
    }
}

TEST(TweenSequence, BadCompositionIsLoggedAndIgnored) {
    Engine engine;
    Log::Capture capture;
    Tween& started = Tweens::Float(0, 1, 1, [](float) {});
    // One update is enough to count as started, although the tween has most of its second left.
    SequenceStep(engine, 0.1f);
    Sequence& s = Tweens::NewSequence();
    s.Append(started);
    EXPECT_FALSE(started.IsNested());
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "already started"));

    // Once s is inside outer, appending outer to s would close a circle, so the second call is
    // refused.
    Sequence& outer = Tweens::NewSequence().AppendInterval(1.0f);
    outer.Append(s);
    s.Append(outer);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "contain itself"));

    float late = 0.0f;
    // This update starts outer, which closes it to further tweens.
    SequenceStep(engine, 0.1f);
    outer.Append(Tweens::Float(0, 1, 0.1f, [&](float v) { late = v; }));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "after the sequence started"));
    SequenceStep(engine, 1.0f);
    EXPECT_EQ(late, 1.0f);  // a rejected tween stays free and plays on its own
}

}  // namespace
}  // namespace hl
