#pragma once
// The host activity the game runs in: the app around the game that shows adverts, records analytics and
// pushes channel settings. The game calls its methods by name with text arguments; the host answers
// through HostMessenger. On the desktop the host is our own stand-in, DesktopHost.
#include <memory>
#include <string>
#include <vector>

namespace hl {

class HostActivity {
  public:
    virtual ~HostActivity() = default;

    // A method of the activity object, and a static method of the activity class. May throw: the host is
    // outside our control, so callers go through Send.
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual void CallStatic(const std::string& method, const std::vector<std::string>& args) = 0;
    // The settings object exists and can take the host's channel settings.
    virtual void SettingsReceiverReady() {}

    // The host in use; the desktop stand-in unless another was set.
    static HostActivity& Current();
    // Replaces the host (tests, other platforms); nullptr goes back to the desktop stand-in.
    static void Set(std::unique_ptr<HostActivity> host);

    // Calls the current host. A failing call is logged and the game goes on; false tells it failed.
    static bool Send(const std::string& method, const std::vector<std::string>& args);
    static bool SendStatic(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace hl
