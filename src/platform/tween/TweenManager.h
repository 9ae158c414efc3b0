#pragma once
// Runs every tween and sequence of the engine.
namespace hl {

class GameObject;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances scaled tweens by dt and unscaled ones by unscaledDt.
    void Update(float dt, float unscaledDt);
    // Kills every tween whose target belongs to this object (called before it is deleted).
    void OnObjectDestroyed(GameObject* go);
};

}  // namespace hl
