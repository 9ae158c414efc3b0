#pragma once
// The settings screen: music and sound volume in steps, each with its own switch (kept in the player's
// save data, where the audio reads them; closing the screen saves once); the camera shake and fullscreen
// switches and the run's keys (GameOptions, kept in settings.json at each change); and the progress
// reset behind a confirmation, which backs the save up first and reloads the menus on success.
//
// Rebinding: a key button waits for the next key pressed (Escape cancels); a key of another action
// swaps the two, a key kept by the game or fixed for another action is refused with a message.
#include "frontend/UIBoxBase.h"
#include "progress/KeyBindings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hl {

class GameObject;
class UiLabel;

class SettingControllor : public UIBoxBase {
  public:
    static inline SettingControllor* Instance = nullptr;
    static constexpr float kStep = 0.1f;

    UiLabel* textMusic = nullptr;
    UiLabel* textSound = nullptr;
    UiLabel* textMusicSwitch = nullptr;
    UiLabel* textSoundSwitch = nullptr;
    UiLabel* textShakeSwitch = nullptr;
    UiLabel* textFullscreenSwitch = nullptr;
    UiLabel* textStatus = nullptr;
    std::array<UiLabel*, KeyBindings::kCount> textKeys{};
    GameObject* resetConfirm = nullptr;
    GameObject* guideConfirm = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Escape: cancels a rebinding, else closes the confirmation, else the screen.
    void Back() override;
    void Update() override;

    void MusicDownOnClick() { ChangeMusic(-kStep); }
    void MusicUpOnClick() { ChangeMusic(kStep); }
    void SoundDownOnClick() { ChangeSound(-kStep); }
    void SoundUpOnClick() { ChangeSound(kStep); }
    void MusicSwitchOnClick();
    void SoundSwitchOnClick();
    void ShakeSwitchOnClick();
    void FullscreenSwitchOnClick();
    void CloseOnClick();

    // Starts waiting for the key of `action`.
    void KeyOnClick(KeyAction action);
    // The key pressed while waiting (what Update passes on); Escape cancels.
    void CaptureKey(SDL_Scancode key);
    void CancelCapture();
    void ResetKeysOnClick();
    bool capturing() const { return capturing_.has_value(); }

    void ResetProgressOnClick();
    void ConfirmResetOnClick();
    void CancelResetOnClick();
    bool confirmShown() const;

    // "重玩教程": after a confirmation every tutorial step shows again.
    void ReplayGuideOnClick();
    void ConfirmGuideOnClick();
    void CancelGuideOnClick();
    bool guideConfirmShown() const;

    void ChangeMusic(float delta);
    void ChangeSound(float delta);

    const std::string& status() const { return status_; }

    void OnDestroy() override;

  private:
    void Refresh();
    void SetStatus(std::string text);
    void ShowConfirm(bool on);
    void ShowDialog(GameObject* dialog, bool on);
    void KeepOptions();
    void Bind(const char* name, void (SettingControllor::*handler)());
    bool shown_ = false;
    std::optional<KeyAction> capturing_;
    // The frame a rebinding began or ended: its own key press is not a click.
    uint64_t captureFrame_ = UINT64_MAX;
    std::string status_;
};

}  // namespace hl
