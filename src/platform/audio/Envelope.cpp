/*
 * Computes a sound's loudness over time: Held shapes attack, decay and sustain, and Level adds the
 * release.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace hl {

namespace {
float FallCurve(float x) {  // 1 at x = 0, 0 at x = 1
    float r = 1.0f - std::clamp(x, 0.0f, 1.0f);
    return r * r;
}
}  // namespace

float Envelope::Held(float t) const {
    if (t < attack) return attack > 0.0f ? t / attack : 1.0f;
    float d = t - attack;
    if (d < decay) return sustain + (1.0f - sustain) * FallCurve(d / decay);
    return sustain;
}

float Envelope::Level(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    // With the default values and a length of 1, the gate is 0.95; at 0.975 the level is 0.7 *
    // 0.25 = 0.175.
    float gate = std::max(0.0f, length - release);
    if (t < gate) return Held(t);
    float fromLevel = Held(gate);
    return release > 0.0f ? fromLevel * FallCurve((t - gate) / release) : 0.0f;
}

}  // namespace hl
