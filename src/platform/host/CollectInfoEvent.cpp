/*
 * Turns typed analytics events and level milestones into text calls on the host. Event names come
 * from a table indexed by the enum, parameters are flattened into one string, and everything
 * leaves through HostActivity::Send, whose result is ignored, so callers are not told of a
 * failure.
 */
#include "platform/host/CollectInfoEvent.h"

#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

#include <array>

namespace hl {

namespace {

// The position is the EventType value, so entries must stay in enum order and the array size must
// grow with the enum.
constexpr std::array<const char*, 16> kEventNames{
    "Loading",           "Guide",       "Level_",         "Level_Quit",    "Dead",           "Bullet_Buy",
    "ProtectShield_Buy", "FlyBomb_Buy", "BulletTime_Buy", "Player_WakeUp", "Player_Upgrade", "Weapon_WakeUp",
    "WuJin_Start",       "WuJin_End",   "Weapon_Upgrade", "SignIn",
};

}  // namespace

std::string CollectInfoEvent::EventTypeName(EventType type) {
    const auto i = static_cast<size_t>(type);
    return i < kEventNames.size() ? kEventNames[i] : std::to_string(static_cast<int>(type));
}

std::string CollectInfoEvent::JoinParams(const std::vector<std::string>& event_params) {
    // An empty list has an even size, so back() is only reached when there is an element.
    if (event_params.size() % 2 != 0)
        Log::Warning("analytics parameters: key '{}' has no value", event_params.back());
    std::string joined;
    for (size_t i = 0; i < event_params.size(); i += 2) {
        // The bar goes before every pair but the first: level, 3, gold, 50 becomes
        // "level-3|gold-50", and an empty list gives an empty string.
        if (i > 0) joined += '|';
        joined += event_params[i];
        joined += '-';
        if (i + 1 < event_params.size()) joined += event_params[i + 1];
    }
    return joined;
}

void CollectInfoEvent::SendEvent(EventType eventType, const std::vector<std::string>& event_params) {
    HostActivity::Send("SendEvent", {EventTypeName(eventType), JoinParams(event_params)});
}

// The count becomes part of the event name rather than a parameter, so each count is a separate
// event to the host.
void CollectInfoEvent::SendEventWithCount(EventType eventType, int count,
                                          const std::vector<std::string>& event_params) {
    HostActivity::Send("SendEvent",
                       {EventTypeName(eventType) + std::to_string(count), JoinParams(event_params)});
}

void CollectInfoEvent::StartLevel(int level) {
    HostActivity::Send("StartLevel", {std::to_string(level)});
}

void CollectInfoEvent::FailLevel(int level) {
    HostActivity::Send("FailLevel", {std::to_string(level)});
}

void CollectInfoEvent::FinishLevel(int level) {
    HostActivity::Send("FinishLevel", {std::to_string(level)});
}

}  // namespace hl
