/*
 * Holds the program's clock values in one static record, which callers read through getters and
 * Engine, as a friend, can write. While inFixed is set, deltaTime and the scaled time getters
 * return the fixed-step values, so the same code works in both kinds of update.
 */
#pragma once
// Frame and simulation time. Inside FixedUpdate, deltaTime is the fixed step.
#include <cstdint>

namespace hl {

class Time {
  public:
    static float deltaTime() { return s_.inFixed ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static float time() { return static_cast<float>(s_.inFixed ? s_.fixedTime : s_.time); }
    // The clocks are kept as doubles because a float loses precision as it grows: past 131072
    // seconds it moves in steps of 1/64 s.
    static double timeAsDouble() { return s_.inFixed ? s_.fixedTime : s_.time; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeAsDouble() { return s_.realtime; }
    static float timeScale() { return s_.timeScale; }
    // A negative scale is stored as 0.
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t frameCount() { return s_.frameCount; }
    static bool inFixedTimeStep() { return s_.inFixed; }

  private:
    friend class Engine;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        double time = 0.0;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        float timeScale = 1.0f;
        uint64_t frameCount = 0;
        bool inFixed = false;
    };
    static State s_;
};

}  // namespace hl
