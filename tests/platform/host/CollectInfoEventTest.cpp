/*
 * Checks what the host receives when the game reports events, level results and adverts. Each call
 * ends as a method name, a static flag and a list of text arguments, which a recording host keeps
 * for comparison. Keys and values are joined into a single argument, so its exact text is part of
 * the contract with the host. A host that fails must leave a log entry and not disturb the caller.
 */
#include "platform/host/CollectInfoEvent.h"

#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/SDK.h"

#include <gtest/gtest.h>

#include <functional>

namespace hl {
namespace {

using Type = CollectInfoEvent::EventType;

TEST(CollectInfoEventTest, CallsReachTheHostByNameWithTextArguments) {
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string method;
        bool isStatic;
        std::vector<std::string> args;
    };
    // A key and its value are joined by "-" and pairs by "|". An empty list still sends an empty
    // second argument. With a count, the number is appended to the event name: Level_ and 12 give
    // "Level_12".
    const std::vector<Case> cases = {
        {"event with pairs",
         [] {
             CollectInfoEvent::SendEvent(Type::Dead, {"选择关卡", "3"});
         },
         "SendEvent",
         false,
         {"Dead", "选择关卡-3"}},
        {"two pairs",
         [] {
             CollectInfoEvent::SendEvent(Type::Level_Quit, {"关卡模式", "Level", "选择关卡", "Level_4"});
         },
         "SendEvent",
         false,
         {"Level_Quit", "关卡模式-Level|选择关卡-Level_4"}},
        {"no parameters",
         [] { CollectInfoEvent::SendEvent(Type::WuJin_End, {}); },
         "SendEvent",
         false,
         {"WuJin_End", ""}},
        {"with count",
         [] {
             CollectInfoEvent::SendEventWithCount(Type::Level_, 12, {"关卡结果", "胜利"});
         },
         "SendEvent",
         false,
         {"Level_12", "关卡结果-胜利"}},
        {"level start", [] { CollectInfoEvent::StartLevel(0); }, "StartLevel", false, {"0"}},
        {"level failed", [] { CollectInfoEvent::FailLevel(7); }, "FailLevel", false, {"7"}},
        {"level finished", [] { CollectInfoEvent::FinishLevel(30); }, "FinishLevel", false, {"30"}},
        {"advert point",
         [] { ADInterface::SendPointType(ADPointType::RebornClick); },
         "SendEvent",
         false,
         {"Advertisement", "RebornClick"}},
        {"advert", [] { SDK::ShowAD(ADType::AD_QuitGame); }, "AD_QuitGame", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host per case, so calls[0] is always the call of this case.
        test::ScopedRecordingHost host;
        c.send();
        // This stops the test when nothing was sent, as the lines below index the first call.
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].method, c.method);
        EXPECT_EQ(host->calls[0].isStatic, c.isStatic);
        EXPECT_EQ(host->calls[0].args, c.args);
    }
}

// The numbers are fixed by callers that send them as plain integers, so inserting or reordering
// enumerators would change the event they mean. A value without a name comes out as its digits.
TEST(CollectInfoEventTest, NamesOfTheValuesThatOtherScreensSendByNumber) {
    EXPECT_EQ(CollectInfoEvent::EventTypeName(static_cast<Type>(12)), "WuJin_Start");
    EXPECT_EQ(ADInterface::PointTypeName(static_cast<ADPointType>(4)), "MainBack");
    EXPECT_EQ(ADInterface::PointTypeName(static_cast<ADPointType>(8)), "ShopStart");
    EXPECT_EQ(SDK::ADTypeName(ADType::AD_Video), "AD_Video");
    EXPECT_EQ(CollectInfoEvent::EventTypeName(static_cast<Type>(99)), "99");
}

TEST(CollectInfoEventTest, AKeyWithoutValueIsSentAndWarned) {
    Log::Capture log;
    // An odd list leaves the last key without a partner; it is sent with an empty value, hence the
    // trailing "-".
    EXPECT_EQ(CollectInfoEvent::JoinParams({"Step", "2", "UIGuide"}), "Step-2|UIGuide-");
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "UIGuide"));
}

TEST(CollectInfoEventTest, AFailingHostIsLoggedAndTheGameGoesOn) {
    test::ScopedRecordingHost host;
    // Makes the host's calls fail, for instance and static ones alike.
    host->fail = true;
    Log::Capture log;
    EXPECT_NO_THROW(CollectInfoEvent::StartLevel(3));
    EXPECT_NO_THROW(SDK::ShowAD(ADType::AD_Screen_Pause));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "StartLevel"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "AD_Screen_Pause"));
    // The direct call reports the failure by its result, while the wrappers above only log it.
    EXPECT_FALSE(HostActivity::Send("SendEvent", {}));
}

}  // namespace
}  // namespace hl
