#pragma once
// The animation parameters of one character: named bool, float, int and trigger values that game code
// sets and that a Figure on the same object reads every frame to pose its parts. Setting an unknown name
// creates it; reading an unknown name gives the default (false, 0) and creates nothing. Reads convert
// between kinds (a bool reads as 0 or 1 through GetFloat), so a figure can drive its walk from a float
// "Speed" or a bool "IsWalk" alike. Names are stored once and never allocate on look-up. Code that
// touches a parameter every frame names it once as an AnimatorParam (a number given to the name for the
// whole program) and passes that: the look-up is then a compare of small numbers.
#include "platform/engine/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

// A parameter name turned into a number once, e.g. `static const AnimatorParam kIsWalk("IsWalk");`.
struct AnimatorParam {
    explicit AnimatorParam(std::string_view name);
    int id;
};

class Animator : public Component {
  public:
    enum class Kind { Float, Int, Bool, Trigger };

    // Playback rate of everything the figure animates; 0 freezes the pose where it is.
    float speed = 1.0f;
    // Menus show characters while the game may be paused: those animators run on real time.
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a figure consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    // True once per SetTrigger: clears the trigger and reports whether it was set. Figures call this.
    bool ConsumeTrigger(std::string_view name);

    // The same by a named parameter.
    void SetBool(AnimatorParam param, bool value);
    bool GetBool(AnimatorParam param) const;
    void SetFloat(AnimatorParam param, float value);
    float GetFloat(AnimatorParam param) const;
    void SetInteger(AnimatorParam param, int value);
    int GetInteger(AnimatorParam param) const;
    void SetTrigger(AnimatorParam param);
    void ResetTrigger(AnimatorParam param);
    bool GetTrigger(AnimatorParam param) const;
    bool ConsumeTrigger(AnimatorParam param);

    // The number of a name for the whole program (the same name always gets the same number).
    static int ParameterId(std::string_view name);

    bool HasParameter(std::string_view name) const;
    // Kind::Float when unknown.
    Kind KindOf(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // This frame's animation time step: game (or real) delta time times speed.
    float deltaTime() const;
    // Phase of the walk cycle in [0, 1); the figure advances it by cycles.
    float normalizedTime() const { return normalizedTime_; }
    void AdvanceNormalizedTime(float cycles);
    void SetNormalizedTime(float t);

    // Fields: "speed", "unscaledTime", "parameters" {name: default} where true/false make a bool, an
    // integer an int, a decimal a float and the text "trigger" a trigger.
    void Load(const Fields& fields) override;

  private:
    struct Param {
        std::string name;
        int id;
        Kind kind;
        double value;
    };
    const Param* Find(std::string_view name) const;
    const Param* Find(int id) const;
    Param& FindOrAdd(std::string_view name, Kind kind);
    Param& FindOrAdd(AnimatorParam param, Kind kind);

    std::vector<Param> params_;
    float normalizedTime_ = 0.0f;
};

}  // namespace hl
