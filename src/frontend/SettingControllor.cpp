#include "frontend/ModuleLookup.h"
#include "frontend/SettingControllor.h"

#include "frontend/GameUIManager.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hl {

namespace {

// Volumes move in whole steps: 0.7 + 0.1 is 0.8, not 0.79999.
float Stepped(float volume, float delta) {
    const float v = std::round((volume + delta) * 10.0f) / 10.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

}  // namespace

void SettingControllor::Bind(const char* name, void (SettingControllor::*handler)()) {
    GameObject* go = gameObject()->FindDeep(name);
    auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
    if (t) t->onClick.Add(this, handler);
    else Log::Error("Setting: the template has no button '{}'", name);
}

void SettingControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    textMusic = ModuleLookup::Label(root, "MusicValue", "Setting");
    textSound = ModuleLookup::Label(root, "SoundValue", "Setting");
    if (GameObject* b = root->FindDeep("MusicSwitch")) textMusicSwitch = ModuleLookup::Label(b, "Text", "Setting");
    if (GameObject* b = root->FindDeep("SoundSwitch")) textSoundSwitch = ModuleLookup::Label(b, "Text", "Setting");
    Bind("MusicDown", &SettingControllor::MusicDownOnClick);
    Bind("MusicUp", &SettingControllor::MusicUpOnClick);
    Bind("SoundDown", &SettingControllor::SoundDownOnClick);
    Bind("SoundUp", &SettingControllor::SoundUpOnClick);
    Bind("MusicSwitch", &SettingControllor::MusicSwitchOnClick);
    Bind("SoundSwitch", &SettingControllor::SoundSwitchOnClick);
    Bind("CloseButton", &SettingControllor::CloseOnClick);
    Refresh();
}

void SettingControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SettingControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    Refresh();
}

void SettingControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::Setting);
}

void SettingControllor::CloseOnClick() {
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    if (!PlayerData::Instance().SaveData()) Log::Error("Setting: the settings could not be saved yet");
    Hide();
}

void SettingControllor::ChangeMusic(float delta) {
    const float v = Stepped(PlayerData::Instance().GetMusicVolume(), delta);
    if (AudioManger::HasInstance()) AudioManger::Instance().SetMusicVolume(v);
    else PlayerData::Instance().SetMusicVolume(v);
    Refresh();
}

void SettingControllor::ChangeSound(float delta) {
    const float v = Stepped(PlayerData::Instance().GetSoundVolume(), delta);
    if (AudioManger::HasInstance()) {
        AudioManger::Instance().SetSoundVolume(v);
        AudioManger::Instance().PlaySound(SoundName::ButtonClick);  // hear the new volume
    } else {
        PlayerData::Instance().SetSoundVolume(v);
    }
    Refresh();
}

void SettingControllor::MusicSwitchOnClick() {
    PlayerData& save = PlayerData::Instance();
    const bool on = !save.GetMusicState();
    save.SetMusicState(on);
    if (AudioManger::HasInstance()) {
        if (on) AudioManger::Instance().UnPauseMusic();
        else AudioManger::Instance().PauseMusic();
    }
    Refresh();
}

void SettingControllor::SoundSwitchOnClick() {
    PlayerData& save = PlayerData::Instance();
    save.SetSoundState(!save.GetSoundState());
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    Refresh();
}

void SettingControllor::Refresh() {
    PlayerData& save = PlayerData::Instance();
    if (textMusic) textMusic->text = Percent(save.GetMusicVolume());
    if (textSound) textSound->text = Percent(save.GetSoundVolume());
    if (textMusicSwitch) textMusicSwitch->text = save.GetMusicState() ? "音乐：开" : "音乐：关";
    if (textSoundSwitch) textSoundSwitch->text = save.GetSoundState() ? "音效：开" : "音效：关";
}

}  // namespace hl
