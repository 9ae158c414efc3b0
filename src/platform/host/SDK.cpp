/*
 * Sends advert requests to the host by name and holds the callbacks of video requests until an
 * answer comes. ShowADVideo stores them before it sends, so an answer that arrives during the send
 * still finds them. ADCallBackCS empties both lists and runs at most one, so a single answer
 * settles all the requests queued up to then.
 */
#include "platform/host/SDK.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

#include <array>

namespace hl {

namespace {

// Indexed by the value of ADType, so the order must follow the enum.
constexpr std::array<const char*, 12> kScreenNames{
    "AD_Screen_MainUI",  "AD_Screen_Lose", "AD_Screen_Pause",      "AD_Screen_Resume",
    "AD_Screen_Setting", "AD_Screen_Play", "AD_Screen_Statistics", "AD_Screen_Achievement",
    "AD_Screen_Store",   "AD_Screen_Win",  "AD_QuitGame",          "AD_Video",
};

}  // namespace

SDK*& SDK::InstanceSlot() {
    static SDK* instance = nullptr;
    return instance;
}

SDK* SDK::Instance() {
    SDK*& instance = InstanceSlot();
    if (instance) return instance;
    if (!Engine::Current()) {
        Log::Error("SDK: no scene is running, adverts are unavailable");
        return nullptr;
    }
    GameObject* go = GameObject::Create(kObjectName);
    GameObject::DontDestroyOnLoad(go);
    instance = go->AddComponent<SDK>();
    return instance;
}

std::string SDK::ADTypeName(ADType ad) {
    const auto i = static_cast<size_t>(ad);
    // A negative value becomes a huge size_t, fails the range check and is returned as its number.
    return i < kScreenNames.size() ? kScreenNames[i] : std::to_string(static_cast<int>(ad));
}

void SDK::ShowAD(ADType ad) {
    HostActivity::SendStatic(ADTypeName(ad), {});
}

void SDK::ShowADVideo(RewardAction reward, RewardAction noReward) {
    SDK* sdk = Instance();
    // Without an SDK object neither callback is kept or run, and nothing is sent.
    if (!sdk) return;
    if (reward) sdk->GetReward.push_back(std::move(reward));
    if (noReward) sdk->NoReward.push_back(std::move(noReward));
    ShowAD(ADType::AD_Video);
}

void SDK::ADCallBackCS(const std::string& json) {
    // Taken out first: a callback may ask for the next video, whose callbacks wait for the next answer.
    std::vector<RewardAction> reward;
    std::vector<RewardAction> noReward;
    reward.swap(GetReward);
    noReward.swap(NoReward);
    if (json == "1") {
        for (auto& call : reward)
            call();
    } else if (json == "0") {
        for (auto& call : noReward)
            call();
    } else {
        Log::Warning("SDK: advert answer '{}' is neither \"1\" nor \"0\"; its callbacks are dropped", json);
    }
}

bool SDK::ReceiveHostMessage(const std::string& method, const std::string& arg) {
    if (method != "ADCallBackCS") return false;
    ADCallBackCS(arg);
    return true;
}

void SDK::OnDestroy() {
    // Clears the slot only for the registered object, so the next Instance() call makes a new one
    // instead of returning a dead pointer.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

}  // namespace hl
