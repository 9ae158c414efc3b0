#pragma once
// Drives the street scene: the camera and the hero walk right while the road and the scenery layers are
// laid ahead from a pool and returned behind, and the caption and hint are animated.
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace hl {

class Camera;
class GameObject;
class Pool;

class StreetScroller : public Component {
  public:
    struct Layer {
        std::string tile;    // template of one tile
        float width = 8.0f;  // world width of a tile
        float y = 0.0f;
        float z = 0.0f;
        float nextX = 0.0f;  // left edge of the next tile to lay
        std::vector<GameObject*> live;
    };

    float speed = 3.0f;  // world units per second
    std::vector<Layer> layers;

    void Load(const Fields& f) override;
    void Start() override;
    void Update() override;

    int liveTiles() const;

  private:
    Routine BlinkHint();
    void Stream(Layer& layer, float left, float right);

    std::string poolName_ = "RoadPool";
    Pool* pool_ = nullptr;
    Camera* camera_ = nullptr;
    GameObject* hero_ = nullptr;
    GameObject* title_ = nullptr;
    GameObject* hint_ = nullptr;
};

}  // namespace hl
