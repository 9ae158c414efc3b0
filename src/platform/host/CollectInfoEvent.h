#pragma once
// Analytics events for the host: an event name with key-value parameters, and the start, failure and
// finish of a level.
#include <string>
#include <vector>

namespace hl {

class CollectInfoEvent {
  public:
    enum class EventType {
        Loading = 0,
        Guide = 1,
        Level_ = 2,
        Level_Quit = 3,
        Dead = 4,
        Bullet_Buy = 5,
        ProtectShield_Buy = 6,
        FlyBomb_Buy = 7,
        BulletTime_Buy = 8,
        Player_WakeUp = 9,
        Player_Upgrade = 10,
        Weapon_WakeUp = 11,
        WuJin_Start = 12,
        WuJin_End = 13,
        Weapon_Upgrade = 14,
        SignIn = 15,
    };

    static std::string EventTypeName(EventType type);  // a value outside the list gives its number

    // `event_params` holds key, value, key, value...; sent as "key-value|key-value".
    static void SendEvent(EventType eventType, const std::vector<std::string>& event_params);
    // The event's name followed by `count` ("Level_" and 3 give "Level_3").
    static void SendEventWithCount(EventType eventType, int count,
                                   const std::vector<std::string>& event_params);

    static void StartLevel(int level);
    static void FailLevel(int level);
    static void FinishLevel(int level);

    // "key-value" pairs joined by "|"; a trailing key without a value is sent as "key-".
    static std::string JoinParams(const std::vector<std::string>& event_params);
};

}  // namespace hl
