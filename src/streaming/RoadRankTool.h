#pragma once
// A layout aid for level designers: switching `rank` on lays the object's children out on a spiral once.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

enum class RankMode { None = 0, Spiral = 1 };

class RoadRankTool : public Component {
  public:
    RankMode rankMode = RankMode::None;
    bool rank = false;
    glm::vec3 spiralPosDelta{0.0f};
    glm::vec3 spiralPosCenter{0.0f};
    float R = 150.0f;
    // Advances by angleDelta for each child laid out, so a second layout continues the spiral.
    float angle = 0.0f;
    float angleDelta = 20.0f;

    void Load(const Fields& fields) override;
    void Update() override;

  private:
    void Spiral();
};

}  // namespace hl
