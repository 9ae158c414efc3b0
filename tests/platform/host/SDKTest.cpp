/*
 * Follows an ad video from request to answer: ShowADVideo queues a pair of callbacks and calls the
 * host, and the answer text sent back to the object picks which queue runs. A recording host
 * stands in for the device, and each test builds its Engine before touching the SDK object, which
 * lives in that engine.
 */
#include "platform/host/SDK.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/host/HostMessenger.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(SDKTest, TheAnswerRunsOneListAndEmptiesBoth) {
    struct Case {
        const char* answer;
        int rewards;
        int noRewards;
    };
    // Two requests are queued per case, so "1" runs two rewards and "0" two refusals. Other text
    // runs neither list, yet both must still end up empty.
    const Case cases[] = {{"1", 2, 0}, {"0", 0, 2}, {"{\"x\":1}", 0, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Engine engine;
        test::ScopedRecordingHost host;
        int rewards = 0;
        int noRewards = 0;
        SDK::ShowADVideo([&] { ++rewards; }, [&] { ++noRewards; });
        SDK::ShowADVideo([&] { ++rewards; }, [&] { ++noRewards; });
        ASSERT_EQ(host->calls.size(), 2u);
        EXPECT_EQ(host->calls[0].method, "AD_Video");
        EXPECT_TRUE(host->calls[0].isStatic);

        EXPECT_TRUE(HostMessenger::Send(SDK::kObjectName, "ADCallBackCS", c.answer));
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(noRewards, c.noRewards);
        EXPECT_TRUE(SDK::Instance()->GetReward.empty());
        EXPECT_TRUE(SDK::Instance()->NoReward.empty());
    }
}

TEST(SDKTest, AVideoAskedForInACallbackWaitsForTheNextAnswer) {
    Engine engine;
    test::ScopedRecordingHost host;
    int second = 0;
    // The outer callback queues another while its own list is being run. That one must survive the
    // emptying and wait, hence size 1 and a count of 0 after the first answer.
    SDK::ShowADVideo([&] { SDK::ShowADVideo([&] { ++second; }, nullptr); }, nullptr);
    SDK::Instance()->ADCallBackCS("1");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(SDK::Instance()->GetReward.size(), 1u);
    SDK::Instance()->ADCallBackCS("1");
    EXPECT_EQ(second, 1);
}

TEST(SDKTest, TheObjectIsMadeOnceAndOutlivesSceneLoads) {
    Engine engine;
    engine.RegisterScene("empty", [] {});
    SDK* sdk = SDK::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name, "SDK");
    EXPECT_TRUE(sdk->gameObject()->persistent());
    ASSERT_TRUE(engine.LoadSceneNow("empty"));
    EXPECT_EQ(SDK::Instance(), sdk);
}

}  // namespace
}  // namespace hl
