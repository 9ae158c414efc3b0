#pragma once
// The result screen, where a run's gains become the player's: coins, jewels, score and the fruit picked
// up, the level's stars and missions, new-star rewards and campaign progress, written to the save file
// once. A lost level run shows zeros and grants nothing. Two layouts: a campaign level (won or lost, with
// the star animation) and the endless mode's score with its rank. Its buttons lead back to the menus, to
// the next level or into a fresh run.
#include "core/FruitSlots.h"
#include "frontend/UIBoxBase.h"
#include "progress/PlayerData.h"

#include <string>
#include <utility>
#include <vector>

namespace hl {

class ParticleSystem;
class UiLabel;
class UiSprite;
class UiTouchable;

class GameEndingScoreControllor : public UIBoxBase {
  public:
    enum class Outcome { None, Won, Lost, Endless };
    // What the result gave the player (the run report shows it).
    struct Granted {
        int coin = 0;
        int jewel = 0;
        int score = 0;
        std::vector<std::pair<PlayerData::ItemType, int>> fruits;
        std::vector<std::pair<PlayerData::ItemType, int>> starRewards;
    };

    static inline GameEndingScoreControllor* Instance = nullptr;
    static constexpr int iMaxLevel = 30;
    static constexpr float kStarGap = 0.2f;      // between two earned stars
    static constexpr float kStarDelay = 0.5f;    // from the big star to the first earned one
    static constexpr float kBigStarTime = 0.3f;  // the big star's tween

    int iCurLevel = 0;
    int iOldChallengeLevel = 0;
    int iStarCount = 0;
    int iOldStarCount = 0;
    bool showLockTip = false;
    float itemLength = FruitSlots::itemLength;
    float firstItemPosX = -FruitSlots::itemLength;

    GameObject* goLevelMode = nullptr;
    GameObject* goClassicMode = nullptr;
    GameObject* goLevelModeCloseBtn = nullptr;
    GameObject* goLevelModeRestartBtn = nullptr;
    GameObject* goNextLevelBtn = nullptr;
    GameObject* goClassicModeCloseBtn = nullptr;
    GameObject* goClassicModeRestartBtn = nullptr;
    GameObject* winTitle = nullptr;
    GameObject* loseTitle = nullptr;
    UiLabel* textNextLevelBtn = nullptr;
    std::vector<Transform*> transArrStarsFront;
    std::vector<Transform*> tranArrProps;
    std::vector<UiSprite*> imageArrPropsIcon;
    std::vector<UiLabel*> textPropsCount;
    UiLabel* textLevelScoreCount = nullptr;
    UiLabel* textLevelCoinCount = nullptr;
    UiLabel* textLevelJewelCount = nullptr;
    UiLabel* textClassicScoreCount = nullptr;
    UiLabel* textClassicCoinCount = nullptr;
    UiLabel* textClassicJewelCount = nullptr;
    UiLabel* textRankHint = nullptr;
    GameObject* WinPS = nullptr;
    ParticleSystem* FronStarParticle = nullptr;
    Transform* tranFronStarTemp = nullptr;
    float FronStarTempScale = 2.2f;  // the big star's scale before it settles at 1

    // Rounded to the nearest whole number, halves to the even neighbour (as everywhere on this screen).
    static int RoundHalfEven(double value);
    // The share of players a score beats: 10 below 3000, 90 above 199999, linear between.
    static int RankPercent(double score);
    static std::string RankText(double score);

    void Init() override;
    void Show() override;
    void Hide() override;
    // The back key: straight to the main interface.
    void Back() override;

    // The buttons.
    void CloseOnClick();
    void NextLevelOnClick();
    void RestartOnClick();         // level layout: costs a stamina point
    void ClassicRestartOnClick();  // endless layout: free

    Outcome outcome() const { return outcome_; }
    const Granted& granted() const { return granted_; }
    // Shown, and its star animation (if any) is over: the buttons answer.
    bool settled() const { return settled_; }

    void OnDestroy() override;

  private:
    void LevelResult();
    void ClassicResult();
    // Fills the fruit slots from the run's fruit; grants them when `grant`.
    void SetProps(bool grant);
    void SetLevelMissionState();
    void ShowNumbers(UiLabel* score, UiLabel* coin, UiLabel* jewel, int s, int c, int j);
    Routine StarAnimation();
    void SetButtonsEnabled(bool enabled);
    // Leaves for the menu scene, which opens `module`.
    void LoadMenu(UISceneModuleType module);
    // True once a way out has been taken: the scene is going, and further presses do nothing.
    bool Leaving() const;
    void PlayClick(bool close);
    void HideLevelLayout();

    Outcome outcome_ = Outcome::None;
    Granted granted_;
    bool applied_ = false;  // the gains are granted and saved once, however often the screen shows
    bool settled_ = false;
    bool left_ = false;
    RoutineId starRoutine_ = 0;
};

}  // namespace hl
