/*
 * Builds small figures from plain shapes, drives them through their Animator and checks the pose
 * that the Figure component gives their parts after a known number of frames. A test sets a
 * parameter or trigger, runs at least one frame so the figure can read it, then reads back angles,
 * positions, colours or progress values. The last test loads its figure from JSON to cover renamed
 * parts and parameters; the others assemble theirs in code with MakeRig. Where a loop builds a rig
 * for each case, it destroys it at the end of the pass, because the engine outlives the pass.
 */
#include "platform/render/Figure.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/render/Animator.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace hl {
namespace {

// The step passed to each Frame call here, so 0.5 s is 30 frames and the timings below can be
// counted in whole frames.
constexpr float kDt = 1.0f / 60.0f;

// Bare pointers into one figure, for short test code. They own nothing, and none may be used once
// root has been destroyed.
struct Rig {
    GameObject* root;
    Animator* animator;
    Figure* figure;
    GameObject* Part(Figure::Part p) const { return figure->part(p); }
};

// A hero-sized figure: hips at 1.1, the far arm and leg behind the torso (larger z), the weapon held
// in the near hand, and an eye that is not a posed part but still belongs to the figure.
Rig MakeRig(glm::vec3 euler = {0, 0, 0}, glm::vec3 scale = {1, 1, 1}) {
    GameObject* root = GameObject::Create("Hero");
    // The figure is put together while inactive and switched on last, so it goes live with its
    // parts, turn and scale already in place.
    root->SetActive(false);
    auto add = [](const char* name, Transform* parent, glm::vec3 pos) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        auto* shape = go->AddComponent<ShapeRenderer>();
        // The green of 0.8 matters later: the dissolve test halves it with a tint and expects 0.4.
        shape->color = {0.6f, 0.8f, 0.4f, 1.0f};
        shape->outlineWidth = 0.05f;
        return go;
    };
    add("LegL", root->transform(), {0.0f, 1.1f, 0.03f});
    add("LegR", root->transform(), {0.0f, 1.1f, -0.03f});
    add("Torso", root->transform(), {0.0f, 1.1f, 0.0f});
    GameObject* head = add("Head", root->transform(), {0.0f, 2.2f, 0.0f});
    add("Eye", head->transform(), {0.1f, 0.1f, -0.01f});
    add("ArmL", root->transform(), {0.0f, 2.0f, 0.05f});
    GameObject* armR = add("ArmR", root->transform(), {0.0f, 2.0f, -0.05f});
    // Positions are relative to the parent, so the weapon rests at (0.3, 1.3, -0.06) in the
    // figure's space, and turning the arm carries it along.
    add("Weapon", armR->transform(), {0.3f, -0.7f, -0.01f});
    // Braces evaluate from left to right, so the Animator is already on the root when the Figure
    // is added.
    Rig rig{root, root->AddComponent<Animator>(), root->AddComponent<Figure>()};
    root->transform()->SetLocalEulerAngles(euler);
    root->transform()->SetLocalScale(scale);
    root->SetActive(true);
    return rig;
}

// A part's turn about local z, in degrees (-180..180); parts rest unrotated in these rigs.
float Angle(const GameObject* part) {
    const glm::quat q = part->transform()->localRotation();
    // A turn by a about z is stored as z = sin(a/2), w = cos(a/2), hence the doubled atan2. The
    // same turn may also be stored with both signs flipped: 30 degrees then gives atan2 = -165,
    // doubled -330, and the wrap below brings it back to 30.
    float a = glm::degrees(2.0f * std::atan2(q.z, q.w));
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

glm::vec3 WorldUp(const GameObject* part) {
    // The zero in the fourth place keeps the part's position out of the result, and normalizing
    // removes its scale, which leaves only a direction.
    return glm::normalize(glm::vec3(part->transform()->localToWorldMatrix() * glm::vec4(0, 1, 0, 0)));
}

void RunFor(Engine& engine, float seconds) {
    // Rounded, not truncated: 0.4 s divided by the step may come out just under 24, and cutting it
    // off would lose a frame.
    engine.RunFrames(static_cast<int>(std::lround(seconds / kDt)), kDt);
}

TEST(Figure, WalkSwingsLegsAndArmsOverACycleAndSettlesWhenStopped) {
    Engine engine;
    Rig rig = MakeRig();
    // Read from the recipe, so the limits below follow the figure's default swing when that is
    // retuned.
    const float swing = rig.figure->recipe.legSwing;
    rig.animator->SetFloat("Speed", 3.0f);
    float lo = 0.0f, hi = 0.0f;
    for (int i = 0; i < 90; ++i) {
        engine.Frame(kDt);
        const float l = Angle(rig.Part(Figure::LegL));
        lo = std::min(lo, l);
        hi = std::max(hi, l);
        ASSERT_NEAR(Angle(rig.Part(Figure::LegR)), -l, 1e-3f);
        // Near the middle of the swing both angles are close to zero and the sign of their product
        // says little, so the arm is compared only once the leg is clearly off centre.
        if (std::abs(l) > 1.0f) {
            // The arm on the same side swings against its leg.
            ASSERT_LT(Angle(rig.Part(Figure::ArmL)) * l, 0.0f);
        }
    }
    // The frames may step over the exact peak of the swing, so nine tenths of it is enough each
    // way. The upper limit is strict, as the leg must not swing past its recipe.
    EXPECT_GT(hi, 0.9f * swing);
    EXPECT_LT(lo, -0.9f * swing);
    EXPECT_LE(hi, swing + 1e-3f);

    rig.animator->SetFloat("Speed", 0.0f);
    RunFor(engine, 0.4f);
    for (Figure::Part p : {Figure::LegL, Figure::LegR, Figure::ArmL, Figure::ArmR}) {
        EXPECT_NEAR(Angle(rig.Part(p)), 0.0f, 0.5f) << p;
    }
    // Exact on purpose: the walk has to fade out completely within the 24 frames, not just creep
    // towards zero.
    EXPECT_EQ(rig.figure->walkWeight(), 0.0f);
}

TEST(Figure, CycleRateIsProportionalToTheWalkValue) {
    Engine engine;
    Rig rig = MakeRig();
    const float rate = rig.figure->recipe.strideRate;
    for (float speed : {1.0f, 2.0f}) {
        rig.animator->SetFloat("Speed", speed);
        // Both speeds share one rig, so the cycle is wound back to its start. At speed 2 for half
        // a second the expected value is the stride rate itself, at speed 1 half of it.
        rig.animator->SetNormalizedTime(0.0f);
        RunFor(engine, 0.5f);
        EXPECT_NEAR(rig.animator->normalizedTime(), rate * speed * 0.5f, 0.01f) << speed;
    }
}

TEST(Figure, SpeedZeroFreezesThePoseAndKeepsTriggersWaiting) {
    Engine engine;
    Rig rig = MakeRig();
    rig.animator->SetFloat("Speed", 3.0f);
    RunFor(engine, 0.3f);
    rig.animator->speed = 0.0f;
    // One frame at speed zero before the pose is recorded, so the comparison is between two frozen
    // moments.
    engine.Frame(kDt);
    std::vector<glm::quat> before;
    for (int p = 0; p < Figure::kPartCount; ++p)
        before.push_back(rig.Part(Figure::Part(p))->transform()->localRotation());
    // A trigger and a death both arrive during the freeze. Through the next 30 frames the first
    // must stay unconsumed and the second must not start the fall.
    rig.animator->SetTrigger("Attack");
    rig.animator->SetBool("Dead", true);
    RunFor(engine, 0.5f);
    for (int p = 0; p < Figure::kPartCount; ++p) {
        // Compared without tolerance, since even a slow drift would mean the pose is still being
        // advanced.
        EXPECT_EQ(rig.Part(Figure::Part(p))->transform()->localRotation(), before[static_cast<size_t>(p)])
            << p;
    }
    EXPECT_TRUE(rig.animator->GetTrigger("Attack"));
    EXPECT_EQ(rig.figure->fallProgress(), 0.0f);

    rig.animator->speed = 1.0f;
    // Death is withdrawn before time runs again, so that the first live frame shows just the
    // waiting attack: it consumes the trigger and starts the motion.
    rig.animator->SetBool("Dead", false);
    engine.Frame(kDt);
    EXPECT_FALSE(rig.animator->GetTrigger("Attack"));
    EXPECT_TRUE(rig.figure->isAttacking());
}

TEST(Figure, TriggersPlayAQuickMotionAndReturnToRest) {
    Engine engine;
    struct Case {
        const char* trigger;
        Figure::Part part;
        float atLeast;  // degrees at the peak
    };
    // Hit moves both the head and the torso, by different amounts, so it appears twice and each
    // part is measured on a new rig.
    const Case cases[] = {
        {"Attack", Figure::ArmR, 15.0f}, {"Hit", Figure::Head, 5.0f}, {"Hit", Figure::Torso, 4.0f}};
    for (const Case& c : cases) {
        Rig rig = MakeRig();
        engine.Frame(kDt);
        rig.animator->SetTrigger(c.trigger);
        // Starting at zero means only positive turns count. A positive turn carries a hanging arm
        // towards local +x, the way the figure faces.
        float peak = 0.0f;
        for (int i = 0; i < 30; ++i) {
            engine.Frame(kDt);
            peak = std::max(peak, Angle(rig.Part(c.part)));
        }
        EXPECT_FALSE(rig.animator->GetTrigger(c.trigger)) << c.trigger;
        EXPECT_GE(peak, c.atLeast) << c.trigger << " " << c.part;
        // The loop above lasts half a second, which has to cover the whole motion including the
        // way back to rest.
        EXPECT_NEAR(Angle(rig.Part(c.part)), 0.0f, 0.5f) << c.trigger << " " << c.part;
        GameObject::DestroyImmediate(rig.root);
    }
}

TEST(Figure, DeathFallReachesTheGroundFacingEitherWay) {
    Engine engine;
    // Facing left is reached in two ways, by a half turn about y and by a negative x scale. Both
    // negate world x, but only the turn also reverses local depth, so each needs its own case.
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 scale;
        float facing;  // +1 right, -1 left
    };
    const Case cases[] = {
        {"right", {0, 0, 0}, {1, 1, 1}, 1.0f},
        {"turned left", {0, 180, 0}, {1, 1, 1}, -1.0f},
        {"mirrored left", {0, 0, 0}, {-1, 1, 1}, -1.0f},
    };
    for (const Case& c : cases) {
        Rig rig = MakeRig(c.euler, c.scale);
        GameObject* legL = rig.Part(Figure::LegL);

        // Walking: a forward leg swing puts the foot ahead in the facing direction.
        rig.animator->SetFloat("Speed", 3.0f);
        // Waits for the left leg to come forward instead of relying on a fixed moment. The limit
        // of 120 frames keeps a figure that never walks from looping forever; the assertion after
        // it then reports the failure.
        for (int i = 0; i < 120 && Angle(legL) < 10.0f; ++i)
            engine.Frame(kDt);
        ASSERT_GE(Angle(legL), 10.0f) << c.name;
        // The point one unit below the hip stands for the foot. At 10 degrees it is sin(10) = 0.17
        // units ahead, which clears the limit of 0.1 whichever way the figure faces.
        const glm::vec3 foot = legL->transform()->TransformPoint({0, -1, 0});
        EXPECT_GT((foot.x - legL->transform()->position().x) * c.facing, 0.1f) << c.name;
        // The far arm stays behind the near one however the figure is turned.
        EXPECT_GT(rig.Part(Figure::ArmL)->transform()->position().z,
                  rig.Part(Figure::ArmR)->transform()->position().z)
            << c.name;

        rig.animator->SetFloat("Speed", 0.0f);
        rig.animator->SetBool("Dead", true);
        RunFor(engine, 0.2f);
        // Sampled after 0.2 s to show that the fall takes time: the torso has left upright but is
        // not down yet. The further 0.3 s must finish it.
        const float midway = Angle(rig.Part(Figure::Torso));
        EXPECT_GT(midway, 5.0f) << c.name;
        EXPECT_LT(midway, 80.0f) << c.name;
        RunFor(engine, 0.3f);
        EXPECT_EQ(rig.figure->fallProgress(), 1.0f) << c.name;
        for (Figure::Part p : {Figure::Torso, Figure::Head, Figure::LegL, Figure::LegR}) {
            // A quarter turn about local z takes up from (0, 1) to (-1, 0), opposite to the facing
            // side. Facing right that gives world x = -1, facing left +1.
            const glm::vec3 up = WorldUp(rig.Part(p));
            // Lying on its back: the body's up points away from where it faced.
            EXPECT_NEAR(up.x, -c.facing, 1e-3f) << c.name << " part " << p;
            EXPECT_NEAR(up.y, 0.0f, 1e-3f) << c.name << " part " << p;
        }
        // The torso's origin starts at hip height, 1.1, and the root stands at y = 0, so the fall
        // has to lower the body as well as turn it.
        EXPECT_NEAR(rig.Part(Figure::Torso)->transform()->position().y, 0.0f, 1e-3f) << c.name;
        GameObject::DestroyImmediate(rig.root);
    }
}

TEST(Figure, DissolveHidesEveryPieceAndTheTintCovers) {
    Engine engine;
    Rig rig = MakeRig();
    std::vector<ShapeRenderer*> pieces;
    rig.root->GetComponentsInChildren(pieces);
    ASSERT_EQ(pieces.size(), 8u);  // seven parts and the eye
    auto totalAlpha = [&] {
        float sum = 0.0f;
        for (ShapeRenderer* s : pieces)
            sum += s->color.a;
        return sum;
    };

    Material& m = rig.figure->material();
    m.SetFloat(Material::kSliceAmount, 0.5f);
    engine.Frame(kDt);
    const float half = totalAlpha();
    // Eight whole pieces add up to 8. Half dissolved, the sum must lie strictly between that and
    // nothing, without fixing how the loss is shared among the pieces.
    EXPECT_LT(half, 8.0f);
    EXPECT_GT(half, 0.0f);

    m.SetFloat(Material::kSliceAmount, 1.0f);
    engine.Frame(kDt);
    for (ShapeRenderer* s : pieces) {
        EXPECT_EQ(s->color.a, 0.0f) << s->gameObject()->name;
        // The outline has its own colour, so hiding the fill alone would leave an empty contour on
        // screen.
        EXPECT_EQ(s->outlineColor.a, 0.0f) << s->gameObject()->name;
    }

    // A respawned enemy sets the slice back to 0 and is whole again, in the material's tint.
    m.SetFloat(Material::kSliceAmount, 0.0f);
    m.color = {1.0f, 0.5f, 1.0f, 1.0f};
    engine.Frame(kDt);
    for (ShapeRenderer* s : pieces) {
        EXPECT_FLOAT_EQ(s->color.a, 1.0f) << s->gameObject()->name;
        // 0.8 green times the tint's 0.5. This and the full alpha show that the tint is applied to
        // the piece's original colour: multiplying the colour left by the previous frame would
        // keep alpha at zero.
        EXPECT_FLOAT_EQ(s->color.g, 0.4f) << s->gameObject()->name;
    }
}

// Whether a part's art is being cut at a ground line, and where.
std::optional<float> Clip(const GameObject* part) {
    return part->GetComponent<ShapeRenderer>()->groundClip;
}

TEST(Figure, BirthClimbsOutOfTheGroundCutAtTheGroundLine) {
    Engine engine;
    Rig rig = MakeRig({0, 0, 0});
    rig.root->transform()->SetPosition({3.0f, 0.5f, 0.0f});  // the ground line is the figure's own y
    rig.figure->recipe.bornTrigger = "Born";
    rig.figure->recipe.bornDepth = 2.5f;
    rig.figure->recipe.bornReach = 60.0f;
    engine.Frame(kDt);
    EXPECT_FALSE(Clip(rig.Part(Figure::Head)).has_value());
    // Taken after a frame of ordinary standing and before the trigger, as the height from which
    // the sinking is measured.
    const float torsoRest = rig.Part(Figure::Torso)->transform()->localPosition().y;
    rig.animator->SetTrigger("Born");
    struct Moment {
        float at;                       // seconds after the trigger
        float sinkAtLeast, sinkAtMost;  // units the torso is below its rest (breathing aside)
        bool cut;                       // the pieces are cut at the ground
        bool armsRaised;
    };
    // With a depth of 2.5 the figure starts almost fully sunk, still has well over half the depth
    // to climb after 0.4 s, and is out and uncut just after one second.
    const Moment moments[] = {
        {kDt, 2.4f, 2.5f, true, true},
        {0.4f, 1.45f, 1.8f, true, true},
        {1.02f, 0.0f, 0.0f, false, false},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Time carries over from one moment to the next, so only the missing frames are run. The
        // small margin stops rounding in the sum from adding a frame: 0.4 s is reached after 24
        // frames, not 25.
        for (; now < m.at - 1e-4f; now += kDt)
            engine.Frame(kDt);
        EXPECT_FALSE(rig.animator->GetTrigger("Born"));
        const float sink = torsoRest - rig.Part(Figure::Torso)->transform()->localPosition().y;
        EXPECT_GE(sink, m.sinkAtLeast - 0.02f);
        EXPECT_LE(sink, m.sinkAtMost + 0.02f);
        for (int p = 0; p < Figure::kPartCount; ++p) {
            const std::optional<float> clip = Clip(rig.Part(Figure::Part(p)));
            ASSERT_EQ(clip.has_value(), m.cut) << p;
            if (clip) {
                // The line is the root's world height, the same for each part, although the parts
                // themselves are rising through it.
                EXPECT_FLOAT_EQ(*clip, 0.5f) << p;
            }
        }
        EXPECT_EQ(Angle(rig.Part(Figure::ArmL)) > 5.0f, m.armsRaised);
    }
    EXPECT_EQ(rig.figure->bornProgress(), 1.0f);
}

TEST(Figure, BirthEndsEarlyOnAWalkOrADeathAndNeedsItsTrigger) {
    Engine engine;
    struct Case {
        const char* name;
        const char* trigger;  // the recipe's birth trigger
        float walk;
        bool dead;
        float doneBy;  // seconds after the trigger
    };
    // In the first case 0.8 s of a one-second birth is left when walking starts. At four times the
    // pace that takes 0.2 s, so it is over at 0.4 s, with 0.05 s to spare.
    const Case cases[] = {
        {"walks after 0.2 s: the rest goes four times as fast", "Born", 3.0f, false, 0.2f + 0.8f / 4 + 0.05f},
        {"dies after 0.2 s: whole at once", "Born", 0.0f, true, 0.2f + 2 * kDt},
        {"no birth in the recipe", "", 0.0f, false, kDt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        rig.figure->recipe.bornTrigger = c.trigger;
        engine.Frame(kDt);
        rig.animator->SetTrigger("Born");
        RunFor(engine, 0.2f);
        rig.animator->SetFloat("Speed", c.walk);
        rig.animator->SetBool("Dead", c.dead);
        RunFor(engine, c.doneBy - 0.2f);
        // Progress of 1 means no birth is under way, so it also holds for the figure whose recipe
        // has none.
        EXPECT_EQ(rig.figure->bornProgress(), 1.0f);
        EXPECT_FALSE(Clip(rig.Part(Figure::Head)).has_value());
        // Without a birth of its own the figure leaves the trigger for whoever else reads it.
        EXPECT_EQ(rig.animator->GetTrigger("Born"), std::string(c.trigger).empty());
        GameObject::DestroyImmediate(rig.root);
    }
}

TEST(Figure, LeapArcsThroughTheAirAndChargeLeansTheHeadDown) {
    Engine engine;
    Rig rig = MakeRig();
    Figure::Recipe& r = rig.figure->recipe;
    r.leapTrigger = "Leap";
    r.leapTime = 1.0f;
    r.leapHeight = 1.5f;
    r.leapReach = 40.0f;
    r.chargeParam = "Charging";
    r.chargeLean = -30.0f;
    r.chargeHeadDip = -20.0f;
    engine.Frame(kDt);
    Transform* torso = rig.Part(Figure::Torso)->transform();
    Transform* head = rig.Part(Figure::Head)->transform();
    const glm::vec3 torsoRest = torso->localPosition();
    const glm::vec3 headRest = head->localPosition();

    rig.animator->SetTrigger("Leap");
    // Half of the one-second leap, where the arc peaks: the torso must be up by the full
    // leapHeight and the arm close to its reach of 40 degrees.
    RunFor(engine, 0.5f);
    EXPECT_TRUE(rig.figure->isLeaping());
    EXPECT_NEAR(torso->localPosition().y - torsoRest.y, 1.5f, 0.05f);
    EXPECT_GT(Angle(rig.Part(Figure::ArmR)), 35.0f);
    // Brings the total to 1.05 s, just past the landing.
    RunFor(engine, 0.55f);
    EXPECT_FALSE(rig.figure->isLeaping());
    EXPECT_NEAR(torso->localPosition().y, torsoRest.y, 0.03f);

    rig.animator->SetBool("Charging", true);
    RunFor(engine, 0.3f);
    EXPECT_EQ(rig.figure->chargeWeight(), 1.0f);
    // Leaning forward (local +x) about the hips brings the head forward and down, turned further down.
    EXPECT_GT(head->localPosition().x - headRest.x, 0.3f);
    // The head rests 1.1 above the hips. Leaning 30 degrees moves it 1.1 * sin(30) = 0.55 forward
    // and lowers it by 1.1 * (1 - cos(30)) = 0.15, so both limits leave some room.
    EXPECT_LT(head->localPosition().y, headRest.y - 0.05f);
    // The lean and the dip add up: -30 and -20 give -50 degrees.
    EXPECT_LT(Angle(rig.Part(Figure::Head)), -45.0f);
    rig.animator->SetBool("Charging", false);
    RunFor(engine, 0.3f);
    EXPECT_EQ(rig.figure->chargeWeight(), 0.0f);
    EXPECT_NEAR(head->localPosition().x, headRest.x, 0.02f);
}

TEST(Figure, OverlaysAreNeitherTintedNorDissolved) {
    Engine engine;
    Rig rig = MakeRig();
    GameObject* bar = GameObject::Create("Bar", rig.root->transform());
    auto* fill = GameObject::Create("Fill", bar->transform())->AddComponent<ShapeRenderer>();
    rig.figure->recipe.overlays = {"Bar"};
    // The bar was hung on after the figure went live and the overlay list changed too, so the
    // figure has to look through its children again.
    rig.figure->Rebind();
    rig.figure->material().color = {0.5f, 0.5f, 0.5f, 1.0f};
    rig.figure->material().SetFloat(Material::kSliceAmount, 1.0f);
    engine.Frame(kDt);
    EXPECT_EQ(rig.Part(Figure::Torso)->GetComponent<ShapeRenderer>()->color.a, 0.0f);
    // The fill sits below the named overlay, not in the list itself, so this shows that the
    // exemption covers what hangs under it.
    EXPECT_EQ(fill->color, glm::vec4(1.0f));
}

TEST(Figure, TemplateDataRenamesPartsAndParameters) {
    Engine engine;
    RegisterRenderComponents();
    RegisterFigureComponents();
    // Templates stay registered beyond a single test, so a repeated run in the same process must
    // not add this one again.
    if (!Templates::Has("FigureTest_Zombie")) {
        ASSERT_TRUE(Templates::AddFromText("Templates/FigureTest.json", R"({
          "FigureTest_Zombie": {
            "name": "Zombie", "rotation": [0, 180, 0],
            "components": [
              {"type": "Animator", "parameters": {"IsWalk": false, "IsDead": false, "BeAttackTrigger": "trigger"}},
              {"type": "Figure", "parts": {"Torso": "Body"}, "walkParam": "IsWalk", "strideRate": 1.5,
               "legSwing": 40, "deadParam": "IsDead", "hitTriggers": ["BeAttackTrigger"],
               "pivots": {"LegL": [0, 0], "ArmL": [0, 0.1]}, "material": {"color": "#80ff80"}}
            ],
            "children": [
              {"name": "Body", "position": [0, 1, 0], "components": [{"type": "ShapeRenderer", "size": [0.8, 1]}]},
              {"name": "LegL", "position": [0, 1, 0.02], "components": [{"type": "ShapeRenderer"}]},
              {"name": "LegR", "position": [0, 1, -0.02], "components": [{"type": "ShapeRenderer"}]}
            ]
          }
        })"));
    }
    GameObject* zombie = Templates::Instantiate("FigureTest_Zombie");
    ASSERT_NE(zombie, nullptr);
    auto* figure = zombie->GetComponent<Figure>();
    auto* animator = zombie->GetComponent<Animator>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(figure->part(Figure::Torso), nullptr);
    EXPECT_EQ(figure->part(Figure::Torso)->name, "Body");
    EXPECT_EQ(figure->part(Figure::Head), nullptr);  // a figure may lack parts

    // The walk parameter here is a bool, whereas the other tests use a float. Being true has to
    // count as walking.
    animator->SetBool("IsWalk", true);
    float hi = 0.0f;
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kDt);
        hi = std::max(hi, Angle(figure->part(Figure::LegL)));
    }
    // Nine tenths of the template's own 40 degree swing, which shows that the JSON value reached
    // the recipe.
    EXPECT_GT(hi, 36.0f);
    EXPECT_LE(hi, 40.0f + 1e-3f);
    // The tint's red of 0x80 is 128 of 255, multiplied by the shape's default white.
    EXPECT_FLOAT_EQ(figure->part(Figure::Torso)->GetComponent<ShapeRenderer>()->color.r, 128.0f / 255.0f);

    animator->SetTrigger("BeAttackTrigger");
    engine.Frame(kDt);
    EXPECT_TRUE(figure->isFlinching());
    // Death arrives in the middle of a flinch and must still complete its fall within half a
    // second.
    animator->SetBool("IsDead", true);
    RunFor(engine, 0.5f);
    EXPECT_EQ(figure->fallProgress(), 1.0f);
}

}  // namespace
}  // namespace hl
