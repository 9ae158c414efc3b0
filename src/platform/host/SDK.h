#pragma once
// Adverts shown by the host. Full-screen adverts are fire and forget; a video advert is answered later by
// the host calling ADCallBackCS on the object "SDK" with "1" (watched: reward) or "0" (not watched).
#include "platform/engine/Component.h"
#include "platform/host/HostMessageReceiver.h"

#include <functional>
#include <string>
#include <vector>

namespace hl {

enum class ADType {
    AD_Screen_MainUI = 0,
    AD_Screen_Lose = 1,
    AD_Screen_Pause = 2,
    AD_Screen_Resume = 3,
    AD_Screen_Setting = 4,
    AD_Screen_Play = 5,
    AD_Screen_Statistics = 6,
    AD_Screen_Achievement = 7,
    AD_Screen_Store = 8,
    AD_Screen_Win = 9,
    AD_QuitGame = 10,
    AD_Video = 11,
};

class SDK : public Component, public HostMessageReceiver {
  public:
    using RewardAction = std::function<void()>;

    static constexpr const char* kObjectName = "SDK";

    // The one SDK object, made (and kept across scenes) on first use; nullptr when no scene runs.
    static SDK* Instance();

    static std::string ADTypeName(ADType ad);  // a value outside the list gives its number
    static void ShowAD(ADType ad);
    // Waits for the host's answer to a video advert, then runs one of the two lists.
    static void ShowADVideo(RewardAction reward, RewardAction noReward);

    // "1" runs the reward callbacks, "0" the others; both lists are emptied whatever the text.
    void ADCallBackCS(const std::string& json);
    bool ReceiveHostMessage(const std::string& method, const std::string& arg) override;

    std::vector<RewardAction> GetReward;
    std::vector<RewardAction> NoReward;

    void OnDestroy() override;

  private:
    static SDK*& InstanceSlot();
};

}  // namespace hl
