// The settings screen: volume steps and switches land once, in the save data, and survive a reload.
#include "app/ComponentTypes.h"
#include "core/RunTables.h"
#include "frontend/SettingControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class SettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        GameObject* go = Templates::Instantiate("Setting");
        ASSERT_NE(go, nullptr);
        go->SetActive(false);
        screen_ = go->GetComponent<SettingControllor>();
        ASSERT_NE(screen_, nullptr);
        screen_->Init();
        screen_->Show();
    }

    test::RunTables tables_;
    Engine engine_;
    SettingControllor* screen_ = nullptr;
};

TEST_F(SettingTest, VolumeStepsStayBetweenSilenceAndFullAndShowAsPercent) {
    struct Case {
        float start;
        int steps;  // up when positive
        float music;
        const char* shown;
    };
    const Case cases[] = {
        {1.0f, 1, 1.0f, "100%"}, {1.0f, -3, 0.7f, "70%"}, {0.1f, -2, 0.0f, "0%"}, {0.7f, 1, 0.8f, "80%"},
    };
    for (const Case& c : cases) {
        PlayerData::Instance().SetMusicVolume(c.start);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            if (c.steps > 0) screen_->MusicUpOnClick();
            else screen_->MusicDownOnClick();
        }
        EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), c.music) << c.start << " " << c.steps;
        EXPECT_EQ(screen_->textMusic->text, c.shown);
    }
}

TEST_F(SettingTest, VolumesAndSwitchesAreSavedOnCloseAndReadBackAfterARestart) {
    PlayerData& save = PlayerData::Instance();
    save.SetSoundVolume(1.0f);
    save.SetMusicVolume(1.0f);
    const bool musicOn = save.GetMusicState();
    const bool soundOn = save.GetSoundState();
    screen_->SoundDownOnClick();
    screen_->SoundDownOnClick();
    screen_->MusicDownOnClick();
    screen_->MusicSwitchOnClick();
    screen_->SoundSwitchOnClick();
    EXPECT_EQ(screen_->textMusicSwitch->text, musicOn ? "音乐：关" : "音乐：开");
    screen_->CloseOnClick();
    PlayerData::ResetInstance();
    PlayerData& again = PlayerData::Instance();
    EXPECT_FLOAT_EQ(again.GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(again.GetMusicVolume(), 0.9f);
    EXPECT_EQ(again.GetMusicState(), !musicOn);
    EXPECT_EQ(again.GetSoundState(), !soundOn);
}

}  // namespace
}  // namespace hl
