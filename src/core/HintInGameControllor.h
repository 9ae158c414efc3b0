#pragma once
// The in-run hint over the play field. The victory hint cheers, sets off fireworks a moment later and
// closes itself after three seconds, then runs the callback it was prepared with (the result screen).
#include "frontend/UIBoxBase.h"

#include <functional>
#include <vector>

namespace hl {

class ParticleSystem;

class HintInGameControllor : public UIBoxBase {
  public:
    enum class HintType { Win };

    static inline HintInGameControllor* Instance = nullptr;
    static constexpr float kFireworksDelay = 0.8f;
    static constexpr float kShowTime = 3.0f;

    HintType hintType = HintType::Win;

    // What the next Show shows, and what runs once it has closed.
    void SetHint(HintType type, std::function<void()> onClosed);

    void Init() override;
    void Show() override;
    void Hide() override;

    bool fireworksStarted() const { return fireworksStarted_; }

    void OnDestroy() override;

  private:
    Routine WinHint();

    GameObject* winContent_ = nullptr;
    std::vector<ParticleSystem*> fireworks_;
    std::function<void()> onClosed_;
    RoutineId routine_ = 0;
    bool fireworksStarted_ = false;
};

}  // namespace hl
