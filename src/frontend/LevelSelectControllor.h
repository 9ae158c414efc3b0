#pragma once
// The level map: a strip of level buttons over several screens that the player drags along. Passed
// levels show their stars, the level to challenge glows, later levels are locked. The map centres on
// the level to challenge when it opens and, for a new player (levels 1 to 3), opens that level's
// information by itself.
#include "frontend/LevelSelectItem.h"
#include "frontend/UIBoxBase.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace hl {

class Pool;
class UiScrollArea;

class LevelSelectControllor : public UIBoxBase {
  public:
    static inline LevelSelectControllor* Instance = nullptr;

    static constexpr int kMapLevels = 30;             // buttons on the map
    static constexpr int kLevelsPerScreen = 6;
    static constexpr float kScreenLength = 800.0f;    // the strip's length per screen of levels (the
                                                      // layout's reference width; the window is as
                                                      // wide as the canvas, see LayoutForWidth)
    static constexpr int kAutoInfoLevels = 3;         // new players get the level information by itself
    static constexpr float kAutoInfoDelay = 0.1f;
    static constexpr const char* kPositionsResource = "Data/LevelItemJsonData";

    int CurChallengeLevel = 1;
    UiScrollArea* scrollArea = nullptr;
    Transform* LevelItemContainer = nullptr;
    Transform* ItemContainer = nullptr;
    GameObject* DianJiPS = nullptr;  // the click burst
    Transform* itemTran = nullptr;   // the button the map centred on

    // The button positions from the map document: one entry per map level, nullopt where the key is
    // missing or its value is not three numbers "x|y|z". Each problem is logged with the file and the
    // key and, when given, listed in `problems`.
    static std::vector<std::optional<glm::vec3>> ParsePositions(const std::string& text,
                                                                std::vector<std::string>* problems = nullptr);
    // Content validation of the shipped map document: every level's position, and no two buttons
    // whose press areas (the button template's) overlap.
    static void Validate(std::vector<std::string>& problems);
    // The look of the button of 0-based `index`. `playable`: the level exists in the level table.
    static LevelSelectItem::Style StyleFor(int index, int challengeLevel, const std::vector<int>& stars,
                                           bool playable);
    // Where the strip rests so that a button at local x is in view (content x, 0 at the start).
    static float CenterOffset(float x, float contentLength, float visibleLength);

    // Fits the map to a canvas `width` wide: the scroll window takes the whole width, the strip and the
    // buttons anchored to the left edge (back, title) move by (800 - width) / 2, so that the start of
    // the strip is at the window's left edge at every aspect. Content length stays (levels / 6) x 800.
    void LayoutForWidth(float width);
    float layoutWidth() const { return layoutWidth_; }
    // The strip's shift for a canvas `width` wide.
    static float ShiftFor(float width) { return (kScreenLength - width) * 0.5f; }

    void InitData();
    void SetCenterPosition();
    void DelayShowLevelInfo();
    void PlayClickAt(Transform* button);
    LevelSelectItem* Item(int levelId) const;
    const std::vector<LevelSelectItem*>& items() const { return items_; }
    int mapCount() const { return mapCount_; }

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ClearItems();
    struct Anchored {
        Transform* t;
        float baseX;
    };
    std::vector<Anchored> anchored_;  // the strip's parts and the left-edge buttons, at their 800 places
    float layoutWidth_ = 0.0f;
    std::vector<LevelSelectItem*> items_;
    Pool* itemPool_ = nullptr;
    int mapCount_ = 0;
    bool shown_ = false;
};

}  // namespace hl
