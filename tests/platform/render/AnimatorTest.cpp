/*
 * Tests the Animator's parameter store, its use of frame time and its loading from JSON.
 * Parameters come into being when set, reset or loaded, and a read leaves the store as it was,
 * which the tests check through parameterCount. A trigger stays pending until it is consumed or
 * reset. The tests add an Animator to a bare object, so they consume triggers themselves.
 */
#include "platform/render/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(Animator, ParametersOfEachKindAndUnknownNames) {
    Engine engine;
    auto* a = GameObject::Create("Hero")->AddComponent<Animator>();

    // Reads of names never set give defaults and create nothing.
    EXPECT_FALSE(a->GetBool("IsWalking"));
    EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(a->GetInteger("WalkState"), 0);
    EXPECT_FALSE(a->GetTrigger("FireTrigger"));
    EXPECT_FALSE(a->ConsumeTrigger("FireTrigger"));
    // Still zero after five reads, ConsumeTrigger included. A misspelt name in a read therefore
    // leaves no parameter behind.
    EXPECT_EQ(a->parameterCount(), 0);

    a->SetBool("IsWalking", true);
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("WalkState", 3);
    a->SetTrigger("FireTrigger");
    EXPECT_EQ(a->parameterCount(), 4);
    EXPECT_TRUE(a->GetBool("IsWalking"));
    EXPECT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a->GetInteger("WalkState"), 3);
    EXPECT_TRUE(a->GetTrigger("FireTrigger"));
    // The kind comes from the setter that created the parameter.
    EXPECT_EQ(a->KindOf("IsWalking"), Animator::Kind::Bool);
    EXPECT_EQ(a->KindOf("WalkState"), Animator::Kind::Int);
    EXPECT_EQ(a->KindOf("FireTrigger"), Animator::Kind::Trigger);

    // A figure reads a bool walk flag as a float.
    EXPECT_EQ(a->GetFloat("IsWalking"), 1.0f);
    a->SetBool("IsWalking", false);
    EXPECT_EQ(a->GetFloat("IsWalking"), 0.0f);
    // Setting an existing name again does not add a parameter.
    a->SetFloat("Speed", 0.0f);
    EXPECT_EQ(a->parameterCount(), 4);
}

TEST(Animator, TriggersStayUntilConsumedOrReset) {
    Engine engine;
    auto* a = GameObject::Create("Zombie")->AddComponent<Animator>();
    a->SetTrigger("BeAttackTrigger");
    a->SetTrigger("BeAttackTrigger");  // setting twice is still one pending trigger
    engine.RunFrames(3);               // no figure here: nothing consumes it
    EXPECT_TRUE(a->GetTrigger("BeAttackTrigger"));
    // Consuming reports the pending trigger and clears it in one call, so the second call returns
    // false although the trigger had been set twice.
    EXPECT_TRUE(a->ConsumeTrigger("BeAttackTrigger"));
    EXPECT_FALSE(a->ConsumeTrigger("BeAttackTrigger"));
    EXPECT_FALSE(a->GetTrigger("BeAttackTrigger"));

    a->SetTrigger("BornTrigger");
    a->ResetTrigger("BornTrigger");
    EXPECT_FALSE(a->ConsumeTrigger("BornTrigger"));
    // Resetting a trigger never set declares it without setting it.
    a->ResetTrigger("SkillTrigger");
    // Unlike a read, a reset creates the parameter, so it exists while its trigger is not pending.
    EXPECT_TRUE(a->HasParameter("SkillTrigger"));
    EXPECT_FALSE(a->GetTrigger("SkillTrigger"));
}

TEST(Animator, DeltaTimeFollowsSpeedAndNormalizedTimeWraps) {
    Engine engine;
    auto* a = GameObject::Create("Hero")->AddComponent<Animator>();
    // Runs one frame so that there is a frame time to scale; deltaTime() is that time multiplied
    // by speed, here 0.1 * 0.5 = 0.05 once the speed is halved.
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(a->deltaTime(), 0.1f);
    a->speed = 0.5f;
    EXPECT_FLOAT_EQ(a->deltaTime(), 0.05f);
    // A speed of zero freezes the animator's time, and the result is exactly zero, so no tolerance
    // is needed.
    a->speed = 0.0f;
    EXPECT_EQ(a->deltaTime(), 0.0f);

    // 0.75 + 0.5 = 1.25, which wraps to 0.25. The sum starts from 0, so the frame run above has
    // not advanced the normalized time by itself.
    a->AdvanceNormalizedTime(0.75f);
    a->AdvanceNormalizedTime(0.5f);
    EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-6f);
    // Negative values wrap upwards into the range: -0.25 becomes 0.75. A plain fmod would keep the
    // sign and give -0.25.
    a->SetNormalizedTime(-0.25f);
    EXPECT_NEAR(a->normalizedTime(), 0.75f, 1e-6f);
}

TEST(Animator, LoadsDefaultsAndReportsBadOnes) {
    Engine engine;
    GameObject* go = GameObject::Create("Zombie");
    auto* a = go->AddComponent<Animator>();
    // The JSON type picks the kind: true makes a bool, 1.5 a float, 2 an int, and the string
    // "trigger" declares a trigger. An array matches none of them.
    const auto json = Fields::Json::parse(R"({
        "speed": 0.5,
        "parameters": {"IsWalk": true, "Speed": 1.5, "WalkState": 2, "BornTrigger": "trigger", "Bad": [1]}
    })");
    // Has to exist before Load, or the errors logged there would be missed.
    Log::Capture capture;
    a->Load(Fields(json, "Templates/Zombie.json: Zombie [Animator]", go, go));
    EXPECT_EQ(a->speed, 0.5f);
    EXPECT_TRUE(a->GetBool("IsWalk"));
    EXPECT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(a->KindOf("Speed"), Animator::Kind::Float);
    EXPECT_EQ(a->GetInteger("WalkState"), 2);
    EXPECT_EQ(a->KindOf("BornTrigger"), Animator::Kind::Trigger);
    // Loading declares the trigger without setting it, so nothing fires on the first frame.
    EXPECT_FALSE(a->GetTrigger("BornTrigger"));
    // The bad entry is left out and the others still load. The error names both the source text
    // given to Fields and the parameter, so the faulty data can be found.
    EXPECT_FALSE(a->HasParameter("Bad"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Templates/Zombie.json"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Bad"));
}

// A named parameter and its name reach the same value, whichever set it and whichever created it.
TEST(Animator, NamedParametersAndNamesAreOneParameter) {
    Engine engine;
    auto* a = GameObject::Create("a")->AddComponent<Animator>();
    const AnimatorParam walk("IsWalk");
    const AnimatorParam speed("Speed");
    const AnimatorParam hit("HitTrigger");
    // Two AnimatorParam objects built from the same text share an id, so separate pieces of code
    // can each make their own and still mean the same parameter.
    EXPECT_EQ(walk.id, AnimatorParam("IsWalk").id);
    EXPECT_NE(walk.id, speed.id);

    a->SetBool(walk, true);
    EXPECT_TRUE(a->GetBool("IsWalk"));
    EXPECT_EQ(a->KindOf("IsWalk"), Animator::Kind::Bool);
    a->SetFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(a->GetFloat(speed), 2.5f);
    a->SetFloat(speed, 1.0f);
    // "IsWalk" and "Speed" count once each, although "Speed" was set by name and then through its
    // AnimatorParam.
    EXPECT_EQ(a->parameterCount(), 2);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);
    EXPECT_FALSE(a->GetBool(hit));  // unknown: the default, nothing created
    EXPECT_EQ(a->parameterCount(), 2);
    a->SetTrigger(hit);
    EXPECT_TRUE(a->ConsumeTrigger("HitTrigger"));
    // The trigger was set through the AnimatorParam and consumed by name, so there is nothing left
    // to consume through either.
    EXPECT_FALSE(a->ConsumeTrigger(hit));
    a->SetInteger(AnimatorParam("Count"), 3);
    EXPECT_EQ(a->GetInteger("Count"), 3);
}

}  // namespace
}  // namespace hl
