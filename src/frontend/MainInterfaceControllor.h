#pragma once
// The main hub, home of the menus: the hero carousel (arrows, a swipe, page dots) with the shown hero's
// name, portrait and strength bars, the equipped weapon, the badges, the buttons to every other menu
// screen, and the two ways into a run: the campaign button opens the level map, the endless button
// starts an endless run at once (free of stamina) once the endless mode is unlocked.
//
// A button whose screen this build has no template for is hidden, and so are the buttons of the host's
// online side screens unless the host shows them (HostButtonVisibility); each appears by itself once
// its screen exists. Other screens are opened only through the module manager; the unlock dialog and
// the character screen read the shown hero from Instance (modelIndex, showModelId).
#include "frontend/HeroCarousel.h"
#include "frontend/UIBoxBase.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace hl {

class GameObject;
class ModuleManager;
class PagePoint;
class UiLabel;
class UiSprite;
class UiTouchable;

class MainInterfaceControllor : public UIBoxBase {
  public:
    static inline MainInterfaceControllor* Instance = nullptr;

    // One navigation button: its object in the template, the screen it opens and whether the host
    // decides its visibility.
    struct NavButton {
        const char* objectName;
        UISceneModuleType opens;
        bool hostControlled;
        void (MainInterfaceControllor::*handler)();
    };
    static const std::vector<NavButton>& NavButtons();
    // The parts of the template the hub drives: object name and component type.
    static const std::vector<std::pair<const char*, const char*>>& RequiredParts();

    int modelIndex = 0;
    int modelCount = 0;
    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    int modelType = 0, modelLevel = 0, showModelId = 0, maxLevel = 0, maxModelId = 0;

    UiSprite* hpProgress = nullptr;
    UiSprite* speedProgress = nullptr;
    UiSprite* shieldProgress = nullptr;  // the violent time
    UiLabel* heroNameText = nullptr;
    UiSprite* heroImage = nullptr;
    GameObject* heroLock = nullptr;
    UiLabel* weaponNameText = nullptr;
    UiSprite* selectWeaponImage = nullptr;
    UiLabel* AchievementCountText = nullptr;
    UiLabel* DailyCountText = nullptr;
    UiLabel* ConvertCountText = nullptr;
    UiLabel* UpgradeCountText = nullptr;
    UiLabel* ExchangeActivityCountText = nullptr;
    UiLabel* SmashEggCountText = nullptr;
    UiLabel* endlessLockText = nullptr;
    PagePoint* pagePoint = nullptr;
    std::vector<int> DisableModelIndexList;
    glm::vec2 downPos{0.0f}, upPos{0.0f};
    // The button rows ("NavRow", "HostRow") pack their shown buttons against this x, this far apart.
    float rowRight = 360.0f;
    float rowStep = 70.0f;
    // The hub's drawn and pressable extent on x at full size, and the room kept to the screen edges.
    float contentLeft = -395.0f;
    float contentRight = 399.0f;
    float edgeGap = 8.0f;

    // A bar's fill for a stat whose value is c at the shown level and m at the top level: c / m, full at
    // the top level (and for a table whose top value is not above 0).
    static float BarRatio(float c, float m);
    // Whether the hub offers a button that opens `type`: its screen exists (a template the module
    // manager builds), and for the online side screens the host shows it.
    static bool ButtonAvailable(UISceneModuleType type, bool hostControlled);

    void Init() override;
    void Show() override;
    void Hide() override;
    // The back key: the progress is saved and the host told (it may offer to quit).
    void Back() override;

    void SetAchievementCount(int count);
    void SetTaskCount(int count);
    void SetConvertCount(int count);
    void SetExchangeActivityCount(int count);
    void SetSmashEggCount(int count);
    void SetTurnplateCount(int) {}
    void SetUpgradeCount();
    void SetModelInfo(int id);
    void WeaponChange(int weaponId);
    void UpgradeModel(int modelId);
    // Rebuilds the carousel from the save data, keeping the position on the selected hero.
    void InitData();
    // The shown hero's name, portrait, bars, badges and the buttons that depend on it.
    void SetButtonData();
    // Which buttons show (screens present, the host's settings).
    void ApplyButtonVisibility();
    // The tutorial's steps of the hub, checked each time it is shown.
    void ShowGuide();

    void TurnToLeft();
    void TurnToRight();
    void SlideOnDown(glm::vec2 screen);
    void SlideOnUp(glm::vec2 screen);

    void LevelGameOnClick();
    void ClassicGameOnClick();
    void MaxLevelOnClick();
    void ZaohuanOnClick();
    void WeaponOnClick();
    void MissionOnClick();
    void AchieveOnClick();
    void ActivityOnClick();
    void SettingOnClick();
    void SignInOnClick();
    void ShopOnClick();
    void ConversionOnClick();
    void ComplainOnClick();
    void TurnplateOnClick();
    void SmashEggOnClick();
    void ExchagneActivityOnClick();

    // Fits the hub to a canvas this wide: narrower than the hub (4:3 and squarer) it shrinks about the
    // centre of its content until both sides clear the edges by edgeGap; as wide or wider it keeps its
    // full size and its authored place. LateUpdate runs it whenever the canvas width changes.
    void FitToWidth(float width);
    static float FitScale(float width, float left, float right, float gap);
    void LateUpdate() override;

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    float fittedWidth_ = 0.0f;
    void PackRow(const char* rowName);
    void Bind(const char* name, void (MainInterfaceControllor::*handler)());
    void SetBadge(UiLabel* label, int count);
    void ShowCurrent();
    void AnimateHero();
    ModuleManager* manager() const;
    bool ShownOwned() const { return modelLevel > 0; }
    // The unlock dialog when the shown hero is not owned; true when it took the press.
    bool OfferUnlock();
    void Open(UISceneModuleType type);
    void OpenCharacterDetail();
    void SlidePressed();
    void SlideReleased();

    HeroCarousel carousel_;
    std::vector<GameObject*> navObjects_;
    bool built_ = false;
    float restHeroY_ = 0.0f;
};

}  // namespace hl
