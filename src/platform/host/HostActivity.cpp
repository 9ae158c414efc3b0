/*
 * Holds the one current host and shields the game from its exceptions. Send and SendStatic look
 * the host up inside the guarded call, so a failure to create it is also logged and returned as
 * false.
 */
#include "platform/host/HostActivity.h"

#include "platform/engine/Log.h"
#include "platform/host/DesktopHost.h"

#include <exception>

namespace hl {

namespace {

// Built on first use, so it does not depend on the initialisation order of other globals.
std::unique_ptr<HostActivity>& Slot() {
    static std::unique_ptr<HostActivity> host;
    return host;
}

template <typename F>
bool Guarded(const std::string& method, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error("host call '{}' failed: {}", method, e.what());
    } catch (...) {
        Log::Error("host call '{}' failed", method);
    }
    return false;
}

}  // namespace

HostActivity& HostActivity::Current() {
    auto& host = Slot();
    if (!host) host = std::make_unique<DesktopHost>();
    return *host;
}

// Destroys the previous host at once, so a reference from Current() must not be kept across this
// call. After nullptr, the next Current() makes a new DesktopHost.
void HostActivity::Set(std::unique_ptr<HostActivity> host) {
    Slot() = std::move(host);
}

bool HostActivity::Send(const std::string& method, const std::vector<std::string>& args) {
    return Guarded(method, [&] { Current().Call(method, args); });
}

bool HostActivity::SendStatic(const std::string& method, const std::vector<std::string>& args) {
    return Guarded(method, [&] { Current().CallStatic(method, args); });
}

}  // namespace hl
