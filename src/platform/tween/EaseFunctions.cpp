/*
 * Turns linear progress into eased progress, and easing curves into names and back. Evaluate
 * settles both ends first, then picks a closed formula; out curves mostly work on the time left,
 * and most in-out curves are built by InOut from an in curve. Name and Parse share one table
 * indexed by the enum's value. Nothing here keeps state between calls.
 */
#include "platform/tween/EaseFunctions.h"

#include <glm/gtc/constants.hpp>
#include <array>
#include <cmath>

namespace hl {
namespace {


// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; each later one
// is shifted to its own lowest point and raised so that its edges touch 1 again. The second is
// lowest at 1.5/d with 0.75, and half a 1/d away it gains 0.25. Changing one constant alone breaks
// the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out curves built from an in curve: the first half eases in, the second mirrors it.
template <typename In>
float InOut(float t, In in) {
    // Both halves give 0.5 at the middle when in(1) is 1. For a square at t = 0.75, in(0.5) is
    // 0.25, so the result is 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

// Needs n of at least 1; a smaller n still returns t.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

// The order must match the Ease enum, since the position is the value; a name left out would shift
// those after it without a compile error.
constexpr std::array<std::string_view, kEaseCount> kEaseNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float s) {
    // The ends are answered here so that no curve's rounding can miss them.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * glm::pi<float>() * 0.5f);
        case Ease::OutSine:
            return std::sin(t * glm::pi<float>() * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(glm::pi<float>() * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Pow(t, 3);
        case Ease::OutCubic:
            return 1.0f - Pow(u, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Pow(x, 3); });
        case Ease::InQuart:
            return Pow(t, 4);
        case Ease::OutQuart:
            return 1.0f - Pow(u, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Pow(x, 4); });
        case Ease::InQuint:
            return Pow(t, 5);
        case Ease::OutQuint:
            return 1.0f - Pow(u, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Pow(x, 5); });
        // Starts near 2^-10, not at 0, so the exact 0 comes from the check at the top.
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case Ease::InElastic: {
            constexpr float c = 2.0f * glm::pi<float>() / 3.0f;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
        }
        // The sine is -1 at t = 0, which cancels the added 1; the shrinking power then damps the
        // swing around 1.
        case Ease::OutElastic: {
            constexpr float c = 2.0f * glm::pi<float>() / 3.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.0f * glm::pi<float>() / 4.5f;
            // At t = 0.5 the angle is -90 degrees, so w is -1 and both branches give 0.5.
            const float w = std::sin((20.0f * t - 11.125f) * c);
            return t < 0.5f ? -0.5f * std::exp2(20.0f * t - 10.0f) * w
                            : 0.5f * std::exp2(10.0f - 20.0f * t) * w + 1.0f;
        }
        // Dips below 0 before rising: with s = 1.70158, t = 0.5 gives about -0.088.
        case Ease::InBack:
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack:
            return 1.0f - ((s + 1.0f) * u * u * u - s * u * u);
        case Ease::InOutBack: {
            // The in-out swing is widened so that each half overshoots as much as the single curves.
            const float k = s * 1.525f;
            return InOut(t, [k](float x) { return (k + 1.0f) * x * x * x - k * x * x; });
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a value outside the enum, which eases linearly, matching Name's fallback.
    return t;
}

std::string_view EaseFunctions::Name(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kEaseNames.size() ? kEaseNames[i] : std::string_view("Linear");
}

// The match is exact, including case.
bool EaseFunctions::Parse(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kEaseNames.size(); ++i) {
        if (kEaseNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace hl
