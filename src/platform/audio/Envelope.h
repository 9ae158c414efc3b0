#pragma once
// An ADSR envelope over a sound of known length: rise in `attack`, fall to `sustain` in `decay`, hold,
// and fade out over the last `release` seconds. Falls are curved (quadratic) because a linear fade
// sounds like a switch being turned down rather than a sound dying away.
namespace hl {

class Envelope {
  public:
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;  // level, 0 to 1
    float release = 0.05f;

    // Level at `t` seconds into a sound that lasts `length` seconds (release included).
    float Level(float t, float length) const;

  private:
    float Held(float t) const;  // the attack-decay-sustain part
};

}  // namespace hl
