#pragma once
// The in-run HUD: the touch controls (walk left and right, fire, pause), the three item buttons, buying
// bullets, the health and energy bars, the coin, score and bullet counters, the weapon in hand, and the
// run's timed states whose countdowns it owns (the violent state, the shield, slow motion). It also
// decides two things that change a run: no health left ends the hero, a full energy bar starts the
// violent state. Keys and the bot press the same handlers as fingers do, so every rule holds for all.
#include "frontend/UIBoxBase.h"

#include <glm/vec4.hpp>

#include <string>

namespace hl {

class DialogBox;
class GameObject;
class PlayerSkillItemData;
class UiEventCamera;
class UiLabel;
class UiSprite;
class UiTouchable;
class ZombieObs;

class GamePlayerUIControllor : public UIBoxBase {
  public:
    static constexpr int buyBulletAdd = 100;
    static constexpr int buyBulletCoinCost = 200;
    static constexpr float showEffectTime = 0.4f;
    static constexpr float bossComingShowTime = 3.0f;
    static constexpr float kBossNearDistance = 16.0f;
    static constexpr float kCountUpTime = 1.0f;

    static GamePlayerUIControllor* Instance() { return instance_; }

    // The numbers on screen while they count up to the run's.
    int coinCount = 0;
    int scoreCount = 0;
    float protectShieldValue = 0.0f;  // seconds left
    float bulletTimeValue = 0.0f;
    bool bossComingFlag = false;
    bool fixedUpdateFlag = false;  // waiting for the boss to come near
    std::string weaponSpriteName;
    std::string btnName;  // the direction button under the finger

    // Display parts, found by name in the template.
    UiSprite* IconSprite = nullptr;
    UiLabel* coinText = nullptr;
    UiLabel* scoreText = nullptr;
    UiLabel* bulletCountText = nullptr;
    UiLabel* buyBulletCostText = nullptr;
    UiSprite* weaponImage = nullptr;
    UiSprite* weaponSprite = nullptr;
    UiSprite* bulletSprite = nullptr;
    GameObject* noLimitImage = nullptr;
    UiSprite* hpProgress = nullptr;
    UiSprite* mpProgress = nullptr;
    GameObject* buyBulletButtonGO = nullptr;
    GameObject* buyBulletPS = nullptr;
    GameObject* goGetInjuredEffect = nullptr;
    UiSprite* imageGetInjuredEffectTop = nullptr;
    UiSprite* imageGetInjuredEffectBottom = nullptr;
    GameObject* ArrowSprite = nullptr;
    GameObject* missionBox = nullptr;
    PlayerSkillItemData* protectShieldItemData = nullptr;
    PlayerSkillItemData* flyBombItemData = nullptr;
    PlayerSkillItemData* bulletTimeItemData = nullptr;
    UiSprite* protectShieldMask = nullptr;
    UiSprite* bulletTimeMask = nullptr;
    UiLabel* protectShieldTimeText = nullptr;
    UiLabel* bulletTimeTimeText = nullptr;
    UiTouchable* protectShieldCollider = nullptr;
    UiTouchable* bulletTimeCollider = nullptr;
    GameObject* LeftButton = nullptr;
    GameObject* RightButton = nullptr;
    GameObject* SkillContent = nullptr;
    GameObject* FireContent = nullptr;
    GameObject* TopContent = nullptr;
    GameObject* BottomContent = nullptr;
    GameObject* hitControlGO = nullptr;  // the combo counter, top right
    GameObject* BossComing = nullptr;
    GameObject* MPPS = nullptr;
    UiLabel* violentTimeText = nullptr;
    UiTouchable* leftBtnUIItem = nullptr;
    UiTouchable* rightBtnUIItem = nullptr;
    UiEventCamera* uiCamera = nullptr;

    // Module operations.
    void Init() override;
    void Hide() override;
    void Back() override;

    // Called by the run.
    void UpdateWeaponIcon(int id);
    void ShowGetInjuredEffect();
    void StartProtectShield();
    void StopProtectShield();
    void StartBulletTime();
    void StopViolentState();
    void ShowBossComing(std::string tipType);
    void ShowArrow();
    void HideArrow();
    void SetContentState(bool state);
    // After the boss's words: the camera zooms back out and the boss walks again a second later.
    void ResumeGame();
    // A new player's first level: the controls start hidden and the tutorial reveals them.
    static bool InNewPlayerTutorial();
    void ShowTutorialControls();

    // GameData's change events.
    void UpdateHP(float value);
    void UpdateMP(float value);
    void UpdateCoin(int value);
    void UpdateScore(float value);
    void UpdateBulletCount(int value);
    void ChangePauseState(bool state);

    // Buttons (touch, keys and the bot alike).
    void LeftButtonOnDown();
    void LeftButtonOnUp();
    void RightButtonOnDown();
    void RightButtonOnUp();
    void FireButtonOnDown();
    void FireButtonOnUp();
    void PuaseButtonOnClick();
    void BuyBulletOnClick();
    void ProtectShieldOnClick();
    void FlyBombOnClick();
    void BulletTimeOnClick();

    bool violentRunning() const { return violent_ != 0; }
    bool shieldRunning() const { return shield_ != 0; }
    bool bulletTimeRunning() const { return bulletTime_ != 0; }
    bool leftHeld() const { return leftDown_; }
    bool rightHeld() const { return rightDown_; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // The window losing focus (or the app going to the background) mid-run opens the pause menu, so
    // the run waits for the player instead of going on unseen.
    void OnApplicationPause(bool paused) override;

    // The HUD's layout spans this much of the canvas's width (16:9 shows it whole).
    static constexpr float kContentLeft = -392.0f;
    static constexpr float kContentRight = 392.0f;
    static constexpr float kEdgeGap = 6.0f;

  private:
    // A number counting up on screen; the text is rewritten only when the shown number changes.
    struct Counter {
        UiLabel* label = nullptr;
        int* shown = nullptr;
        int from = 0, to = 0;
        float elapsed = 0.0f;
        bool running = false;
        void Start(int target);
        void Step(float dt);
    };

    void FindParts();
    void Subscribe();
    void Unsubscribe();
    void ConnectButton(const char* name, void (GamePlayerUIControllor::*onDown)(),
                       void (GamePlayerUIControllor::*onUp)());
    void ConnectClick(const char* name, void (GamePlayerUIControllor::*onClick)());
    void ShowNoLimit(bool noLimit);
    void SetBuyFace(bool showBullet);
    void SetAttention(bool on);
    void SlideBetweenDirections();
    // A canvas narrower than the HUD's layout (4:3) shrinks the top row towards the top edge and the
    // controls towards the bottom edge, so nothing is cut off at the sides.
    void FitToWidth(float width);
    void ShowPause();
    bool ItemTapAllowed() const;
    // Pays for one use of the item (stock first, then its price); false when neither is there.
    bool PayItem(PlayerSkillItemData* item, int analyticsEvent);
    void BuyBullet();
    void EndProtectShield();
    void EndBulletTime();
    void EndViolentState();
    float fittedWidth_ = -1.0f;
    float arrowAuthoredX_ = 0.0f;
    static void SetLabelNumber(UiLabel* label, int value);
    static void SetFill(UiSprite* sprite, float fraction);
    static void SetCountdownText(UiLabel* label, float seconds, int& shownSeconds);
    void BindFlashSprite(UiSprite* sprite);

    Routine ViolentCountdown();
    Routine ProtectShieldCountdown();
    Routine BulletTimeCountdown();
    Routine BossComingRoutine(bool isBoss);
    Routine BossText(ZombieObs* boss);
    Routine BossWalkAgain(ZombieObs* boss);
    Routine InjuredFlash();

    Counter coinCounter_, scoreCounter_;
    bool subscribed_ = false;
    bool leftDown_ = false, rightDown_ = false;
    float violentLeft_ = 0.0f;
    int violentShown_ = -1, shieldShown_ = -1, bulletTimeShown_ = -1;
    RoutineId violent_ = 0, shield_ = 0, bulletTime_ = 0, bossComing_ = 0, flash_ = 0;
    static inline GamePlayerUIControllor* instance_ = nullptr;
};

}  // namespace hl
