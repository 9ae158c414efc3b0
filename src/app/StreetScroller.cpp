/*
 * Scrolls a scene by moving the camera and the hero by the same step and keeping each layer tiled
 * across the view. Load reads the layers and Start fetches the pool, then calls Update once so the
 * tiles are laid without waiting for the next frame. Update works out the span each layer needs,
 * and Stream despawns tiles left of it and spawns new ones up to its right end. Without a camera
 * or a pool nothing moves.
 */
#include "app/StreetScroller.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace hl {

void StreetScroller::Load(const Fields& f) {
    f.Get("speed", speed);
    f.Get("pool", poolName_);
    if (GameObject* cam = f.GetObject("camera")) camera_ = cam->GetComponent<Camera>();
    hero_ = f.GetObject("hero");
    title_ = f.GetObject("title");
    hint_ = f.GetObject("hint");
    if (const auto* raw = f.Raw("layers"); raw && raw->is_array()) {
        for (const auto& entry : *raw) {
            Fields lf(entry, f.context() + " layers", f.owner(), nullptr);
            Layer layer;
            lf.Get("tile", layer.tile);
            lf.Get("width", layer.width);
            lf.Get("y", layer.y);
            lf.Get("z", layer.z);
            // Stream advances by the width, so a width of zero would keep its fill loop spawning
            // without end.
            if (layer.tile.empty() || layer.width <= 0.0f) {
                f.Error("layers", "each layer needs a \"tile\" and a positive \"width\"");
                continue;
            }
            layers.push_back(std::move(layer));
        }
    }
}

void StreetScroller::Start() {
    pool_ = PoolManager::Get(poolName_);
    if (hero_) {
        if (auto* anim = hero_->GetComponent<Animator>()) anim->SetFloat("Speed", speed);
    }
    if (title_) {
        Tweens::Scale(title_->transform(), 1.06f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    if (hint_) StartRoutine(BlinkHint());
    // This only has to lie well left of the view: the first Stream call moves it up to the edge.
    for (Layer& l : layers)
        l.nextX = (camera_ ? camera_->transform()->position().x : 0.0f) - 200.0f;
    Update();
}

Routine StreetScroller::BlinkHint() {
    while (true) {
        co_await Wait(0.8f);
        hint_->SetActive(!hint_->activeSelf());
    }
}

void StreetScroller::Stream(Layer& layer, float left, float right) {
    // Return tiles that are fully behind the view, oldest first.
    while (!layer.live.empty() && layer.live.front()->transform()->position().x + layer.width * 0.5f < left) {
        pool_->Despawn(layer.live.front());
        layer.live.erase(layer.live.begin());
    }
    // With no tile live there is no seam to keep, so laying skips the unseen stretch: for left -20
    // and width 8, nextX goes from -200 to -28.
    if (layer.live.empty()) layer.nextX = std::max(layer.nextX, left - layer.width);
    while (layer.nextX < right) {
        glm::vec3 at{layer.nextX + layer.width * 0.5f, layer.y, layer.z};
        GameObject* tile = pool_->Spawn(layer.tile, at);
        // Advancing before the null check means a failed spawn leaves a gap of one tile and the
        // next call tries the following place.
        layer.nextX += layer.width;
        if (!tile) break;
        layer.live.push_back(tile);
    }
}

void StreetScroller::Update() {
    if (!camera_ || !pool_) return;
    float step = speed * Time::deltaTime();
    Transform* cam = camera_->transform();
    cam->SetPosition(cam->position() + glm::vec3(step, 0.0f, 0.0f));
    if (hero_) hero_->transform()->SetPosition(hero_->transform()->position() + glm::vec3(step, 0.0f, 0.0f));
    for (Layer& l : layers) {
        float distance = l.z - cam->position().z;
        // The half width is taken at the layer's own depth, since layers at different z may see
        // different widths.
        float halfWidth = camera_->HalfHeightAt(distance) * camera_->aspect();
        float cx = cam->position().x;
        Stream(l, cx - halfWidth - l.width * 0.5f, cx + halfWidth + l.width);
    }
}

int StreetScroller::liveTiles() const {
    int n = 0;
    for (const Layer& l : layers)
        n += static_cast<int>(l.live.size());
    return n;
}

}  // namespace hl
