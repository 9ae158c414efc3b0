/*
 * Turns a method name and a text argument from the host into calls on PlayerData, AudioManger and
 * HostButtonVisibility. ReceiveHostMessage picks the setter by name, the setter reads its text
 * through Flag, and a value is passed on only when it parsed. Awake asks for the object to be kept
 * before it reports that settings can be received.
 */
#include "platform/host/PlatformSetting.h"

#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"
#include "platform/host/HostButtonVisibility.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cctype>

namespace hl {

std::optional<bool> PlatformSetting::ParseFlag(const std::string& text) {
    // The lambdas take unsigned char because std::isspace and std::tolower are undefined for
    // negative values, which bytes above 127 can be as plain char.
    auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    std::string word;
    // For " True " the range covers the four letters. Empty or blank text leaves first at or past
    // last.base(), so word stays empty and the result is nullopt.
    if (first < last.base()) word.assign(first, last.base());
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::optional<bool> PlatformSetting::Flag(const char* setter, const std::string& state) const {
    auto flag = ParseFlag(state);
    if (!flag) Log::Error("PlatformSetting.{}: \"{}\" is neither true nor false; ignored", setter, state);
    return flag;
}

void PlatformSetting::SetIsAdPayVersion(const std::string& state) {
    if (auto flag = Flag("SetIsAdPayVersion", state)) PlayerData::Instance().SetIsAdPayVersion(*flag);
}

void PlatformSetting::SetPlayFingerGuideState(const std::string& state) {
    if (auto flag = Flag("SetPlayFingerGuideState", state))
        PlayerData::Instance().SetPlayFingerGuideState(*flag);
}

void PlatformSetting::SetPlayBreathingEffectState(const std::string& state) {
    if (auto flag = Flag("SetPlayBreathingEffectState", state))
        PlayerData::Instance().SetPlayBreathingEffectState(*flag);
}

void PlatformSetting::SetGameMusicEnable(const std::string& state) {
    auto flag = Flag("SetGameMusicEnable", state);
    if (!flag) return;
    // The flag overwrites both volumes with full or silent; a level in between is not restored.
    const float volume = *flag ? 1.0f : 0.0f;
    AudioManger& audio = AudioManger::Instance();
    audio.SetMusicVolume(volume);
    audio.SetSoundVolume(volume);
}

void PlatformSetting::SetButtonVisible(const std::string& buttonAndState) {
    const auto colon = buttonAndState.find(':');
    if (colon == std::string::npos) {
        Log::Error("PlatformSetting.SetButtonVisible: \"{}\" is not button:true or button:false; ignored",
                   buttonAndState);
        return;
    }
    // Splits at the first colon: "Activity: TRUE" gives "Activity" and " TRUE", which ParseFlag
    // trims. The name itself is not trimmed, so "Activity :true" counts as unknown.
    const std::string button = buttonAndState.substr(0, colon);
    if (!HostButtonVisibility::IsKnown(button)) {
        Log::Error("PlatformSetting.SetButtonVisible: no button '{}'; ignored", button);
        return;
    }
    if (auto flag = Flag("SetButtonVisible", buttonAndState.substr(colon + 1)))
        HostButtonVisibility::Set(button, *flag);
}

bool PlatformSetting::ReceiveHostMessage(const std::string& method, const std::string& arg) {
    if (method == "SetIsAdPayVersion") {
        SetIsAdPayVersion(arg);
    } else if (method == "SetPlayFingerGuideState") {
        SetPlayFingerGuideState(arg);
    } else if (method == "SetPlayBreathingEffectState") {
        SetPlayBreathingEffectState(arg);
    } else if (method == "SetGameMusicEnable") {
        SetGameMusicEnable(arg);
    } else if (method == "SetButtonVisible") {
        SetButtonVisible(arg);
    } else {
        return false;
    }
    // True says that the method name was recognised, even when its argument was rejected.
    return true;
}

void PlatformSetting::Awake() {
    GameObject* go = gameObject();
    if (go && !go->transform()->parent()) GameObject::DontDestroyOnLoad(go);
    HostActivity::Current().SettingsReceiverReady();
}

}  // namespace hl
