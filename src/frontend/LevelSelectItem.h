#pragma once
// One button of the level map: its number, its look (passed with its stars, current with a glow, or
// locked and grey) and the press that opens the level's information.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class GameObject;
class UiLabel;
class UiSprite;
class UiTouchable;

class LevelSelectItem : public Component {
  public:
    enum class Style { Passed, Current, Locked };

    int levelId = 0;  // 1-based
    bool lockFlag = true;
    UiSprite* IconImage = nullptr;     // child "IconImage"
    UiLabel* LevelText = nullptr;      // child "LevelText"
    GameObject* StarContainer = nullptr;  // child "StarContainer" with "Star1".."Star3"
    GameObject* LevelPS = nullptr;     // child "LevelPS": the current level's glow

    // The number, the icon, the text colour, the lock and the stars (stars count only for Passed).
    void SetLevel(int id, Style style, int stars);
    Style style() const { return style_; }
    int stars() const { return stars_; }
    std::string iconName() const;

    static const char* IconOf(Style style, int stars);
    static glm::vec4 TextColorOf(Style style);

    void LevelOnClick();

    void Awake() override;
    void Update() override;

  private:
    void FindParts();
    UiTouchable* touch_ = nullptr;
    bool found_ = false;
    Style style_ = Style::Locked;
    int stars_ = 0;
    float glowTime_ = 0.0f;
};

}  // namespace hl
