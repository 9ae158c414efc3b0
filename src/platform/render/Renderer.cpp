/*
 * Draws one frame: sorts a copy of the camera list by depth and, for each enabled camera, walks
 * the scene tree for render components and hands them to the RenderContext in paint order. Collect
 * resets the lists, Gather fills items_ recursively, and the sorted result lands in ordered_,
 * which Render also uses for the drawn count. A camera's draws sit between Begin and Flush, and
 * its clear is handed to Begin; only a frame without an enabled camera is cleared here directly.
 */
#include "platform/render/Renderer.h"

#include "platform/render/FrameSnapshot.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderContext.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace hl {
void Renderer::Gather(GameObject* go, uint32_t mask) {
    if (!go->activeInHierarchy()) return;
    // The range check comes first because shifting a 32-bit mask by 32 or more, or by a negative
    // count, is undefined. With mask 0b101, layers 0 and 2 pass. A failed test skips this object's
    // own components but not its children, which may be on a visible layer.
    if (go->layer >= 0 && go->layer < 32 && ((mask >> go->layer) & 1u)) {
        bool ownDrawing = false;
        for (const auto& c : go->components()) {
            auto* rc = dynamic_cast<RenderComponent*>(c.get());
            if (rc && rc->isActiveAndEnabled()) {
                items_.push_back(Item{rc, rc->SortDepth(), rc->sortingOrder, sequence_++});
                ownDrawing = ownDrawing || rc->DrawsChildren();
            }
        }
        if (ownDrawing) return;  // a scenery layer draws what is below it
    }
    for (Transform* child : go->transform()->children())
        Gather(child->gameObject(), mask);
}

const std::vector<RenderComponent*>& Renderer::Collect(const Camera& camera) {
    items_.clear();
    ordered_.clear();
    sequence_ = 0;
    if (Engine* engine = Engine::Current()) {
        for (GameObject* root : engine->roots())
            Gather(root, camera.cullingMask);
    }
    // std::sort is not stable, so sequence, unique within one Collect, settles ties and keeps
    // equal items from swapping places between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& it : items_)
        ordered_.push_back(it.component);
    return ordered_;
}

void Renderer::Render(Display& display) {
    drawn_ = 0;
    if (!display.ok()) return;
    SDL_Renderer* sdl = display.renderer();
    RenderContext& ctx = display.context();
    const glm::ivec2 output = display.outputSize();
    Camera::SetScreenSize(output);

    // Sorting works on this copy, so the shared camera list keeps its enabling order.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Few cameras; an insertion sort keeps equal depths in enabling order without allocating.
    for (size_t i = 1; i < cameras_.size(); ++i) {
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    ctx.ResetCounters();
    ctx.NextFrame();
    // One clear per frame: black under the first camera unless it clears to its own colour, and the
    // context clears just before the first draw, or not at all when a backdrop covers the view.
    bool cleared = false;
    for (Camera* cam : cameras_) {
        if (!cam->isActiveAndEnabled()) continue;
        std::optional<glm::vec4> clear;
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
            clear = glm::vec4(glm::vec3(cam->backgroundColor), 1.0f);
        } else if (!cleared) {
            // The first enabled camera gets black when it has no colour of its own. A later one
            // without SolidColor passes no clear and so paints over what earlier cameras drew.
            clear = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        }
        cleared = true;
        ctx.Begin(*cam, output, clear);
        for (RenderComponent* rc : Collect(*cam)) {
            ctx.SetGroundClip(rc->groundClip);
            rc->Draw(ctx);
        }
        // The clip belongs to the last component drawn and must not carry over into the next
        // camera's pass.
        ctx.SetGroundClip(std::nullopt);
        ctx.Flush();
        drawn_ += static_cast<int>(ordered_.size());
    }
    if (FrameSnapshot::TakeRequest()) ctx.CaptureBlurredFrame();
    if (!cleared) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
}

}  // namespace hl
