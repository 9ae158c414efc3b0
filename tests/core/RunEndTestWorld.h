#pragma once
// A whole game scene started from the command line, with every in-run dialog built, for the tests of
// how a run ends or is left: death, the revive offer, the pause menu and the stamina screen.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/RunSettings.h"
#include "core/RunTables.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIBoxBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"
#include "progress/GameClock.h"
#include "progress/StrengthClock.h"

#include <gtest/gtest.h>

#include <string>

namespace hl::test {

class RunEndTestWorld : public ::testing::Test {
  protected:
    using IT = PlayerData::ItemType;
    using T = UISceneModuleType;

    void SetUp() override { StartRun(1); }
    void TearDown() override {
        RunSettings::Instance() = savedSettings_;
        GameClock::nowOverride.reset();
        HeroBot::enabled = false;
        GlobalConst::ResetForTests();
        // A loading page made by a scene change outlives the scene; the next test starts without one.
        if (LoadingPage::Instance) GameObject::DestroyImmediate(LoadingPage::Instance->gameObject());
        LoadingPage::Instance = nullptr;
    }

    // A fresh process's run of `level` (campaign unless `mode` says "WuJin"), straight from the command line.
    void StartRun(int level, const std::string& mode = "Level") {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;
        HeroBot::enabled = false;
        RegisterComponentTypes();
        Templates::Clear();  // the shipped templates, not a fixture an earlier test left behind
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData& save = PlayerData::Instance();
        save.SetSelectedModel(120);
        save.SetSelectedLevel(level);
        save.SetGameMode(mode);
        save.SetEquipWeaponState({101});
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(3);
        data_ = GameData::Instance();
        ui_ = GameUIManager::Instance;
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(ui_, nullptr);
        ASSERT_FALSE(data_->isPause);
    }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    // Health gone, and the hero's fall over: the revive offer's moment.
    void Die() {
        data_->curHp(0.0f);
        Run(1.4f);
    }
    // A tap at canvas coordinates through the UI camera, as a finger or the mouse gives it.
    void Tap(glm::vec2 canvas) {
        Camera* cam = GamePlayerUIControllor::Instance()->uiCamera->camera();
        const glm::vec3 screen = cam->WorldToScreenPoint(glm::vec3(canvas, 0.0f));
        engine_.input().InjectPointer(1, PointerPhase::Down, glm::vec2(screen));
        engine_.RunFrames(1, 1.0f / 60.0f);
        engine_.input().InjectPointer(1, PointerPhase::Up, glm::vec2(screen));
        engine_.RunFrames(1, 1.0f / 60.0f);
    }
    bool Front(T type) const { return ui_->curBoxType == type; }
    bool Active(T type) const {
        UIBoxBase* box = ui_->Module(type);
        return box && box->gameObject()->activeSelf();
    }
    int Item(IT type) { return PlayerData::Instance().GetItemNum(type); }
    int HostEvents(const std::string& method, const std::string& firstArg) {
        int n = 0;
        for (const auto& c : host_->calls)
            if (c.method == method && !c.args.empty() && c.args[0] == firstArg) ++n;
        return n;
    }

    RunTables tables_;
    ScopedRecordingHost host_;
    Engine engine_;
    GameData* data_ = nullptr;
    GameUIManager* ui_ = nullptr;
    RunSettings savedSettings_ = RunSettings::Instance();
};

}  // namespace hl::test
