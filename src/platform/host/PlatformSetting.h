#pragma once
// Channel settings pushed by the host at start-up, on the persistent object "PlatformSetting". Each
// setter takes the host's text "true" or "false"; any other text is logged and changes nothing.
#include "platform/engine/Component.h"
#include "platform/host/HostMessageReceiver.h"

#include <optional>
#include <string>

namespace hl {

class PlatformSetting : public Component, public HostMessageReceiver {
  public:
    static constexpr const char* kObjectName = "PlatformSetting";

    // The advert-paid version skips the revive offer after a death.
    void SetIsAdPayVersion(const std::string& state);
    // The tutorial's finger and pulsing-button effects.
    void SetPlayFingerGuideState(const std::string& state);
    void SetPlayBreathingEffectState(const std::string& state);
    // Music and sound on or off as a whole.
    void SetGameMusicEnable(const std::string& state);
    // One button of the online side screens shown or hidden on the main hub: "Activity:true". An
    // unknown button or a flag that is neither true nor false is logged and changes nothing.
    void SetButtonVisible(const std::string& buttonAndState);

    bool ReceiveHostMessage(const std::string& method, const std::string& arg) override;

    // Kept across scenes, then the host is told it can push its settings.
    void Awake() override;

    // "true" or "false", in any letter case and with surrounding blanks; nothing otherwise.
    static std::optional<bool> ParseFlag(const std::string& text);

  private:
    std::optional<bool> Flag(const char* setter, const std::string& state) const;
};

}  // namespace hl
