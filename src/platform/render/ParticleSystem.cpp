/*
 * Emits, moves and draws short-lived particles kept in a fixed number of slots. Play restarts the
 * emission clock; each Update passes the frame time to Simulate, which ages and moves the live
 * particles, then turns the elapsed stretch into bursts and a steady rate through EmitSegment,
 * Emit and EmitOne. Live particles fill the first count_ slots, in no lasting order, and Draw
 * walks the same range to place camera-facing art. Random values come from one seeded generator,
 * so equal seeds and equal steps repeat the same effect.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace hl {
namespace {
constexpr int kMaxCapacity = 4096;
// Systems without a seed of their own get one from their creation order, which a seeded run repeats.
uint32_t g_systemsCreated = 0;

// Scatters consecutive numbers into unrelated seeds. The result is never 0, because SetSeed reads
// 0 as a request to pick a seed.
uint32_t MixSeed(uint32_t n) {
    uint32_t x = n * 0x9e3779b9u + 0x7f4a7c15u;
    x ^= x >> 16;
    x *= 0x85ebca6bu;
    x ^= x >> 13;
    return x == 0 ? 1u : x;
}

// A range field: one number, or [min, max].
void ReadRange(const Fields& fields, const char* key, glm::vec2& out) {
    const Fields::Json* v = fields.Raw(key);
    if (!v) return;
    if (v->is_number()) {
        out = glm::vec2(v->get<float>());
        return;
    }
    // Sorted, so [3, 1] gives the range 1 to 3. A failed read leaves the old range in place.
    glm::vec2 r = out;
    if (fields.Get(key, r)) out = glm::vec2(std::min(r.x, r.y), std::max(r.x, r.y));
}
}  // namespace

void ParticleSystem::Rng::Seed(uint64_t seed) {
    state = 0;
    // The increment has to be odd for the generator to run through its full period.
    inc = (seed << 1u) | 1u;
    Next();
    state += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

uint32_t ParticleSystem::Rng::Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // rot is 0 to 31. Masking the left shift keeps it at 0 when rot is 0, where a shift by 32
    // would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float ParticleSystem::Rng::Unit() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach both 0 and 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

void ParticleSystem::SetSeed(uint32_t seed) {
    seed_ = seed != 0 ? seed : MixSeed(++g_systemsCreated);
    rng_.Seed(seed_);
    seeded_ = true;
}

// Drops the live particles even when the capacity stays the same, since the slots may be replaced;
// the storage is rebuilt when the size differs.
void ParticleSystem::SetMaxParticles(int capacity) {
    capacity = std::clamp(capacity, 1, kMaxCapacity);
    count_ = 0;
    if (capacity != maxParticles()) slots_.assign(static_cast<size_t>(capacity), Particle{});
}

void ParticleSystem::Awake() {
    if (!seeded_) SetSeed(seed_);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Pooled effects come back clean next time they are spawned.
    Stop();
    Clear();
}

// Starts the delay and the bursts over, but leaves particles from an earlier run alive to finish.
void ParticleSystem::Play() {
    if (!seeded_) SetSeed(seed_);
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0.0;
    rateCarry_ = 0.0;
}

// Ends emission at once. Particles already out keep moving and fading, because Simulate does not
// look at playing_; Clear removes them.
void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Update() {
    Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;

    // Gravity pulls along world -y; local-space particles feel it in the system's own axes.
    glm::vec3 g(0.0f, -gravity, 0.0f);
    if (!worldSpace && gravity != 0.0f) {
        // The inverse matrix turns world down into local axes. Normalising removes the transform's
        // scale, so gravity keeps its strength in local units.
        glm::vec3 local = glm::inverse(glm::mat3(transform()->localToWorldMatrix())) * glm::vec3(0, -1, 0);
        float len = glm::length(local);
        g = len > 1e-6f ? local / len * gravity : glm::vec3(0.0f);
    }
    for (int i = 0; i < count_;) {
        Particle& p = slots_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so the moved one is aged in
            // this same step rather than skipped.
            p = slots_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }

    if (emitting_) {
        // Emission time counts from the end of startDelay. With a delay of 0.5 and elapsed_ going
        // from 0.4 to 0.6, the stretch is -0.1 to 0.1, of which 0 to 0.1 emits.
        const double before = elapsed_ - startDelay;
        elapsed_ += dt;
        const double now = elapsed_ - startDelay;
        if (now > 0.0) {
            // The floor protects the division below from a duration set to 0 in code.
            const double cycle = std::max(duration, 0.01f);
            double from = std::max(before, 0.0);
            if (!loop) {
                const double to = std::min(now, cycle);
                if (from < to) EmitSegment(from, to);
                if (now >= cycle) emitting_ = false;
            } else {
                // A long frame replays at most two cycles; more would only burst into full slots.
                from = std::max(from, now - 2.0 * cycle);
                while (from < now) {
                    // Splits the stretch at cycle ends, so bursts fire again in every cycle it
                    // enters. With a cycle of 1, going from 0.9 to 1.2 emits 0.9 to 1.0, then 0 to
                    // 0.2.
                    const double start = std::floor(from / cycle) * cycle;
                    const double to = std::min(now, start + cycle);
                    EmitSegment(from - start, to - start);
                    // Rounding can place the cycle's end at or before from; without this exit the
                    // loop would not advance.
                    if (to <= from) break;
                    from = to;
                }
            }
        }
    }
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::EmitSegment(double from, double to) {
    for (const Burst& b : bursts) {
        // The start counts and the end does not, so a burst exactly between two steps fires once,
        // in the later one.
        if (b.time >= from && b.time < to) Emit(b.count);
    }
    // Fractions carry over between frames: a rate of 30 at 60 frames per second adds 0.5 each
    // time, giving one particle every second frame. The whole part is taken off even if the slots
    // are full, so no backlog builds up.
    rateCarry_ += rate * (to - from);
    if (rateCarry_ >= 1.0) {
        const double whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        Emit(static_cast<int>(whole));
    }
}

// Emits what fits and drops the rest; a count of 0 or less does nothing. The seed check covers
// calls made before Awake.
void ParticleSystem::Emit(int count) {
    if (!seeded_) SetSeed(seed_);
    const int n = std::min(count, maxParticles() - count_);
    for (int i = 0; i < n; ++i)
        EmitOne();
}

// Needs a free slot, which Emit ensures. The order of the random draws is part of what a seed
// repeats, so reordering them changes every seeded effect.
void ParticleSystem::EmitOne() {
    Particle& p = slots_[static_cast<size_t>(count_++)];
    // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float r = radius > 0.0f ? radius * std::sqrt(rng_.Unit()) : 0.0f;
    const float at = rng_.Unit() * 6.2831853f;
    // spread is the full width in degrees, centred on direction: 90 with a spread of 30 gives 75
    // to 105.
    const float angle = glm::radians(direction + (rng_.Unit() - 0.5f) * spread);
    const float speed = rng_.Range(startSpeed);
    glm::vec3 pos(r * std::cos(at), r * std::sin(at), 0.0f);
    glm::vec3 dir(std::cos(angle), std::sin(angle), 0.0f);
    if (worldSpace) {
        // The matrix, not the rotation alone, so a figure mirrored by a negative scale mirrors its effects.
        const glm::mat4& m = transform()->localToWorldMatrix();
        pos = glm::vec3(m * glm::vec4(pos, 1.0f));
        glm::vec3 d = glm::mat3(m) * dir;
        const float len = glm::length(d);
        // Normalised, so scale moves the starting point but does not change the speed.
        dir = len > 1e-6f ? d / len : dir;
    }
    p.position = pos;
    p.velocity = dir * speed;
    p.age = 0.0f;
    // Keeps the lifetime above 0, since SizeOf and ColorOf divide by it.
    p.lifetime = std::max(rng_.Range(lifetime), 1e-3f);
    p.rotation = rng_.Range(startRotation);
    p.angularVelocity = rng_.Range(angularVelocity);
}

// Linear over the particle's life: from 1 to 0 with a lifetime of 2, an age of 0.5 gives 0.75.
float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startColor + (endColor - startColor) * t;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (count_ == 0) return;
    const Transform* cam = ctx.camera().transform();
    const glm::vec3 right = cam->right();
    const glm::vec3 up = cam->up();
    const glm::mat4 camRotation = glm::mat4_cast(cam->rotation());
    const glm::mat4& local = transform()->localToWorldMatrix();
    static constexpr std::array<glm::vec2, 4> kUvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0),
                                                   glm::vec2(0, 0)};

    for (int i = 0; i < count_; ++i) {
        const Particle& p = slots_[static_cast<size_t>(i)];
        // The transform reaches the centre alone; size stays in world units whatever the system's
        // scale.
        const glm::vec3 centre = worldSpace ? p.position : glm::vec3(local * glm::vec4(p.position, 1.0f));
        const float size = SizeOf(p);
        const glm::vec4 color = ColorOf(p);
        if (size <= 0.0f || color.a <= 0.0f) continue;
        // A sprite takes precedence over the circle shape. A plain disc looks the same at any
        // angle, so its rotation is left out.
        if (shape == ParticleShape::Circle && sprite_.empty()) {
            glm::mat4 model = glm::translate(glm::mat4(1.0f), centre) * camRotation;
            ctx.DrawShape(Shape::Circle, model, glm::vec2(size), color);
            continue;
        }
        const float a = glm::radians(p.rotation);
        const float c = std::cos(a) * size * 0.5f;
        const float s = std::sin(a) * size * 0.5f;
        // Half-edges of the quad, turned anticlockwise as the camera sees it. At 90 degrees r
        // points along up and u along minus right.
        const glm::vec3 r = right * c + up * s;
        const glm::vec3 u = up * c - right * s;
        const std::array<glm::vec3, 4> corners{centre - r - u, centre + r - u, centre + r + u,
                                               centre - r + u};
        ctx.DrawQuad(corners, sprite_.empty() ? nullptr : &sprite_, kUvs, color, blend);
    }
}

// Fields absent from the data keep their current values.
void ParticleSystem::Load(const Fields& fields) {
    RenderComponent::Load(fields);
    fields.Get("duration", duration);
    if (duration <= 0.0f) {
        fields.Error("duration", "must be above 0; using 1");
        duration = 1.0f;
    }
    fields.Get("loop", loop);
    fields.Get("startDelay", startDelay);
    fields.Get("rate", rate);
    if (const Fields::Json* v = fields.Raw("bursts")) {
        bursts.clear();
        bool ok = v->is_array();
        if (ok) {
            for (const auto& b : *v) {
                Burst burst;
                if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number_integer()) {
                    burst = {b[0].get<float>(), b[1].get<int>()};
                } else if (b.is_object() && b.value("time", Fields::Json()).is_number() &&
                           b.value("count", Fields::Json()).is_number_integer()) {
                    burst = {b["time"].get<float>(), b["count"].get<int>()};
                } else {
                    ok = false;
                    break;
                }
                bursts.push_back(burst);
            }
        }
        if (!ok) {
            // One bad entry discards the whole list, rather than playing part of an effect.
            bursts.clear();
            fields.Error("bursts",
                         "expected a list of [time, count] or {\"time\", \"count\"}, found " + v->dump());
        }
    }
    ReadRange(fields, "lifetime", lifetime);
    ReadRange(fields, "startSpeed", startSpeed);
    fields.Get("direction", direction);
    fields.Get("spread", spread);
    fields.Get("radius", radius);
    fields.Get("gravity", gravity);
    fields.Get("startSize", startSize);
    fields.Get("endSize", endSize);
    fields.GetColor("startColor", startColor);
    fields.GetColor("endColor", endColor);
    ReadRange(fields, "startRotation", startRotation);
    ReadRange(fields, "angularVelocity", angularVelocity);
    std::string text;
    if (fields.Get("sprite", text)) SetSprite(text);
    if (fields.Get("shape", text)) {
        if (text == "quad")
            shape = ParticleShape::Quad;
        else if (text == "circle")
            shape = ParticleShape::Circle;
        else
            fields.Error("shape", "expected \"quad\" or \"circle\", found \"" + text + "\"");
    }
    if (fields.Get("blend", text)) {
        if (text == "alpha")
            blend = BlendMode::Alpha;
        else if (text == "additive")
            blend = BlendMode::Additive;
        else
            fields.Error("blend", "expected \"alpha\" or \"additive\", found \"" + text + "\"");
    }
    fields.Get("worldSpace", worldSpace);
    fields.Get("playOnAwake", playOnAwake);
    fields.Get("unscaledTime", unscaledTime);
    int capacity = maxParticles();
    if (fields.Get("maxParticles", capacity)) {
        if (capacity < 1 || capacity > kMaxCapacity) {
            fields.Error("maxParticles", "must be 1.." + std::to_string(kMaxCapacity));
        }
        // An out-of-range value is reported and then clamped: 5000 becomes 4096.
        SetMaxParticles(capacity);
    }
    int seed = 0;
    // A seed of 0 in the data asks for one from the creation order, as if none were given.
    if (fields.Get("seed", seed)) SetSeed(static_cast<uint32_t>(seed));
}

}  // namespace hl
