#pragma once
// One mission row of the level information screen: the mission's line and the tick shown once the
// mission has been completed in an earlier run.
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class GameObject;
class UiLabel;

class TaskItem : public Component {
  public:
    UiLabel* ContentText = nullptr;  // child "ContentText"
    GameObject* GetImage = nullptr;  // child "GetImage"

    void SetContentText(const std::string& content);
    void SetGetImage(bool flag);

    void Awake() override;

  private:
    void FindParts();
    bool found_ = false;
};

}  // namespace hl
