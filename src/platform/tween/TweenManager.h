#pragma once
// Owns, pools and runs every tween and sequence of the engine (Engine::tweens()).
//
// Items are recycled, never freed during play. A killed or finished item is set aside and goes back to
// the pool at the end of the next Update, so the reference a creation call returns is good for chaining
// and for the rest of the frame; code that wants to reach a tween later keeps its TweenHandle.
// Callbacks may create, kill or complete tweens (themselves included) while Update runs; tweens created
// then first move in the next Update.
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hl {

class GameObject;
class TweenBase;
class Tween;
class Sequence;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances scaled tweens by dt and unscaled ones by unscaledDt.
    void Update(float dt, float unscaledDt);
    // Kills every tween bound to this object, and every sequence holding one (called before it is deleted).
    void OnObjectDestroyed(GameObject* go);

    // A blank tween or sequence from the pool, playing. Tweens (the creation functions) fills tweens in.
    Tween& NewTween();
    Sequence& NewSequence();

    // Manager-wide control acts on the free tweens and sequences, not on the tweens inside a sequence.
    // The kills return how many they ended.
    int Kill(std::string_view id, bool complete = false);
    // Matches a tween's target or the object it is bound to.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    void PauseAll();
    void PlayAll();
    bool IsTweening(std::string_view id) const;
    int ActiveCount() const;
    // How many items the pool ever built; flat once play reaches a steady state.
    int PooledCount() const { return static_cast<int>(slots_.size()); }

    // The live item a handle names, or nullptr.
    TweenBase* Resolve(const TweenHandle& handle) const;

  private:
    friend class TweenBase;
    enum class Kind : uint8_t { Tween, Sequence };
    struct Slot {
        std::unique_ptr<TweenBase> item;
        uint32_t generation = 1;
        Kind kind = Kind::Tween;
        bool used = false;
    };

    uint32_t Acquire(Kind kind);
    // A killed item: off the update list and back to the pool at the end of the next Update.
    void Retire(uint32_t slot);
    TweenHandle HandleOf(uint32_t slot, uint32_t generation) const { return {serial_, slot, generation}; }
    bool IsFree(uint32_t slot) const;  // a live item the manager itself drives
    void Sweep();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeTweens_;
    std::vector<uint32_t> freeSequences_;
    std::vector<uint32_t> running_;  // free items in creation order (dead and nested ones until Sweep)
    std::vector<uint32_t> retired_;
    uint32_t serial_;  // tells this manager's handles from an earlier engine's
    bool updating_ = false;
};

}  // namespace hl
