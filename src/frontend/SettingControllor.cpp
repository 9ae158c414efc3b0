/*
 * Wires the settings template's buttons to handlers that change PlayerData, GameOptions or the
 * audio manager and then redraw through Refresh, which reads the stores again, so the screen keeps
 * no copy of a setting. Init has to run first: it finds the labels and dialogs, and one that is
 * missing stays null, which the later code checks. A waiting rebinding, the reset question and the
 * replay question are the states that Back unwinds before it closes the screen. While a rebinding
 * waits, Update hands the next pressed key to CaptureKey.
 */
#include "frontend/SettingControllor.h"

#include "frontend/GameUIManager.h"
#include "frontend/ModuleLookup.h"
#include "frontend/GlobalConst.h"
#include "frontend/SceneChange.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/GameOptions.h"
#include "progress/PlayerData.h"
#include "progress/ProgressReset.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hl {

namespace {

// The template uses the child name "Text" under each of these buttons, so the label is looked up
// below the button and not from the root.
UiLabel* ButtonText(GameObject* root, const std::string& button) {
    GameObject* b = root->FindDeep(button);
    if (!b) {
        Log::Error("Setting: the template has no button '{}'", button);
        return nullptr;
    }
    return ModuleLookup::Label(b, "Text", "Setting");
}

// Volumes move in whole steps: 0.7 + 0.1 is 0.8, not 0.79999.
float Stepped(float volume, float delta) {
    // Rounding to tenths at every step keeps float errors from adding up, and brings a volume
    // between steps back onto them: 0.72 + 0.1 scales to 8.2, rounds to 8 and gives 0.8. The clamp
    // on the next line holds the ends, so 1.0 + 0.1 stays 1.0.
    const float v = std::round((volume + delta) * 10.0f) / 10.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

// Rounds before the cast, since a product just under a whole number, such as 69.9999, would
// otherwise be cut to 69.
std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

// Silent when there is no audio manager, so the handlers work without one.
void SettingClick(SoundName sound = SoundName::ButtonClick) {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(sound);
}

}  // namespace

// A button that is missing or has no touch component is logged and skipped; the rest of the screen
// still gets wired.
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
    textMusicSwitch = ButtonText(root, "MusicSwitch");
    textSoundSwitch = ButtonText(root, "SoundSwitch");
    textShakeSwitch = ButtonText(root, "ShakeSwitch");
    textFullscreenSwitch = ButtonText(root, "FullscreenSwitch");
    textStatus = ModuleLookup::Label(root, "Status", "Setting");
    resetConfirm = root->FindDeep("ResetConfirm");
    if (!resetConfirm) Log::Error("Setting: the template has no 'ResetConfirm' dialog");
    Bind("MusicDown", &SettingControllor::MusicDownOnClick);
    Bind("MusicUp", &SettingControllor::MusicUpOnClick);
    Bind("SoundDown", &SettingControllor::SoundDownOnClick);
    Bind("SoundUp", &SettingControllor::SoundUpOnClick);
    Bind("MusicSwitch", &SettingControllor::MusicSwitchOnClick);
    Bind("SoundSwitch", &SettingControllor::SoundSwitchOnClick);
    Bind("ShakeSwitch", &SettingControllor::ShakeSwitchOnClick);
    Bind("FullscreenSwitch", &SettingControllor::FullscreenSwitchOnClick);
    Bind("ResetKeys", &SettingControllor::ResetKeysOnClick);
    Bind("ResetProgress", &SettingControllor::ResetProgressOnClick);
    Bind("ConfirmYes", &SettingControllor::ConfirmResetOnClick);
    Bind("ConfirmNo", &SettingControllor::CancelResetOnClick);
    guideConfirm = root->FindDeep("GuideConfirm");
    if (!guideConfirm) Log::Error("Setting: the template has no 'GuideConfirm' dialog");
    Bind("ReplayGuide", &SettingControllor::ReplayGuideOnClick);
    Bind("GuideYes", &SettingControllor::ConfirmGuideOnClick);
    Bind("GuideNo", &SettingControllor::CancelGuideOnClick);
    Bind("CloseButton", &SettingControllor::CloseOnClick);
    // The action's value is also its index in textKeys, and its ActionName builds the object
    // names. A new action therefore needs a "Key_" and a "KeyLabel_" object with that name in the
    // template.
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        const std::string name = KeyBindings::ActionName(action);
        textKeys[static_cast<size_t>(i)] = ButtonText(root, "Key_" + name);
        GameObject* button = root->FindDeep("Key_" + name);
        if (auto* t = button ? button->GetComponent<UiTouchable>() : nullptr)
            t->onClick.AddLambda(this, [this, action] { KeyOnClick(action); });
        // The label names the action and the fixed key that always works beside the bound one.
        if (UiLabel* label = ModuleLookup::Label(root, "KeyLabel_" + name, "Setting")) {
            const SDL_Scancode fixed = KeyBindings::FixedKey(action);
            label->text = KeyBindings::ActionLabel(action);
            if (fixed != SDL_SCANCODE_UNKNOWN) label->text += "（或 " + KeyBindings::KeyName(fixed) + "）";
        }
    }
    // Both questions start hidden, whatever state the template has them in.
    ShowConfirm(false);
    ShowDialog(guideConfirm, false);
    Refresh();
}

void SettingControllor::OnDestroy() {
    // Cleared only while it still points here, as a newer screen may have set it in its own Init.
    if (Instance == this) Instance = nullptr;
}

void SettingControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    // Nothing carries over from an earlier visit: no waiting key, no open question, no old
    // message.
    capturing_.reset();
    ShowConfirm(false);
    ShowDialog(guideConfirm, false);
    SetStatus("");
    Refresh();
}

void SettingControllor::Hide() {
    shown_ = false;
    // Without this, a key pressed after the screen has gone could still be taken for the waiting
    // action.
    capturing_.reset();
    UIBoxBase::Hide();
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::Setting);
}

// One press undoes one layer. With a rebinding waiting, the first press cancels it and only the
// next one closes the screen.
void SettingControllor::Back() {
    if (capturing_) {
        CancelCapture();
        return;
    }
    if (confirmShown()) {
        CancelResetOnClick();
        return;
    }
    if (guideConfirmShown()) {
        CancelGuideOnClick();
        return;
    }
    CloseOnClick();
}

void SettingControllor::Update() {
    // Skips the frame in which the waiting began. If the button was triggered from the keyboard,
    // that key still counts as pressed in this frame and would be bound at once.
    if (!capturing_ || Time::frameCount() == captureFrame_) return;
    // One key ends the waiting, so the loop returns at the first hit; of two keys pressed in the
    // same frame the lower scancode wins.
    for (int k = SDL_SCANCODE_UNKNOWN + 1; k < SDL_NUM_SCANCODES; ++k) {
        const auto key = static_cast<SDL_Scancode>(k);
        // Escape reaches Back, which cancels.
        if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK || !Input::GetKeyDown(key)) continue;
        CaptureKey(key);
        return;
    }
}

void SettingControllor::CloseOnClick() {
    // A second click after Hide finds shown_ false, so the screen is neither saved nor hidden
    // twice.
    if (!shown_) return;
    SettingClick(SoundName::CloseBtClick);
    // A failed save is only logged; the screen closes all the same.
    if (!PlayerData::Instance().SaveData()) Log::Error("Setting: the settings could not be saved yet");
    Hide();
}

void SettingControllor::ChangeMusic(float delta) {
    const float v = Stepped(PlayerData::Instance().GetMusicVolume(), delta);
    // Refresh takes the number from PlayerData, so this path depends on the audio manager storing
    // the volume there. Without a manager it is stored directly.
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
    // The new state is stored before the music is paused or resumed, so it also holds when there
    // is no audio manager to act on.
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
    // The flip comes before the click sound, so the click is requested under the new state.
    save.SetSoundState(!save.GetSoundState());
    SettingClick();
    Refresh();
}

void SettingControllor::ShakeSwitchOnClick() {
    GameOptions& options = GameOptions::Instance();
    options.screenShake = !options.screenShake;
    SettingClick();
    KeepOptions();
    Refresh();
}

void SettingControllor::FullscreenSwitchOnClick() {
    SettingClick();
    GameOptions& options = GameOptions::Instance();
    // The label is then drawn from options.fullscreen and not from the requested value, so it
    // shows what the options hold after the call.
    options.SetFullscreen(!options.fullscreen);
    Refresh();
}

// Writes a message only on failure. Callers with a message of their own set it before this call,
// so a failed write replaces it and a good one leaves it standing.
void SettingControllor::KeepOptions() {
    if (!GameOptions::Instance().Keep()) SetStatus("设置未能保存到 settings.json");
}

void SettingControllor::KeyOnClick(KeyAction action) {
    // The key that ended a rebinding may also click the focused button: that is not a new request.
    if (Time::frameCount() == captureFrame_ && !capturing_) return;
    // While one action waits, clicks on other key buttons are ignored and the first request
    // stands.
    if (capturing_) return;
    SettingClick();
    capturing_ = action;
    captureFrame_ = Time::frameCount();
    SetStatus(std::string("请按下「") + KeyBindings::ActionLabel(action) + "」的新按键（Esc 取消）");
    Refresh();
}

void SettingControllor::CaptureKey(SDL_Scancode key) {
    if (!capturing_) return;
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
        CancelCapture();
        return;
    }
    const KeyAction action = *capturing_;
    // The waiting ends before the key is tried, whatever the outcome. After a refused key the
    // player has to click the button again.
    capturing_.reset();
    captureFrame_ = Time::frameCount();
    const KeyBindings::Result r = GameOptions::Instance().keys.Rebind(action, key);
    SetStatus(r.message);
    // The options file is written only for the two outcomes that bind a key.
    if (r.outcome == KeyBindings::Outcome::Bound || r.outcome == KeyBindings::Outcome::Swapped) KeepOptions();
    Refresh();
}

void SettingControllor::CancelCapture() {
    if (!capturing_) return;
    capturing_.reset();
    captureFrame_ = Time::frameCount();
    SetStatus("已取消");
    Refresh();
}

void SettingControllor::ResetKeysOnClick() {
    // A capture left waiting would put the next pressed key over the fresh defaults. The message
    // that cancelling sets is replaced below.
    if (capturing_) CancelCapture();
    SettingClick();
    GameOptions::Instance().keys.ResetToDefaults();
    SetStatus("按键已恢复默认");
    KeepOptions();
    Refresh();
}

void SettingControllor::ShowConfirm(bool on) {
    ShowDialog(resetConfirm, on);
}

void SettingControllor::ShowDialog(GameObject* question, bool on) {
    if (!question) return;
    // Without a dialog the function has already returned, so the buttons of the screen are not
    // locked for a question nobody can answer.
    question->SetActive(on);
    // While the question is up, the screen behind it takes neither clicks nor the keyboard's focus.
    const Transform* dialog = question->transform();
    gameObject()->ForEachComponentInChildren<UiTouchable>(
        [dialog, on](UiTouchable* t) {
            // Climbs from the touchable to the root; meeting the dialog on the way means it
            // belongs to the question and is left alone. With the reset question up, a button
            // inside it stays usable while the ones outside are locked. Closing unlocks everything
            // outside the dialog, whatever its earlier state.
            for (const Transform* p = t->transform(); p; p = p->parent())
                if (p == dialog) return;
            t->interactable = !on;
        },
        true);
}

// A missing dialog counts as not shown, and ConfirmResetOnClick then returns early, so progress
// cannot be reset from here without the question.
bool SettingControllor::confirmShown() const {
    return resetConfirm && resetConfirm->activeSelf();
}

bool SettingControllor::guideConfirmShown() const {
    return guideConfirm && guideConfirm->activeSelf();
}

void SettingControllor::ReplayGuideOnClick() {
    if (capturing_) CancelCapture();
    SettingClick();
    ShowDialog(guideConfirm, true);
}

void SettingControllor::CancelGuideOnClick() {
    SettingClick(SoundName::CloseBtClick);
    ShowDialog(guideConfirm, false);
}

void SettingControllor::ConfirmGuideOnClick() {
    // Only an open question can be confirmed; a repeated click finds it closed and does nothing.
    if (!guideConfirmShown()) return;
    SettingClick();
    ShowDialog(guideConfirm, false);
    UIGuideControllor::ReplayAll();
    SetStatus("教程已重置，下次进入第1关时重新开始");
}

void SettingControllor::ResetProgressOnClick() {
    if (capturing_) CancelCapture();
    SettingClick();
    ShowConfirm(true);
}

void SettingControllor::CancelResetOnClick() {
    SettingClick(SoundName::CloseBtClick);
    ShowConfirm(false);
}

void SettingControllor::ConfirmResetOnClick() {
    // The question is closed before the reset runs, so a second click stops here and cannot start
    // another one.
    if (!confirmShown()) return;
    SettingClick();
    ShowConfirm(false);
    const ProgressReset::Result r = ProgressReset::Run(PlayerData::Instance());
    // On failure the player stays on this screen with the reason in the status line, and no scene
    // is loaded.
    if (!r.ok) {
        SetStatus(r.error);
        return;
    }
    SetStatus("进度已重置，备份：" + r.backupFile);
    // Every screen of the menus reads the fresh save: the menu scene is loaded again.
    GlobalConst::ShowModuleType = UISceneModuleType::MainInterface;
    if (!SceneChange::Load(SceneType::UIScene)) Log::Error("Setting: the menus could not be reloaded after the reset");
}

// The text is kept in status_ as well, so status() answers even when the template has no status
// label.
void SettingControllor::SetStatus(std::string text) {
    status_ = std::move(text);
    if (textStatus) textStatus->text = status_;
}

void SettingControllor::Refresh() {
    PlayerData& save = PlayerData::Instance();
    const GameOptions& options = GameOptions::Instance();
    if (textMusic) textMusic->text = Percent(save.GetMusicVolume());
    if (textSound) textSound->text = Percent(save.GetSoundVolume());
    if (textMusicSwitch) textMusicSwitch->text = save.GetMusicState() ? "音乐：开" : "音乐：关";
    if (textSoundSwitch) textSoundSwitch->text = save.GetSoundState() ? "音效：开" : "音效：关";
    if (textShakeSwitch) textShakeSwitch->text = options.screenShake ? "屏幕震动：开" : "屏幕震动：关";
    if (textFullscreenSwitch) textFullscreenSwitch->text = options.fullscreen ? "全屏：开" : "全屏：关";
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        UiLabel* label = textKeys[static_cast<size_t>(i)];
        if (!label) continue;
        const auto action = static_cast<KeyAction>(i);
        // An empty capturing_ equals no action, so outside a rebinding every button shows its key.
        // All rows are redrawn because a swap changes two of them.
        label->text = capturing_ == action ? "…" : KeyBindings::KeyName(options.keys.key(action));
    }
}

}  // namespace hl
