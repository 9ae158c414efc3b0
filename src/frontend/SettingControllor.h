#pragma once
// The settings screen: music and sound volume in steps, each with its own switch. Volumes and
// switches live in the player's save data, where the audio reads them; closing the screen saves once.
#include "frontend/UIBoxBase.h"

namespace hl {

class UiLabel;

class SettingControllor : public UIBoxBase {
  public:
    static inline SettingControllor* Instance = nullptr;
    static constexpr float kStep = 0.1f;

    UiLabel* textMusic = nullptr;
    UiLabel* textSound = nullptr;
    UiLabel* textMusicSwitch = nullptr;
    UiLabel* textSoundSwitch = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override { CloseOnClick(); }

    void MusicDownOnClick() { ChangeMusic(-kStep); }
    void MusicUpOnClick() { ChangeMusic(kStep); }
    void SoundDownOnClick() { ChangeSound(-kStep); }
    void SoundUpOnClick() { ChangeSound(kStep); }
    void MusicSwitchOnClick();
    void SoundSwitchOnClick();
    void CloseOnClick();

    void ChangeMusic(float delta);
    void ChangeSound(float delta);

    void OnDestroy() override;

  private:
    void Refresh();
    void Bind(const char* name, void (SettingControllor::*handler)());
    bool shown_ = false;
};

}  // namespace hl
