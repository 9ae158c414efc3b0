#pragma once
// A small value that names one pooled tween or sequence (slot and generation). It stays safe after the
// tween ended, was killed or its slot was reused: every call on a dead handle does nothing.
#include <cstdint>

namespace hl {

class TweenBase;

class TweenHandle {
  public:
    TweenHandle() = default;

    // The live tween, or nullptr once it ended or was killed (or its engine is gone).
    TweenBase* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    void Kill(bool complete = false) const;
    void Complete() const;
    explicit operator bool() const { return IsActive(); }

    bool operator==(const TweenHandle&) const = default;

  private:
    friend class TweenManager;
    TweenHandle(uint32_t manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}

    uint32_t manager_ = 0;  // 0: names nothing
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace hl
