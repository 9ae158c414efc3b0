#pragma once
// The section test world with the real HUD module built from its template and initialised, as the
// game scene's module manager does, and shown.
#include "app/ComponentTypes.h"
#include "core/GamePlayerUIControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "streaming/SectionTestWorld.h"

#include <fstream>
#include <sstream>

namespace hl::test {

class HudTestWorld : public SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        RegisterComponentTypes();
        if (!Templates::Has("GamePlayerUI")) {
            std::ifstream in(std::string(HL_SOURCE_ASSETS) + "/Templates/GamePlayerUI.json");
            std::stringstream text;
            text << in.rdbuf();
            ASSERT_TRUE(Templates::AddFromText("Templates/GamePlayerUI.json", text.str()));
        }
        GameObject* go = Templates::Instantiate("GamePlayerUI");
        ASSERT_NE(go, nullptr);
        hud_ = go->GetComponent<GamePlayerUIControllor>();
        ASSERT_NE(hud_, nullptr);
        hud_->Init();
        hud_->Show();
        data_->IsPause(false);
        Run(0.02f);
    }
    void TearDown() override {
        // The item buttons hold the save data's events: they go before the save data does.
        if (hud_) GameObject::DestroyImmediate(hud_->gameObject());
        hud_ = nullptr;
        SectionTestWorld::TearDown();
    }
    GamePlayerUIControllor* hud_ = nullptr;
};

}  // namespace hl::test
