/*
 * Loads the menu scene on a recording host and checks the background that BGManager holds: it
 * hangs under the manager, its parts move without input, and Hide and Show switch it off and on.
 * The scene has to load and run before BGManager::Instance is read, and the start positions are
 * taken before the frames that should change them. The host keeps the calls made to it, which is
 * how the two advertisement events are counted.
 */
#include "streaming/BGManager.h"

#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tweens.h"
#include "progress/PlayerData.h"
#include "streaming/WordRunDisplay.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// The size test stands before the two lookups, so args[0] and args[1] are not read from a shorter
// list.
int AdvertPoints(const test::RecordingHost& host, const std::string& point) {
    int n = 0;
    for (const auto& c : host.calls)
        n += c.method == "SendEvent" && c.args.size() == 2 && c.args[0] == "Advertisement" && c.args[1] == point;
    return n;
}

TEST(BGManagerTest, TheMenuSceneKeepsItsLivingBackgroundUnderTheManagerAndTheMapHidesIt) {
    GlobalConst::ResetForTests();
    RegisterComponentTypes();
    Templates::LoadAll();
    test::ScopedRecordingHost host;
    Engine engine;
    Scenes::RegisterAll(engine);
    ASSERT_TRUE(engine.LoadSceneNow(Scenes::kMenu));
    engine.RunFrames(2);
    BGManager* bg = BGManager::Instance;
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->tranMainBg, nullptr);
    EXPECT_EQ(bg->tranMainBg->parent(), bg->transform());
    EXPECT_EQ(bg->tranMainBg->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeInHierarchy());

    // It lives: the clouds drift left, the balloons rise, the ticker runs.
    Transform* clouds = bg->tranMainBg->Find("Clouds");
    Transform* balloons = bg->tranMainBg->Find("Balloons");
    auto* ticker = bg->tranMainBg->gameObject()->GetComponentInChildren<WordRunDisplay>();
    ASSERT_TRUE(clouds && balloons && ticker && !ticker->TextList.empty());
    // Plain copies of the numbers: the transforms themselves move during the 60 frames below.
    const float cloudsX = clouds->localPosition().x, balloonsY = balloons->localPosition().y;
    const float lineX = ticker->TextList[0]->transform()->localPosition().x;
    // With a start of 0, rfind can match only at the beginning, so this tests a prefix.
    EXPECT_EQ(ticker->TextList[0]->text.rfind("恭喜", 0), 0u);
    // The save's switch for pulsing effects is on (no host here turns it off): the lit windows breathe.
    EXPECT_TRUE(PlayerData::Instance().GetPlayBreathingEffectState());
    EXPECT_TRUE(Tweens::IsTweening("BreathingEffectWindowGlow1_1"));
    EXPECT_TRUE(Tweens::IsTweening("JellyEffectCampSign"));
    engine.RunFrames(60);
    EXPECT_LT(clouds->localPosition().x, cloudsX);
    EXPECT_GT(balloons->localPosition().y, balloonsY);
    EXPECT_LT(ticker->TextList[0]->transform()->localPosition().x, lineX);

    bg->Hide();
    EXPECT_FALSE(bg->tranMainBg->gameObject()->activeSelf());
    // Recording began before the scene loaded, so a MainEnd sent by the load or the 62 frames
    // would make this two.
    EXPECT_EQ(AdvertPoints(*host, "MainEnd"), 1);
    bg->Show();
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeSelf());
    EXPECT_EQ(AdvertPoints(*host, "MainStart"), 1);
    GlobalConst::ResetForTests();
}

}  // namespace
}  // namespace hl
