#pragma once
// A particle effect: emits from its object by a recipe (rate, bursts, lifetimes, speeds in a cone,
// gravity, size and colour over life) into a fixed number of slots, simulates them every Update and draws
// them as camera-facing quads. Effects use their own small random generator, so playing one never
// changes the game's random sequence, and the same seed always gives the same particles.
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hl {

class ParticleSystem : public RenderComponent {
  public:
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };
    enum class ParticleShape { Quad, Circle };

    struct Particle {
        glm::vec3 position{0.0f};  // world or the system's local space, as simulated
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;         // degrees, in the view plane
        float angularVelocity = 0.0f;  // degrees per second
    };

    // Emission recipe; template fields of the same names.
    float duration = 1.0f;  // one cycle, seconds
    bool loop = true;
    float startDelay = 0.0f;
    float rate = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    glm::vec2 lifetime{1.0f, 1.0f};    // [min, max] seconds
    glm::vec2 startSpeed{1.0f, 1.0f};  // [min, max] units per second
    float direction = 90.0f;           // degrees in the local x/y plane, 0 = +x, 90 = up
    float spread = 30.0f;              // width of the emission cone, degrees
    float radius = 0.0f;               // particles start anywhere within this disc
    float gravity = 0.0f;              // units per second squared, pulling towards world -y
    float startSize = 0.3f;
    float endSize = 0.3f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec2 startRotation{0.0f, 0.0f};    // [min, max] degrees
    glm::vec2 angularVelocity{0.0f, 0.0f};  // [min, max] degrees per second
    ParticleShape shape = ParticleShape::Quad;
    BlendMode blend = BlendMode::Alpha;
    // World-space particles stay where they were emitted when the system moves; local ones follow it.
    bool worldSpace = true;
    bool playOnAwake = true;
    bool unscaledTime = false;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle; emission goes on if it was running.
    void Clear();
    // Emits `count` particles now (capped by the free slots).
    void Emit(int count);
    // Playing: emitting, or a finished non-looping cycle whose particles still live. False after Stop.
    bool isPlaying() const { return playing_; }
    // Playing or any particle alive.
    bool isAlive() const { return playing_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }

    // Advances the system by dt seconds; Update calls it with the frame's (scaled or real) time.
    void Simulate(float dt);

    int maxParticles() const { return static_cast<int>(slots_.size()); }
    // Resizes the slots (outside play: it allocates) and clears the particles.
    void SetMaxParticles(int capacity);
    int particleCount() const { return count_; }
    std::span<const Particle> particles() const { return {slots_.data(), static_cast<size_t>(count_)}; }
    // Restarts the generator; 0 picks a seed from this system's creation order.
    void SetSeed(uint32_t seed);
    uint32_t seed() const { return seed_; }

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_.SetName(std::move(name)); }

    // Size and colour of a particle at its current age.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;
    void Load(const Fields& fields) override;

  private:
    // PCG32: a few bytes of state per system, the same sequence everywhere.
    struct Rng {
        uint64_t state = 0;
        uint64_t inc = 1;
        void Seed(uint64_t seed);
        uint32_t Next();
        float Unit();  // [0, 1]
        float Range(glm::vec2 r) { return r.x + (r.y - r.x) * Unit(); }
    };

    void EmitSegment(double from, double to);
    void EmitOne();

    std::vector<Particle> slots_ = std::vector<Particle>(64);
    int count_ = 0;
    SpriteRef sprite_;
    Rng rng_;
    uint32_t seed_ = 0;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    double elapsed_ = 0.0;  // since Play, start delay included
    double rateCarry_ = 0.0;
};

}  // namespace hl
