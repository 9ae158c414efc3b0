/*
 * Flattens a group of pieces into one cached picture and falls back to drawing them singly when
 * caching does not pay. Draw gathers and sorts the visible pieces, then compares a signature of
 * everything they depend on, built in scratch_, with signature_, which describes the picture now
 * in the target. A match copies the picture; a mismatch composes it again. Pieces that differ too
 * many frames running switch the layer to direct drawing for a while, counted down in
 * directFrames_.
 */
#include "platform/render/SceneryLayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace hl {
namespace {

// A picture that had to be composed again this many frames running is not kept for a while.
constexpr int kChangesBeforeGivingUp = 3;
constexpr int kDirectFramesAfterGivingUp = 120;

void PushFloats(std::vector<uint32_t>& out, std::initializer_list<float> values) {
    for (float v : values)
        out.push_back(std::bit_cast<uint32_t>(v));
}

}  // namespace

float SceneryLayer::SortDepth() const {
    // The nearest piece: nothing in front of the backdrop is painted over by it.
    float depth = 0.0f;
    bool any = false;
    // The walk starts at the children, so the layer never asks itself for its depth, which would
    // recurse without end. It tests activeSelf on the way down, so a switched-off object hides its
    // whole branch.
    std::function<void(const Transform*)> visit = [&](const Transform* t) {
        for (Transform* child : t->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            for (const auto& c : child->gameObject()->components()) {
                if (auto* rc = dynamic_cast<RenderComponent*>(c.get()); rc && rc->enabled()) {
                    depth = any ? std::min(depth, rc->SortDepth()) : rc->SortDepth();
                    any = true;
                }
            }
            visit(child);
        }
    };
    visit(transform());
    // With no enabled piece below, the layer sorts by its own position like a plain component.
    return any ? depth : RenderComponent::SortDepth();
}

void SceneryLayer::Gather(uint32_t cameraMask) {
    pieces_.clear();
    uint32_t sequence = 0;
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        for (Transform* child : go->transform()->children()) {
            GameObject* c = child->gameObject();
            if (!c->activeInHierarchy()) continue;
            if (c->layer >= 0 && c->layer < 32 && ((cameraMask >> c->layer) & 1u)) {
                for (const auto& comp : c->components()) {
                    auto* rc = dynamic_cast<RenderComponent*>(comp.get());
                    if (rc && rc->isActiveAndEnabled())
                        pieces_.push_back(Piece{rc, rc->SortDepth(), rc->sortingOrder, sequence++});
                }
            }
            // Children are visited even when this object's layer is masked out, since each object
            // is tested on its own layer.
            visit(c);
        }
    };
    visit(gameObject());
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

bool SceneryLayer::Signature(RenderContext& ctx, std::vector<uint32_t>& out) const {
    out.clear();
    const Camera& cam = ctx.camera();
    const glm::ivec2 size = ctx.outputSize();
    // The colour is part of the signature because it is baked into the opaque picture under the
    // pieces.
    const glm::vec4 clear = ctx.pendingClear().value_or(glm::vec4(0.0f));
    out.push_back(static_cast<uint32_t>(size.x));
    out.push_back(static_cast<uint32_t>(size.y));
    out.push_back(cam.orthographic ? 1u : 0u);
    PushFloats(out, {cam.fieldOfView, cam.orthographicSize, cam.nearClipPlane, cam.farClipPlane, clear.r,
                     clear.g, clear.b});
    const glm::mat4 view = cam.worldToCameraMatrix();
    for (const Piece& p : pieces_) {
        // A ground clip is not written to the signature, so a clipped piece makes the whole layer
        // draw directly.
        if (p.component->groundClip) return false;
        // The product captures where a piece stands relative to the camera, so a move of either
        // one changes the signature.
        const glm::mat4 m = view * p.component->transform()->localToWorldMatrix();
        for (int c = 0; c < 4; ++c)
            PushFloats(out, {m[c][0], m[c][1], m[c][2], m[c][3]});
        out.push_back(static_cast<uint32_t>(p.sequence));
        if (!p.component->AppendLook(out)) return false;
    }
    return true;
}

void SceneryLayer::DrawPieces(RenderContext& ctx) {
    for (const Piece& p : pieces_)
        p.component->Draw(ctx);
}

void SceneryLayer::Draw(RenderContext& ctx) {
    Gather(ctx.camera().cullingMask);
    if (pieces_.empty()) return;
    // The picture is opaque and covers the whole view, so it may replace only a clear that is
    // still pending; once anything is drawn, copying it would wipe that out.
    const bool atBack = ctx.nothingDrawn() && ctx.pendingClear().has_value();
    if (!atBack || directFrames_ > 0 || !Signature(ctx, scratch_)) {
        if (directFrames_ > 0) --directFrames_;
        DrawPieces(ctx);
        return;
    }
    bool fresh = false;
    SDL_Texture* target = ctx.Target(this, ctx.outputSize(), fresh);
    if (!target) {
        DrawPieces(ctx);
        return;
    }
    if (fresh || scratch_ != signature_) {
        // A fresh target has to be filled in any case and does not count as a change. Otherwise
        // the first and second changed frames in a row compose again, and the third gives up and
        // draws directly, as do the 120 draws after it.
        if (!fresh && ++changesRunning_ >= kChangesBeforeGivingUp) {
            changesRunning_ = 0;
            directFrames_ = kDirectFramesAfterGivingUp;
            // An empty signature matches no real one, which holds at least the output size, so the
            // first try after the pause composes again instead of showing an outdated picture.
            signature_.clear();
            DrawPieces(ctx);
            return;
        }
        ctx.BeginTarget(target, *ctx.pendingClear());
        DrawPieces(ctx);
        ctx.EndTarget();
        // Swapping records what the target now shows and lets both vectors keep their storage for
        // later frames.
        signature_.swap(scratch_);
        ++compositions_;
    } else {
        changesRunning_ = 0;
    }
    ctx.CoverView(target);
}

}  // namespace hl
