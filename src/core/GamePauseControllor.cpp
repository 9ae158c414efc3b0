#include "core/GamePauseControllor.h"

#include "core/GameController.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/ModuleLookup.h"
#include "frontend/SceneChange.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/GameOptions.h"
#include "progress/KeyBindings.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {
void PauseClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
}

// How a key reads on the pause menu: the arrows and the space bar by their signs, others by SDL's name.
std::string PauseKeyLabel(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_LEFT: return "←";
        case SDL_SCANCODE_RIGHT: return "→";
        case SDL_SCANCODE_UP: return "↑";
        case SDL_SCANCODE_DOWN: return "↓";
        case SDL_SCANCODE_SPACE: return "空格";
        default: return KeyBindings::KeyName(key);
    }
}

// The bound key of an action, then " 或 " and its fixed key when it has one.
std::string PauseKeyWithFixed(const KeyBindings& keys, KeyAction action) {
    std::string text = PauseKeyLabel(keys.key(action));
    const SDL_Scancode fixed = KeyBindings::FixedKey(action);
    if (fixed != SDL_SCANCODE_UNKNOWN) text += " 或 " + PauseKeyLabel(fixed);
    return text;
}
}  // namespace

void GamePauseControllor::Bind(const char* name, void (GamePauseControllor::*handler)()) {
    if (GameObject* b = gameObject()->FindDeep(name)) {
        if (auto* t = b->GetComponent<UiTouchable>()) t->onClick.Add(this, handler);
        else Log::Error("GamePause: '{}' has no UiTouchable", name);
    } else {
        Log::Error("GamePause: the template has no '{}'", name);
    }
}

void GamePauseControllor::Init() {
    Instance = this;
    Bind("ContinueButton", &GamePauseControllor::ContinueOnClick);
    Bind("RestartButton", &GamePauseControllor::RestartOnClick);
    Bind("MenuButton", &GamePauseControllor::BackToMenuOnClick);
    controlsText = ModuleLookup::Label(gameObject(), "Controls", "GamePause");
}

std::string GamePauseControllor::ControlsText(const KeyBindings& keys) {
    auto key = [&keys](KeyAction a) { return PauseKeyLabel(keys.key(a)); };
    // Moving pairs the two bound keys, then the two arrows; the items share one group of three.
    std::string text = "键盘：移动 " + key(KeyAction::MoveLeft) + "/" + key(KeyAction::MoveRight) + " 或 " +
                       PauseKeyLabel(KeyBindings::FixedKey(KeyAction::MoveLeft)) + "/" +
                       PauseKeyLabel(KeyBindings::FixedKey(KeyAction::MoveRight));
    text += " · 开火 " + PauseKeyWithFixed(keys, KeyAction::Fire);
    text += " · 换枪 " + PauseKeyWithFixed(keys, KeyAction::NextWeapon);
    text += "\n护盾/轰炸/子弹时间 " + key(KeyAction::Shield) + "/" + key(KeyAction::FlyBomb) + "/" +
            key(KeyAction::BulletTime);
    text += " · 买子弹 " + key(KeyAction::BuyBullets);
    text += " · 暂停 " + key(KeyAction::Pause) + " 或 Esc";
    text += "\n全屏 F11 或 Alt+Enter · 截图 F12";
    text += "\n手柄：左摇杆/方向键 移动 · A 开火 · 肩键 换枪\nX/Y/B 道具 · Start 暂停";
    return text;
}

void GamePauseControllor::OnDestroy() {
    // Another instance may have registered itself by now; clearing Instance without this test
    // would cut that one off.
    if (Instance == this) Instance = nullptr;
}

void GamePauseControllor::Show() {
    // Read the bindings on every opening: the settings may have changed them since the last one.
    if (controlsText) controlsText->text = ControlsText(GameOptions::Instance().keys);
    UIBoxBase::Show();
    if (GameController* gc = GameController::Instance()) gc->PauseGame();
    ADInterface::SendPointType(ADPointType::Pause);
}

void GamePauseControllor::Hide() {
    UIBoxBase::Hide();
    if (GameUIManager* ui = GameUIManager::Instance) {
        ui->HideModule(UISceneModuleType::GamePause);
        // The run goes on after the countdown; without one it goes on at once.
        if (ui->Module(UISceneModuleType::GameResume)) ui->ShowModule(UISceneModuleType::GameResume);
        else if (GameController* gc = GameController::Instance()) gc->ResumeGame();
    }
}

void GamePauseControllor::ContinueOnClick() {
    if (leaving_) return;
    PauseClick();
    Hide();
}

void GamePauseControllor::Back() {
    ContinueOnClick();
}

void GamePauseControllor::RestartOnClick() {
    if (leaving_) return;
    PauseClick();
    GameController* gc = GameController::Instance();
    if (!gc) {
        Log::Error("GamePause: no GameController to restart the run");
        return;
    }
    // With stamina the restart reloads the scene, which needs the loading page; without, the stamina
    // screen opens over this menu and runs the restart once stamina has been bought.
    const bool hasStrength = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength) >= 1;
    if (hasStrength) {
        if (!LoadingPage::Ensure()) return;
        leaving_ = true;
    }
    gc->RestartWithStrength();
}

void GamePauseControllor::BackToMenuOnClick() {
    if (leaving_) return;
    PauseClick();
    PlayerData& save = PlayerData::Instance();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Level_Quit,
                                {"关卡模式", save.GetGameMode(), "选择关卡",
                                 "Level_" + std::to_string(save.GetSelectedLevel())});
    GlobalConst::ShowModuleType = UISceneModuleType::MainInterface;
    if (SceneChange::Load(SceneType::UIScene)) leaving_ = true;
}

}  // namespace hl
