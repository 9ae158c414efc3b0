#pragma once
// The seven-day sign-in calendar (module SignIn). Built once per arrival in the menus, it works out from
// the save data and the game clock whether today's claim is done and which day the next claim pays
// (SignInState), lays out the seven days with the claimed ones marked and the next one glowing, and on
// the sign-in button pays that day through the reward box, stores the count and the claim's date and
// saves at once. The hub's sign-in button opens it again; the back key leaves it open.
#include "frontend/UIBoxBase.h"
#include "progress/SignInState.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace hl {

class GameObject;
class Pool;
class SignInItem;
class Transform;
class UiLabel;

class SignInControllor : public UIBoxBase {
  public:
    static inline SignInControllor* Instance = nullptr;
    static constexpr const char* kSignInText = "签到";
    static constexpr const char* kSignedText = "已签到";

    GameObject* goSignInButton = nullptr;
    Transform* ItemContainer = nullptr;
    UiLabel* SignInBtnText = nullptr;
    UiLabel* TipText = nullptr;
    int ModelID = 1;  // the character whose voice follows a claim (a type, or a character id)
    int64_t nowTime = 0;
    int SignInCount = 0;
    float DeltaDay = 0.0f;
    std::string tipStr1 = "签到7天可获得强力武器。";
    std::string tipStr2 = "签到7天可获得大量奖励。";
    SignInState state;

    void Init() override;
    void InitData();
    void Show() override;
    void Hide() override;
    void Back() override {}
    // The sign-in button: pays the next day once; pressed again (or once today's claim is done) it only
    // clicks.
    void SignInOnClick();
    // After the reward box is closed: the day's claimed mark and the button's caption.
    void SetSignIn();
    void CloseOnClick();

    // Day 1 … 7 of the calendar (nullptr before InitData or outside the cycle).
    SignInItem* Item(int day) const;
    bool shown() const { return shown_; }

    // The "signIn" block of --report json: count, date of the last claim, whether today's is done.
    static void FillReport(nlohmann::ordered_json& out);

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    std::vector<SignInItem*> items_;  // index day − 1
    Pool* itemPool_ = nullptr;
    bool shown_ = false;
};

}  // namespace hl
