// The weapon screen in the menu scene, opened from the hub's gun button and drawn offscreen: the card
// column and the detail panel are on screen, for an owned, a locked and a maxed gun.
#include "app/ComponentTypes.h"
#include "app/GameApp.h"
#include "app/MenuBot.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/UIManager.h"
#include "frontend/WeaponDetailControl.h"
#include "frontend/WeaponItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "progress/PlayerData.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

// Stands in for the menu bot: once the hub is up it presses the gun button, then taps one card.
class WeaponScreenBot : public Component {
  public:
    static inline int tapIndex = -1;  // the card to tap, or -1 for none
    static inline bool opened = false;
    void Update() override {
        waited_ += Time::deltaTime();
        if (waited_ < 1.0f || !MainInterfaceControllor::Instance) return;
        if (LoadingPage::Instance && LoadingPage::Instance->gameObject()->activeInHierarchy()) return;
        if (!opened) {
            opened = true;
            MainInterfaceControllor::Instance->WeaponOnClick();
            return;
        }
        if (tapped_ || tapIndex < 0 || !WeaponDetailControl::Instance) return;
        tapped_ = true;
        WeaponDetailControl& screen = *WeaponDetailControl::Instance;
        if (tapIndex < static_cast<int>(screen.itemList.size())) screen.itemList[tapIndex]->SelectedOnClick();
    }

  private:
    float waited_ = 0.0f;
    bool tapped_ = false;
};

class WeaponScreenScene : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        ComponentRegistry::Register<WeaponScreenBot>("MenuBot");
        WeaponScreenBot::opened = false;
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    void TearDown() override {
        ComponentRegistry::Register<MenuBot>("MenuBot");
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // Plays the menu scene for a few seconds with `owned` in the save and returns the last frame's path.
    std::string Shoot(const std::vector<int>& owned, int tap, const std::string& name) {
        PlayerData& save = PlayerData::Instance();
        save.SetWeaponState(owned);
        save.SetEquipWeaponState({owned.front()});
        save.SetItemNum(PlayerData::ItemType::Coin, 2400);
        EXPECT_TRUE(save.SaveData());
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();  // each run arrives in the menus as a fresh start
        WeaponScreenBot::tapIndex = tap;
        WeaponScreenBot::opened = false;
        Options o;
        o.headless = true;
        o.speedMax = true;
        o.scene = "menu";
        o.seconds = 3.0;
        o.quality = "low";
        o.dataDir = dir_.path().string();
        o.screenshot = (dir_.path() / (name + ".png")).string();
        EXPECT_EQ(GameApp(o).Run(), 0);
        EXPECT_TRUE(WeaponScreenBot::opened);
        // HORDELINE_KEEP_SHOTS names a folder that keeps the frames for a look.
        if (const char* keep = std::getenv("HORDELINE_KEEP_SHOTS"))
            std::filesystem::copy_file(o.screenshot, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return o.screenshot;
    }
    test::TempDir dir_;
};

TEST_F(WeaponScreenScene, TheHubsGunButtonOpensTheCardsAndTheDetailPanel) {
    struct Shot {
        const char* name;
        std::vector<int> owned;
        int tap;
    };
    for (const Shot& s : {Shot{"weapon_list", {101, 201}, -1}, Shot{"weapon_locked", {101}, 3},
                          Shot{"weapon_maxed", {110, 205}, 0}, Shot{"weapon_detail", {104, 203}, 1}}) {
        SCOPED_TRACE(s.name);
        const test::Screenshot shot(Shoot(s.owned, s.tap, s.name));
        ASSERT_TRUE(shot.ok());
        // Two dark blue panels left and right of the middle; the highlighted card's gold frame in the
        // left one; light text (title, numbers) in the right one.
        auto panel = [](SDL_Color c) { return c.b > c.r + 10 && c.b > 30 && c.b < 110; };
        auto gold = [](SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 140; };
        auto light = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 170; };
        EXPECT_GT(shot.CountInCanvas(-360, -200, -20, 140, panel), 5000);
        EXPECT_GT(shot.CountInCanvas(20, -200, 360, 140, panel), 5000);
        EXPECT_GT(shot.CountInCanvas(-360, -200, -20, 160, gold), 150);
        EXPECT_GT(shot.CountInCanvas(20, -120, 360, 170, light), 80);
    }
}

}  // namespace
}  // namespace hl
