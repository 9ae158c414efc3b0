#include "core/GameController.h"
#include "frontend/UIGuideControllor.h"

#include "combat/BulletManager.h"
#include "combat/BulletShellManager.h"
#include "combat/DropItemManage.h"
#include "combat/FlyBombManager.h"
#include "combat/SceneParticleController.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/HintInGameControllor.h"
#include "core/HitControl.h"
#include "core/PlayerController.h"
#include "core/PlayerParticleControllor.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/PublicSceneObject.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/tween/Tweens.h"
#include "progress/PlayerData.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/CreateSectionManager.h"

#include <string>

namespace hl {

void GameController::Awake() {
    instance_ = this;
}

void GameController::OnDestroy() {
    // Another instance may have registered itself in Awake before this one is destroyed, and its
    // pointer must survive.
    if (instance_ == this) instance_ = nullptr;
}

void GameController::Start() {
    // Every manager of the scene has registered its Instance in Awake by now.
    InitScene();
}

// The line is logged before the step runs, so if start-up stops halfway, the last number and name
// in the log point to the step that was running.
void GameController::StartStep(int& index, const char* name, const std::function<void()>& run) {
    ++index;
    Log::Info("game scene start-up {}: {}", index, name);
    run();
}

void GameController::InitScene() {
    int step = 0;
    StartStep(step, "SceneParticleController.Init", [] {
        if (auto* effects = SceneParticleController::Instance())
            effects->Init();
        else
            Log::Error("GameController start-up: the game scene has no SceneParticleController");
    });
    StartStep(step, "GameData.Init", [this] {
        if (GameData* data = Data("start-up")) data->Init();
    });
    StartStep(step, "PlayerController.Init", [] {
        if (auto* hero = PlayerController::Instance())
            hero->Init();
        else
            Log::Error("GameController start-up: the game scene has no PlayerController");
    });
    StartStep(step, "PlayerParticleControllor.Init", [] {
        if (auto* effects = PlayerParticleControllor::Instance())
            effects->Init();
        else
            Log::Error("GameController start-up: the game scene has no PlayerParticleControllor");
    });
    StartStep(step, "GameUIManager.Init", [] {
        if (GameUIManager::Instance)
            GameUIManager::Instance->Init();
        else
            Log::Error("GameController start-up: the game scene has no GameUIManager");
    });
    StartStep(step, "DropItemManage.Init", [] { DropItemManage::Instance().Init(); });
    StartStep(step, "BulletManager.Init", [] { BulletManager::Instance().Init(); });
    StartStep(step, "BulletShellManager.Init", [] { BulletShellManager::Instance().Init(); });
    StartStep(step, "CreateRoadManager.Init", [] {
        if (auto* road = CreateRoadManager::Instance())
            road->Init();
        else
            Log::Error("GameController start-up: the game scene has no CreateRoadManager");
    });
    StartStep(step, "CreateSectionManager.Init", [] {
        if (auto* sections = CreateSectionManager::Instance())
            sections->Init();
        else
            Log::Error("GameController start-up: the game scene has no CreateSectionManager");
    });
    StartStep(step, "FlyBombManager.Init", [] { FlyBombManager::Instance().Init(); });
    StartStep(step, "GlobalConst.IsReady", [] { GlobalConst::IsReady = true; });
}

// The operation name goes into the log line, so a missing GameData can be traced to its caller;
// callers get nullptr and must give up their work.
GameData* GameController::Data(const char* operation) const {
    GameData* data = GameData::Instance();
    if (!data) Log::Error("GameController.{}: the game scene has no GameData", operation);
    return data;
}

void GameController::StartFromLoading() {
    PlayerData& save = PlayerData::Instance();
    // Level 0 in the report stands for the mode without a selected level.
    CollectInfoEvent::StartLevel(save.IsWuJinGameMode() ? 0 : save.GetSelectedLevel());
    if (auto* hero = PlayerController::Instance())
        hero->Born();
    else
        Log::Error("GameController.StartFromLoading: the game scene has no PlayerController");
}

void GameController::NoHP() {
    if (auto* hero = PlayerController::Instance())
        hero->Dead();
    else
        Log::Error("GameController.NoHP: the game scene has no PlayerController");
}

void GameController::PlayerDownRoadToRun() {
    if (GameData* data = Data("PlayerDownRoadToRun")) data->IsPause(false);
}

// Sets the flag and notifies its listeners but leaves the tweens running; Dead is the transition
// that stops those as well.
void GameController::PauseGame() {
    if (GameData* data = Data("PauseGame")) data->IsPause(true);
}

void GameController::ResumeGame() {
    if (GameData* data = Data("ResumeGame")) data->IsPause(false);
}

void GameController::Dead() {
    GameData* data = Data("Dead");
    if (!data || data->isPause) return;
    AudioManger::Instance().PlaySound(SoundName::Dead);
    data->IsPause(true);
    Tweens::PauseAll();
    if (GameUIManager* ui = GameUIManager::Instance) {
        // The host's paid version has no revive offer: straight to the result.
        ui->ShowModule(PlayerData::Instance().GetIsAdPayVersion() ? UISceneModuleType::GameEndingScore
                                                                  : UISceneModuleType::GameReborn);
    } else {
        Log::Error("GameController.Dead: the game scene has no GameUIManager to show the revive offer");
    }
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Dead,
                                {"选择关卡", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

// Reverses Dead: tweens and pause are released first, and health is refilled before the hero's own
// Reborn, which therefore starts with full health in GameData.
void GameController::Reborn() {
    GameData* data = Data("Reborn");
    if (!data) return;
    Tweens::PlayAll();
    data->IsPause(false);
    data->curHp(data->maxHp);
    if (auto* hero = PlayerController::Instance()) hero->Reborn();
}

void GameController::Win() {
    GameData* data = Data("Win");
    if (!data || data->IsWin) return;  // the victory runs once
    // The combo timer stops and the running combo's score is banked.
    if (HitControl* combo = HitControl::Instance()) combo->Win();
    HideChangeUseWeaponGuide();
    if (AudioManger::HasInstance()) AudioManger::Instance().StopMusic();
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().SetReceiveAndroidBackKeyEvent(false);
    // Written directly: no pause event, so the enemies are recycled by the mission box, not paused, and
    // the music stays stopped rather than paused.
    data->IsWin = true;
    data->isPause = true;
    if (winRoutine_) StopRoutine(winRoutine_);
    winRoutine_ = StartRoutine(IEWin());
}

void GameController::HideChangeUseWeaponGuide() {
    // The tutorial's weapon-change step is the one that can be up when a level is won: when it is the
    // current guide and shown, the guide camera is hidden, the hero and its weapons go back to layer 0
    // and the step is hidden.
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (guide && guide->IsShowing() && guide->GetGuideType() == UIGuideType::ChangeUseWeaponGuide) {
        if (PlayerController* hero = PlayerController::Instance()) hero->HighlightForGuide(false);
        guide->Hide(UIGuideType::ChangeUseWeaponGuide);
    }
}

Routine GameController::IEWin() {
    constexpr float kWinView = 14.0f;
    constexpr float kHintDelay = 1.5f;
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) {
        hud->SetContentState(false);
        if (hud->BossComing && hud->BossComing->activeSelf()) hud->BossComing->SetActive(false);
    }
    // The run is won: no "go on" arrow under the result screen, nor later when stragglers fall.
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->StopArrow();
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeView(kWinView);
    co_await Wait(kHintDelay);
    GameUIManager* ui = GameUIManager::Instance;
    HintInGameControllor* hint = HintInGameControllor::Instance;
    if (!ui || !hint || ui->Module(UISceneModuleType::HintInGame) != hint) {
        Log::Error("GameController.IEWin: the game scene has no HintInGame module; the result comes at once");
        AfterWinEffect();
        co_return;
    }
    hint->SetHint(HintInGameControllor::HintType::Win, [this] { AfterWinEffect(); });
    ui->ShowModule(UISceneModuleType::HintInGame);
}

void GameController::AfterWinEffect() {
    if (GameUIManager::Instance)
        GameUIManager::Instance->ShowModule(UISceneModuleType::GameEndingScore);
    else
        Log::Error("GameController.AfterWinEffect: the game scene has no GameUIManager");
    // The road and the sections stop streaming. Their managers live on the scene's root beside this
    // controller, so the components are switched off rather than their object, which would take the
    // whole scene (and the result screen) with it. The scenery has no updating part of its own: it
    // follows the camera, which stays where it is.
    if (auto* sections = CreateSectionManager::Instance()) sections->SetEnabled(false);
    if (auto* road = CreateRoadManager::Instance()) road->SetEnabled(false);
}

void GameController::RestartGame() {
    GlobalConst::SceneName = SceneType::GameScene;
    // A run started straight from the command line has no loading page yet: it is made here, as the
    // menu scene makes it on a first start.
    if (LoadingPage* page = LoadingPage::Ensure())
        page->LoadScene();
    else
        Log::Error("GameController.RestartGame: there is no loading page to load the game scene");
}

void GameController::RestartWithStrength() {
    PlayerData& save = PlayerData::Instance();
    if (save.GetItemNum(PlayerData::ItemType::Strength) >= 1) {
        save.ReduceItemNum(PlayerData::ItemType::Strength, 1);
        RestartGame();
        return;
    }
    if (GameUIManager::Instance)
        GameUIManager::Instance->ShowModule(UISceneModuleType::Strength);
    else
        Log::Error("GameController.RestartWithStrength: the game scene has no GameUIManager");
}

}  // namespace hl
