/*
 * Runs particle systems through emission, ageing, looping, seeding, JSON loading and drawing, and
 * checks counts, positions, velocities and pixels. Each test creates its Engine before any object.
 * Apart from the loading test, they take an idle system from MakeSystem, set its fields, call Play
 * and then advance it by hand with Simulate or Step. The loading test lets activation start the
 * system and runs an engine frame instead, and the drawing test renders headlessly and reads the
 * picture back.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hl {
namespace {

// A system that waits to be played, driven by Simulate so the test owns the clock.
ParticleSystem* MakeSystem(const char* name = "FX") {
    GameObject* go = GameObject::Create(name);
    // The object stays inactive while the component is added and set up, so activation finds
    // playOnAwake already off and nothing starts before the test calls Play.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rate = 0.0f;
    ps->loop = false;
    // Both ends of the range are equal, so each particle lives exactly 0.5 s unless a test sets
    // another range.
    ps->lifetime = {0.5f, 0.5f};
    go->SetActive(true);
    return ps;
}

// Advances by whole steps until the time is covered. The 1e-5 slack stops float rounding from
// adding one more step: 0.45 s at 0.01 is 45 calls even when the summed t lands just under 0.45.
void Step(ParticleSystem* ps, float seconds, float step = 0.01f) {
    for (float t = 0.0f; t < seconds - 1e-5f; t += step)
        ps->Simulate(step);
}

TEST(ParticleSystem, BurstGivesThatManyParticlesWhichDieAfterTheirLifetime) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0.0f, 12}};
    ps->duration = 0.2f;
    EXPECT_FALSE(ps->isAlive());
    ps->Play();
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 12);
    // The particles are now 0.46 s old at most, still short of their 0.5 s, although the 0.2 s
    // cycle ended long ago. The next 0.1 s takes the total to 0.56 s and past their life.
    Step(ps, 0.45f);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());  // the cycle is over, its particles are not
    Step(ps, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isAlive());
}

TEST(ParticleSystem, StopEndsEmissionAndLetsLiveParticlesFinish) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->loop = true;
    ps->rate = 100.0f;
    ps->Play();
    Step(ps, 0.2f);
    const int live = ps->particleCount();
    // 100 per second for 0.2 s is 20. The margin of one allows for rounding in the last step.
    EXPECT_NEAR(live, 20, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    // The oldest particle is about 0.2 s old at the stop, so 0.1 s more leaves it at 0.3 s, below
    // its 0.5 s life. The 0.5 s that follow outlast even the youngest.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), live);  // nobody emitted, nobody was old enough to die
    Step(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST(ParticleSystem, RateCarriesFractionsAndLoopsRefireBursts) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    // Room well above the 30 expected, so the cap can't decide the count.
    ps->SetMaxParticles(256);
    // Ten seconds outlasts the whole run, so the live count equals the number emitted.
    ps->lifetime = {10.0f, 10.0f};
    ps->rate = 30.0f;  // half a particle per 1/60 s frame
    ps->Play();
    Step(ps, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);

    ParticleSystem* looped = MakeSystem("Looped");
    looped->lifetime = {10.0f, 10.0f};
    looped->loop = true;
    looped->duration = 0.5f;
    looped->startDelay = 0.2f;
    looped->bursts = {{0.0f, 3}, {0.25f, 1}};
    looped->Play();
    Step(looped, 0.15f);
    EXPECT_EQ(looped->particleCount(), 0);  // still in the start delay
    Step(looped, 1.1f);                     // cycles start at 0.2, 0.7 and 1.2
    // The clock stands at 1.25 s. The burst of 3 has fired in all three cycles, but the one at
    // 0.25 s only at 0.45 and 0.95, as its third turn would come at 1.45. That makes 9 + 2 = 11.
    EXPECT_EQ(looped->particleCount(), 3 * 3 + 2);
}

TEST(ParticleSystem, CapacityIsNeverExceeded) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->SetMaxParticles(16);
    ps->loop = true;
    ps->rate = 1000.0f;
    // The burst alone asks for more than three times the capacity, and the rate keeps asking
    // afterwards.
    ps->bursts = {{0.0f, 50}};
    // Short lives free slots again and again during the 200 frames (about 3.3 s), so the cap is
    // tested while refilling as well as on the first fill.
    ps->lifetime = {0.3f, 0.6f};
    ps->Play();
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        ps->Simulate(1.0f / 60.0f);
        ASSERT_LE(ps->particleCount(), 16);
        most = std::max(most, ps->particleCount());
        // A direct Emit must respect the cap too. It comes after the check, so its result is seen
        // on the next pass.
        if (i % 7 == 0) ps->Emit(40);
    }
    // The peak has to reach 16, otherwise the upper bound above could pass with too few particles.
    EXPECT_EQ(most, 16);
}

TEST(ParticleSystem, SameSeedSameParticlesAndTheGameSequenceIsUntouched) {
    Engine engine;
    auto make = [](uint32_t seed) {
        ParticleSystem* ps = MakeSystem();
        ps->SetSeed(seed);
        ps->bursts = {{0.0f, 20}};
        ps->startSpeed = {1.0f, 4.0f};
        // The shortest life, 0.5 s, outlasts the 0.4 s simulated, so all 20 particles are still
        // there to compare by index.
        ps->lifetime = {0.5f, 1.5f};
        ps->spread = 120.0f;
        ps->radius = 0.5f;
        ps->gravity = 9.0f;
        ps->Play();
        Step(ps, 0.4f);
        return ps;
    };
    Random::InitState(99);
    // The first number the shared generator gives after seed 99, kept as the reference for the
    // check below.
    const uint32_t expected = [] {
        Random::InitState(99);
        return Random::NextUInt();
    }();
    // Taking the reference used up a number, so the sequence is rewound. If building or running
    // the three systems drew from the shared generator, the next number would no longer match.
    Random::InitState(99);
    ParticleSystem* a = make(7);
    ParticleSystem* b = make(7);
    ParticleSystem* c = make(8);
    EXPECT_EQ(Random::NextUInt(), expected);

    ASSERT_EQ(a->particleCount(), 20);
    ASSERT_EQ(b->particleCount(), 20);
    // One differing position is enough to show that seed 8 gives another result; single particles
    // may coincide.
    bool anyDifferent = false;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position) << i;
        EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime) << i;
        anyDifferent = anyDifferent || a->particles()[i].position != c->particles()[i].position;
    }
    EXPECT_TRUE(anyDifferent);
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindAMovingSystem) {
    Engine engine;
    for (bool world : {true, false}) {
        ParticleSystem* ps = MakeSystem();
        ps->worldSpace = world;
        // With no speed of its own, the particle can only shift because the system moves.
        ps->startSpeed = {0.0f, 0.0f};
        ps->bursts = {{0.0f, 1}};
        ps->transform()->SetPosition({5.0f, 1.0f, 0.0f});
        ps->Play();
        ps->Simulate(0.01f);
        // The move comes after emission. A world space particle stays at x = 5, while a local one
        // is carried along to x = 8.
        ps->transform()->SetPosition({8.0f, 1.0f, 0.0f});
        const glm::vec3 p = ps->particles()[0].position;
        // Local particles store positions relative to the system, so they go through its transform
        // before comparison; world space ones are used as they are.
        const glm::vec3 seen = world ? p : ps->transform()->TransformPoint(p);
        EXPECT_NEAR(seen.x, world ? 5.0f : 8.0f, 1e-4f) << "worldSpace " << world;
    }
}

TEST(ParticleSystem, EmitsAlongItsObjectsFacing) {
    Engine engine;
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 scale;
        // Sign of the world x velocity. With a fixed speed of 2 and no spread, "turned" expects
        // exactly -2: half a turn about y points local +x at world -x, as does a negative x scale.
        float expectedX;
    };
    const Case cases[] = {
        {"right", {0, 0, 0}, {1, 1, 1}, 1.0f},
        {"turned", {0, 180, 0}, {1, 1, 1}, -1.0f},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, -1.0f},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem(c.name);
        ps->direction = 0.0f;  // along local +x
        ps->spread = 0.0f;
        ps->startSpeed = {2.0f, 2.0f};
        ps->bursts = {{0.0f, 1}};
        ps->transform()->SetLocalEulerAngles(c.euler);
        ps->transform()->SetLocalScale(c.scale);
        ps->Play();
        ps->Simulate(0.01f);
        EXPECT_NEAR(ps->particles()[0].velocity.x, 2.0f * c.expectedX, 1e-4f) << c.name;
    }
}

TEST(ParticleSystem, LoadsItsRecipeAndReportsBadFields) {
    Engine engine;
    GameObject* go = GameObject::Create("FX_shouji02_hg");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    // The recipe mixes the accepted notations: a burst as a pair or as an object, a range as two
    // numbers or as one that fills both ends (startSpeed 3 becomes 3 to 3), and a colour with or
    // without alpha digits.
    const auto json = Fields::Json::parse(R"({
        "duration": 0.5, "loop": false, "rate": 0, "bursts": [[0, 8], {"time": 0.1, "count": 4}],
        "lifetime": [0.2, 0.4], "startSpeed": 3, "direction": 45, "spread": 90, "gravity": 5,
        "startSize": 0.4, "endSize": 0.1, "startColor": "#ff8800", "endColor": "#ff000000",
        "shape": "circle", "blend": "additive", "worldSpace": false, "playOnAwake": true,
        "maxParticles": 32, "seed": 11, "sortingOrder": 3
    })");
    // Loading happens while the object is inactive, so playOnAwake from the recipe is in place
    // when activation looks at it.
    ps->Load(Fields(json, "Templates/FX.json: FX_shouji02_hg [ParticleSystem]", go, go));
    EXPECT_EQ(ps->bursts.size(), 2u);
    EXPECT_EQ(ps->bursts[1].count, 4);
    EXPECT_EQ(ps->lifetime, glm::vec2(0.2f, 0.4f));
    EXPECT_EQ(ps->startSpeed, glm::vec2(3.0f, 3.0f));
    EXPECT_EQ(ps->maxParticles(), 32);
    EXPECT_EQ(ps->seed(), 11u);
    EXPECT_EQ(ps->shape, ParticleSystem::ParticleShape::Circle);
    EXPECT_EQ(ps->blend, BlendMode::Additive);
    EXPECT_EQ(ps->sortingOrder, 3);
    EXPECT_FLOAT_EQ(ps->endColor.a, 0.0f);
    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrames(1);
    // Only the burst at time 0 has fired after one frame; the 4 due at 0.1 s are still to come and
    // the rate is 0.
    EXPECT_EQ(ps->particleCount(), 8);

    Log::Capture capture;
    // Three separate faults: a burst without a count, an unknown shape name and a capacity of
    // zero. Each must be reported by field name, and the capacity must still end up at 1 or more.
    const auto bad = Fields::Json::parse(R"({"bursts": [[0]], "shape": "star", "maxParticles": 0})");
    ps->Load(Fields(bad, "Templates/FX.json: Bad [ParticleSystem]", go, go));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "bursts"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "shape"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "maxParticles"));
    EXPECT_GE(ps->maxParticles(), 1);
}

TEST(ParticleSystem, DrawsFadingQuadsAndCirclesWhereItsParticlesAre) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = {160, 120}});
    ASSERT_TRUE(display.ok());
    // One world unit is one pixel, the origin at the screen centre (80, 60).
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the height of the view: 120 pixels over 2 x 60 units.
    cam->orthographicSize = 60.0f;
    cam->backgroundColor = {0, 0, 0, 1};

    struct Case {
        const char* name;
        ParticleSystem::ParticleShape shape;
        float x;
    };
    for (const Case& c : {Case{"quad", ParticleSystem::ParticleShape::Quad, -40.0f},
                          Case{"circle", ParticleSystem::ParticleShape::Circle, 40.0f}}) {
        ParticleSystem* ps = MakeSystem(c.name);
        ps->transform()->SetPosition({c.x, 0, 0});
        ps->shape = c.shape;
        ps->startSpeed = {0.0f, 0.0f};
        ps->startSize = ps->endSize = 20.0f;
        ps->startColor = {1, 0, 0, 1};
        ps->endColor = {1, 0, 0, 0};
        ps->lifetime = {1.0f, 1.0f};
        ps->bursts = {{0.0f, 1}};
        ps->Play();
        // A tiny step fires the burst but uses only a thousandth of the 1 s life, so the colour
        // has hardly begun to fade.
        ps->Simulate(0.001f);
    }
    Renderer renderer;
    std::vector<uint8_t> rgba;
    glm::ivec2 size;
    // Red byte of a pixel, four bytes per pixel, row by row. It refers to rgba and size, so it
    // reads whatever ReadPixels stored last.
    auto red = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * size.x + x) * 4]; };
    renderer.Render(display);
    ASSERT_TRUE(display.ReadPixels(rgba, size));
    EXPECT_GT(red(40, 60), 240);          // the quad at x = -40
    EXPECT_GT(red(120, 60), 240);         // the circle at x = +40
    // The point (8, 8) from the centre is about 11.3 away: inside a square reaching 10 each way,
    // outside a circle of radius 10.
    EXPECT_GT(red(40 + 8, 60 + 8), 240);  // a quad fills its corners...
    EXPECT_LT(red(120 + 8, 60 + 8), 20);  // ...a circle does not
    EXPECT_LT(red(80, 60), 20);           // nothing between them
    EXPECT_LT(red(40 + 12, 60), 20);      // 20 pixels wide, no more

    // Half-way through their lives the colour has faded half-way to its transparent end.
    std::vector<ParticleSystem*> systems;
    for (GameObject* root : engine.roots())
        root->GetComponents(systems);
    for (ParticleSystem* ps : systems)
        ps->Simulate(0.5f);
    renderer.Render(display);
    ASSERT_TRUE(display.ReadPixels(rgba, size));
    // At age 0.501 s alpha is about 0.5, and red over black gives roughly 127.
    EXPECT_NEAR(red(40, 60), 128, 16);
}

}  // namespace
}  // namespace hl
