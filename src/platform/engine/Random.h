#pragma once
// The one random source of the game. Seeded once per run so a headless run is a pure function of its
// seed and inputs. Integer ranges exclude the upper bound; float ranges include both ends.
#include <cstdint>

namespace hl {

class Random {
  public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();

    // min <= result < max; returns min when max <= min.
    static int Range(int min, int max);
    // min <= result <= max (either order).
    static float Range(float min, float max);
    // 0 <= value <= 1.
    static float value();

    static uint32_t NextUInt();

  private:
    static uint64_t state_;
    static uint64_t inc_;
    static uint64_t seed_;
};

}  // namespace hl
