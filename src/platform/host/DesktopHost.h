#pragma once
// The host activity on the desktop: there are no adverts or analytics to talk to, so every call is
// written as one JSON line to host-events.log in the data folder (and to the debug log), which lets
// tests and players see what the game asked of its host. Channel settings come from host-settings.json
// in the data folder:
//   { "IsAdPayVersion": false, "PlayFingerGuideState": false, "PlayBreathingEffectState": false,
//     "GameMusicEnable": true, "ButtonVisible": { "Activity": false, "Complain": false, ... } }
// The three flags read false when the file or the key is absent; music and sound are only switched
// when the file names GameMusicEnable, so a desktop without the file keeps the player's own volumes.
// The online side screens' buttons on the main hub (ButtonVisible) stay hidden unless shown there.
// An advert video is never shown here, so every "AD_Video" is answered at once with "0" (no reward).
#include "platform/host/HostActivity.h"

#include <filesystem>

namespace hl {

class DesktopHost : public HostActivity {
  public:
    static constexpr const char* kEventsFile = "host-events.log";
    static constexpr const char* kSettingsFile = "host-settings.json";

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    void CallStatic(const std::string& method, const std::vector<std::string>& args) override;
    void SettingsReceiverReady() override;

    // The line written for one call (no line end).
    static std::string EventLine(const std::string& method, bool isStatic,
                                 const std::vector<std::string>& args);

  private:
    void Record(const std::string& method, bool isStatic, const std::vector<std::string>& args);
};

}  // namespace hl
