// The floating objects in the game scene itself: drawn by the UI camera above the HUD and below the
// dialogs, and flown at the HUD's own counters.
#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "combat/DropItem.h"
#include "combat/DropItemManage.h"
#include "combat/HurtShowItem.h"
#include "core/GamePlayerUIControllor.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hl {
namespace {

class DropOverlaySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(3);
    }
    void TearDown() override { GlobalConst::ResetForTests(); }

    static Camera* CameraNamed(const char* name) {
        for (Camera* c : Camera::allCameras())
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
};

TEST_F(DropOverlaySceneTest, NumbersAreDrawnOverTheHudAndTokensFlyToTheHudsCoinCounter) {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    ASSERT_NE(hud, nullptr);
    DropItemManage& drops = DropItemManage::Instance();
    // On the road straight ahead of the main camera: the middle of the screen.
    Camera* main = CameraNamed("MainCamera");
    ASSERT_NE(main, nullptr);
    const glm::vec3 ahead(main->transform()->position().x, main->transform()->position().y, 0.0f);
    drops.DropHurtValue(ahead, 42, false);
    drops.DropItem(PlayerData::ItemType::Coin, ahead, 5);

    Camera* ui = CameraNamed("UICamera");
    ASSERT_NE(ui, nullptr);
    Renderer renderer;
    const std::vector<RenderComponent*> order = renderer.Collect(*ui);
    auto index = [&](const GameObject* go) {
        auto it = std::find_if(order.begin(), order.end(), [go](RenderComponent* c) { return c->gameObject() == go; });
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    HurtShowItem* number = nullptr;
    DropItem* token = nullptr;
    Pool* pool = PoolManager::Find(DropItemManage::kDropPoolName);
    ASSERT_NE(pool, nullptr);
    for (Transform* t : pool->transform()->children()) {
        if (!pool->IsSpawned(t->gameObject())) continue;
        if (!number) number = t->gameObject()->GetComponent<HurtShowItem>();
        if (!token) token = t->gameObject()->GetComponent<DropItem>();
    }
    ASSERT_NE(number, nullptr);
    ASSERT_NE(token, nullptr);
    const int numberAt = index(number->showText->gameObject());
    ASSERT_GE(numberAt, 0) << "the UI camera draws the damage number";
    // Every HUD element that is drawn comes before it.
    hud->gameObject()->ForEachComponentInChildren<RenderComponent>([&](RenderComponent* c) {
        const int at = index(c->gameObject());
        if (at >= 0) {
            EXPECT_LT(at, numberAt) << c->gameObject()->name;
        }
    });
    // Seen in the middle of the screen, it is shown 50 above the middle of the canvas.
    const glm::vec3 p = number->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.0f, 1.0f);
    EXPECT_NEAR(p.y, 50.0f, 1.0f);

    // The coin token aims at the HUD's coin icon.
    const glm::vec3 coin = hud->gameObject()->FindDeep("CoinIcon")->transform()->position();
    EXPECT_FLOAT_EQ(token->targetPos.x, coin.x);
    EXPECT_FLOAT_EQ(token->targetPos.y, coin.y);
}

}  // namespace
}  // namespace hl
