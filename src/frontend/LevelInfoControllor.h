#pragma once
// The level information screen: the level's three missions (ticked when done in an earlier run), what
// the level may drop, the hero to play (one of the owned heroes, turned with left and right), and the
// start button: one stamina point, the level, mode and hero written to the save data, the level's
// icon flying into place, then the loading page takes the player into the run.
#include "frontend/UIBoxBase.h"

#include <string>
#include <vector>

namespace hl {

class TaskItem;
class UiLabel;
class UiSprite;
class UiTouchable;

class LevelInfoControllor : public UIBoxBase {
  public:
    static inline LevelInfoControllor* Instance = nullptr;

    static constexpr float kIconFlyTime = 1.5f;
    static constexpr float kIconStartScale = 1.5f;

    int levelId = 1;
    int modelIndex = 0;
    int modelCount = 0;
    std::vector<int> playerModelStateIds;  // the owned heroes
    std::vector<int> modelAllStateIds;     // one per hero type: the owned id, or type x 100 when not owned
    GameObject* EventMask = nullptr;
    Transform* IconImageTran = nullptr;

    UiLabel* textTitle = nullptr;
    TaskItem* taskItems[3] = {nullptr, nullptr, nullptr};
    UiSprite* rewardIcons[3] = {nullptr, nullptr, nullptr};
    UiSprite* modelIcon = nullptr;
    UiLabel* textModelName = nullptr;

    // The mission line of the screen: "N" in the table's text becomes the target; a health mission
    // shows its fraction as a whole percentage.
    static std::string MissionLine(const std::string& desc, float target, bool percent);

    // The level's title, missions with their ticks and rewards.
    void InitData(int level);
    // The hero carousel from the owned heroes (kept at modelIndex when that hero is still owned).
    void InitData();
    // The carousel starts at this hero's type (the arrival in the menus presets the last hero played).
    void PresetModelIndex(int modelId);
    int selectedModelId() const;
    bool starting() const { return starting_; }
    // The level shown can be started: the level table has it.
    bool playable() const { return playable_; }
    static bool IsPlayable(int level);

    void LeftOnClick();
    void RightOnClick();
    void StartOnClick();
    void CloseOnClick();
    void LoadScene();

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;

  private:
    void Turn(int step);
    void ShowModel();
    UiTouchable* startButton_ = nullptr;
    bool playable_ = false;
    bool starting_ = false;
    bool shown_ = false;
    glm::vec3 iconRest_{0.0f};
    glm::vec3 iconScale_{1.0f};
};

}  // namespace hl
