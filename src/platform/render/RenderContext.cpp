/*
 * Turns sprites, shapes, text and loose quads into SDL draw calls as seen through one camera.
 * Corners are taken to view space first; a quad that stays upright on screen goes out at once as
 * an SDL copy or fill, while other art is cut at the ground and the near plane and queued as
 * triangles sharing one texture and blend mode. Begin has to come before drawing, since it sets
 * the camera, view matrix and output size that the rest read. Flush runs ahead of changes to SDL
 * state, so that queued triangles keep their place in the draw order.
 */
#include "platform/render/RenderContext.h"

#include "platform/engine/Log.h"
#include "platform/render/Utf8.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"

#include <glm/gtc/constants.hpp>
#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

SDL_Color ToColor(const glm::vec4& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}


// The pixels a rectangle covers: a pixel belongs to the rectangle its top-left corner falls in, the
// rule the renderer's own rectangles follow, so a copy lands where its triangles would have.
SDL_Rect PixelRect(float x, float y, float w, float h) {
    // The size is rounded by itself rather than taken between floored edges, so a moving rectangle
    // keeps its pixel size. A width of 20.4 gives 20 at x 10.3 and at x 10.7, where floored edges
    // (10 to 31) would give 21.
    return SDL_Rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                    static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

// Art is sized in world units; a sprite drawn with no size at all falls back to this many SVG units
// per world unit so it still shows.
constexpr float kSvgUnitsPerWorldUnit = 100.0f;

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {
    // Flush empties these lists without freeing them, so the room is reused from batch to batch.
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

// The SDL renderer has to outlive this object: destroying a renderer frees its textures too, and
// these pointers would then dangle.
RenderContext::~RenderContext() {
    if (blurred_) SDL_DestroyTexture(blurred_);
    for (auto& [owner, t] : targets_)
        SDL_DestroyTexture(t.texture);
}

// Starts drawing through another camera. Flush comes first, while pendingClear_ still belongs to
// the previous view. The camera is kept by address, so it must live for as long as anything is
// drawn through it.
void RenderContext::Begin(const Camera& camera, glm::ivec2 outputSize, std::optional<glm::vec4> clear) {
    Flush();
    camera_ = &camera;
    // At least one pixel each way, so an output of size zero never reaches the projection or the
    // sizes derived from it.
    output_ = glm::max(outputSize, glm::ivec2(1));
    Camera::SetScreenSize(output_);
    view_ = camera.worldToCameraMatrix();
    // No value here means this camera draws over what is already there.
    pendingClear_ = clear;
    drawn_ = false;
}

// Meant to run once per frame: the count it advances is the clock by which kept targets age.
void RenderContext::NextFrame() {
    ++frame_;
    sprites_.NextFrame();
    // A layer that stopped drawing (gone, hidden, or drawing its parts one by one) lets its target go.
    constexpr uint32_t kKeepFrames = 300;
    for (size_t i = 0; i < targets_.size();) {
        // A target last asked for in frame 100 survives frame 400 (a difference of 300) and is
        // freed in frame 401.
        if (frame_ - targets_[i].second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(targets_[i].second.texture);
            // Erasing moves the next entry into slot i, so i only advances when nothing was
            // erased.
            targets_.erase(targets_.begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Performs the clear that is waiting, if there is one, and marks the view as drawn either way. It
// talks to SDL directly, so it must run before the first triangles of the view are submitted;
// UseBatch, CopyRect and Flush see to that.
void RenderContext::ApplyPendingClear() {
    drawn_ = true;
    if (!pendingClear_) return;
    SDL_Color c = ToColor(*pendingClear_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    pendingClear_.reset();
}

// Lays a finished picture over the whole output. What was queued earlier is flushed first so that
// it ends up underneath.
void RenderContext::CoverView(SDL_Texture* texture) {
    if (!texture) return;
    Flush();
    pendingClear_.reset();
    drawn_ = true;
    // A texture keeps its blend mode and colour and alpha mods between draws, so all three are set
    // here; otherwise a tint left by an earlier copy would show.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Rect dst{0, 0, output_.x, output_.y};
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    ++copies_;
}

// Returns the texture kept for an owner, making one when there is none of this size. `fresh` means
// its contents are undefined and have to be painted; null means the caller must do without a
// target. The owner is only compared by address, never read. Asking also renews the target's age,
// so one in use is not dropped by NextFrame.
SDL_Texture* RenderContext::Target(const void* owner, glm::ivec2 size, bool& fresh) {
    fresh = false;
    if (!renderer_ || !SDL_RenderTargetSupported(renderer_) || size.x < 1 || size.y < 1) return nullptr;
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const auto& t) { return t.first == owner; });
    if (it != targets_.end() && it->second.size == size) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // The size has changed. The old texture goes before the new one is made, so if creation fails
    // the owner simply has no entry and the next call tries again.
    if (it != targets_.end()) {
        SDL_DestroyTexture(it->second.texture);
        targets_.erase(it);
    }
    // The output's own format, so the finished picture goes out as a plain copy.
    SDL_RendererInfo info{};
    // A known outputFormat_ wins; only when it is unknown is the renderer asked, and the first
    // format it lists is taken.
    Uint32 format = outputFormat_;
    if (format == SDL_PIXELFORMAT_UNKNOWN && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        info.num_texture_formats > 0)
        format = info.texture_formats[0];
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!tex) return nullptr;
    targets_.push_back({owner, KeptTarget{tex, size, frame_}});
    fresh = true;
    return tex;
}

// Sends drawing into a target until EndTarget. Flush comes before the switch, or triangles queued
// for the screen would land in the target. Pairs do not nest, because EndTarget goes back to the
// default target and not to the previous one.
void RenderContext::BeginTarget(SDL_Texture* target, glm::vec4 background) {
    Flush();
    screenClear_ = pendingClear_;
    const bool screenDrawn = drawn_;
    SDL_SetRenderTarget(renderer_, target);
    pendingClear_ = background;
    ApplyPendingClear();
    // Clearing the target set drawn_, so the earlier value is put back: painting a kept picture
    // does not count as drawing on the screen.
    drawn_ = screenDrawn;
    // While this is set, UseBatch, CopyRect and Flush leave pendingClear_ alone.
    intoTarget_ = true;
}

void RenderContext::EndTarget() {
    // The last triangles must be submitted while the target is still bound.
    Flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    pendingClear_ = screenClear_;
    screenClear_.reset();
    intoTarget_ = false;
}

// Gives the screen scale at a point's depth. A perspective scale grows without bound as depth
// nears 0 and changes sign behind the camera, so nearer points are treated as lying on the near
// plane.
float RenderContext::PixelsPerUnit(const glm::vec3& worldPoint) const {
    float z = (view_ * glm::vec4(worldPoint, 1.0f)).z;
    if (!camera_->orthographic && z < camera_->nearClipPlane) z = camera_->nearClipPlane;
    return camera_->PixelsPerUnitAt(z);
}

// Call this before queueing vertices. One SDL geometry call takes a single texture and blend mode,
// so a change of either submits what is queued; two untextured alpha shapes in a row share a call.
void RenderContext::UseBatch(SDL_Texture* texture, BlendMode blend) {
    if (!intoTarget_) ApplyPendingClear();
    if (texture != batchTexture_ || blend != batchBlend_) {
        Flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
}

// Submits the queued triangles. With nothing queued it still performs a waiting clear, so a view
// in which nothing was drawn gets its background. The batch holds a bare texture pointer, so that
// texture has to stay alive until this point.
void RenderContext::Flush() {
    if (!intoTarget_ && pendingClear_) ApplyPendingClear();
    if (!indices_.empty()) {
        // SDL reads the blend mode from the texture when there is one and from the renderer
        // otherwise. The tint travels in the vertices, as SDL ignores a texture's colour and alpha
        // mods for geometry.
        if (batchTexture_) {
            SDL_SetTextureBlendMode(batchTexture_, ToSdl(batchBlend_));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend_));
        }
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        triangles_ += static_cast<int>(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
}

// Reads the pixels drawn so far and keeps a small blurred copy in blurred_. It flushes first so
// that queued triangles are in the picture. If the pixels cannot be read, the previous copy stays.
void RenderContext::CaptureBlurredFrame() {
    Flush();
    // A small copy is plenty for a blur: an eighth of the output, box-filtered down, then blurred
    // three times with a 5-wide box (close to a Gaussian), all on the CPU once per dialog.
    constexpr int kShrink = 8;
    // An output of 1920 by 1080 gives 240 by 135; the lower bound of 1 covers outputs under 8
    // pixels.
    const int w = std::max(1, output_.x / kShrink), h = std::max(1, output_.y / kShrink);
    std::vector<uint32_t> full(static_cast<size_t>(output_.x) * output_.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, full.data(), output_.x * 4) != 0) {
        Log::Warning("dialog backdrop: cannot read the frame ({})", SDL_GetError());
        return;
    }
    std::vector<glm::vec3> small(static_cast<size_t>(w) * h, glm::vec3(0.0f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec3 sum(0.0f);
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    // The clamp only matters on an axis shorter than 8 pixels, where the last row
                    // or column is repeated to fill the block.
                    const int sx = std::min(x * kShrink + dx, output_.x - 1), sy = std::min(y * kShrink + dy, output_.y - 1);
                    const uint32_t p = full[static_cast<size_t>(sy) * output_.x + sx];
                    // ABGR8888 holds red in the lowest byte. Alpha is left out here, and the
                    // result is made opaque when it is packed again.
                    sum += glm::vec3(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff);
                }
            small[static_cast<size_t>(y) * w + x] = sum / float(kShrink * kShrink);
        }
    std::vector<glm::vec3> tmp(small.size());
    auto blur = [&](bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                glm::vec3 sum(0.0f);
                for (int k = -2; k <= 2; ++k) {
                    // Beyond the border the edge pixel is repeated: column 0 averages columns 0,
                    // 0, 0, 1 and 2. Counting the outside as black would darken the rim.
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    sum += small[static_cast<size_t>(sy) * w + sx];
                }
                tmp[static_cast<size_t>(y) * w + x] = sum / 5.0f;
            }
        // Each pass reads only unblurred values because it writes to tmp; the swap then makes its
        // result the input of the next.
        small.swap(tmp);
    };
    // A row pass followed by a column pass equals a 5 by 5 box, at 10 reads a pixel instead of 25.
    for (int pass = 0; pass < 3; ++pass) blur(true), blur(false);
    std::vector<uint32_t> pixels(small.size());
    for (size_t i = 0; i < small.size(); ++i) {
        const glm::uvec3 c = glm::uvec3(glm::clamp(small[i], glm::vec3(0.0f), glm::vec3(255.0f)));
        pixels[i] = c.r | (c.g << 8) | (c.b << 16) | 0xff000000u;
    }
    // The texture is remade only when the shrunken size differs; the size query runs only when a
    // texture exists.
    if (!blurred_ || [&] {
            int tw = 0, th = 0;
            SDL_QueryTexture(blurred_, nullptr, nullptr, &tw, &th);
            return tw != w || th != h;
        }()) {
        if (blurred_) SDL_DestroyTexture(blurred_);
        blurred_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!blurred_) {
            Log::Warning("dialog backdrop: cannot make its texture ({})", SDL_GetError());
            return;
        }
        // Linear scaling smooths the copy when it is stretched back over the screen; otherwise its
        // pixels would show as blocks.
        SDL_SetTextureScaleMode(blurred_, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(blurred_, nullptr, pixels.data(), w * 4);
}

// Limits drawing to a world rectangle on the plane z = 0, or lifts the limit when given none. SDL
// applies the clip at the moment of a draw call, so triangles queued under the old clip are
// flushed first.
void RenderContext::SetClipRect(std::optional<std::pair<glm::vec2, glm::vec2>> worldMinMax) {
    Flush();
    if (!worldMinMax) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const glm::vec3 a = camera_->WorldToScreenPoint(glm::vec3(worldMinMax->first, 0.0f));
    const glm::vec3 b = camera_->WorldToScreenPoint(glm::vec3(worldMinMax->second, 0.0f));
    // World up is screen down, so the corners are sorted after projection. Edges round outwards to
    // keep partly covered pixels: 10.2 to 50.6 becomes 10 to 51.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Sets the height below which nothing is drawn, until called with no value. The plane is stored in
// view space, so it holds only for the view set by the last Begin and must be set again after
// another. No flush is needed, as the cut is made when geometry is queued.
void RenderContext::SetGroundClip(std::optional<float> worldY) {
    groundClip_ = worldY.has_value();
    if (!groundClip_) return;
    groundPoint_ = glm::vec3(view_ * glm::vec4(0.0f, *worldY, 0.0f, 1.0f));
    // A direction has w = 0, which keeps the view's translation out of it.
    groundNormal_ = glm::vec3(view_ * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
}

// First of the two clipping stages: cuts the triangle at the ground when a ground is set, then
// hands the pieces to EmitInFront for the near plane.
void RenderContext::EmitTriangle(const Vert& a, const Vert& b, const Vert& c, const glm::vec4& color) {
    if (!groundClip_) {
        EmitInFront(a, b, c, color);
        return;
    }
    // Keep the part above the ground: a triangle cut by a plane is at most a quad.
    const Vert* in[3] = {&a, &b, &c};
    float height[3];
    int above = 0;
    for (int i = 0; i < 3; ++i) {
        // Signed distance from the ground, positive above it. Only its sign and its ratio to the
        // other heights are used, and a corner exactly on the ground counts as above.
        height[i] = glm::dot(in[i]->view - groundPoint_, groundNormal_);
        above += height[i] >= 0.0f ? 1 : 0;
    }
    if (above == 0) return;
    if (above == 3) {
        EmitInFront(a, b, c, color);
        return;
    }
    Vert kept[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (height[i] >= 0.0f) kept[n++] = *in[i];
        if ((height[i] >= 0.0f) != (height[j] >= 0.0f)) {
            // Heights 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way from i to j. The divisor
            // cannot be 0, since the two heights lie on different sides.
            const float t = height[i] / (height[i] - height[j]);
            kept[n++] = Vert{glm::mix(in[i]->view, in[j]->view, t), glm::mix(in[i]->uv, in[j]->uv, t)};
        }
    }
    for (int i = 1; i + 1 < n; ++i)
        EmitInFront(kept[0], kept[i], kept[i + 1], color);
}

// Second stage: cuts at the near plane, projects to pixels and queues. The cut has to come before
// projection, which divides by depth under perspective. A triangle wholly beyond the far plane is
// dropped, but one that crosses it is kept whole.
void RenderContext::EmitInFront(const Vert& a, const Vert& b, const Vert& c, const glm::vec4& color) {
    const float nearZ = camera_->nearClipPlane;
    const float farZ = camera_->farClipPlane;
    if (a.view.z > farZ && b.view.z > farZ && c.view.z > farZ) return;
    const Vert* in[3] = {&a, &b, &c};
    int front = 0;
    for (const Vert* v : in)
        front += v->view.z >= nearZ ? 1 : 0;
    if (front == 0) return;

    // Clip against the near plane; a triangle becomes at most a quad.
    Vert clipped[4];
    int n = 0;
    if (front == 3) {
        clipped[0] = a, clipped[1] = b, clipped[2] = c;
        n = 3;
    } else {
        for (int i = 0; i < 3; ++i) {
            const Vert& p = *in[i];
            const Vert& q = *in[(i + 1) % 3];
            bool pIn = p.view.z >= nearZ;
            bool qIn = q.view.z >= nearZ;
            if (pIn) clipped[n++] = p;
            if (pIn != qIn) {
                // With the near plane at 1, an edge from depth 0.5 to 2.5 is cut at 0.5 / 2 = 0.25
                // of its length; uv is mixed by the same share so the texture stays in place.
                float t = (nearZ - p.view.z) / (q.view.z - p.view.z);
                clipped[n++] = Vert{glm::mix(p.view, q.view, t), glm::mix(p.uv, q.uv, t)};
            }
        }
    }
    SDL_Color col = ToColor(color);
    // Indices count from the start of the batch, not of this triangle. With 8 vertices already
    // queued, a quad becomes 8, 9, 10 and 8, 10, 11.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < n; ++i) {
        // Corners are stored as pixels, so a later change of camera does not move what is already
        // queued.
        glm::vec2 px = camera_->ViewToScreen(clipped[i].view);
        vertices_.push_back(
            SDL_Vertex{SDL_FPoint{px.x, px.y}, col, SDL_FPoint{clipped[i].uv.x, clipped[i].uv.y}});
    }
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void RenderContext::EmitPolygon(SDL_Texture* texture, BlendMode blend, std::span<const Vert> poly,
                                glm::vec4 color) {
    // The polygon is split as a fan from its first corner, so its corners must run in order round
    // a convex shape.
    if (poly.size() < 3 || color.a <= 0.0f) return;
    UseBatch(texture, blend);
    for (size_t i = 1; i + 1 < poly.size(); ++i)
        EmitTriangle(poly[0], poly[i], poly[i + 1], color);
}

// Decides whether a quad can be drawn as a straight screen rectangle. Yes fills `out` with its
// place, its uv and the share of rows above the ground; Hidden means all of it is below the
// ground; No leaves it to the triangle path.
RenderContext::Upright RenderContext::UprightRect(const Vert (&quad)[4], ScreenRect& out) const {
    constexpr float kSnap = 0.02f;  // pixels
    for (const Vert& v : quad) {
        // Only the triangle path can clip, so a quad reaching past either plane goes there.
        if (v.view.z < camera_->nearClipPlane || v.view.z > camera_->farClipPlane) return Upright::No;
    }
    glm::vec2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = camera_->ViewToScreen(quad[i].view);
    // Corners run around the quad; either the first edge is horizontal or it is vertical.
    bool flat = std::abs(p[0].y - p[1].y) < kSnap && std::abs(p[1].x - p[2].x) < kSnap &&
                std::abs(p[2].y - p[3].y) < kSnap && std::abs(p[3].x - p[0].x) < kSnap;
    // This accepts a quad turned by a quarter; whether its texture allows that is checked further
    // down.
    bool tall = std::abs(p[0].x - p[1].x) < kSnap && std::abs(p[1].y - p[2].y) < kSnap &&
                std::abs(p[2].x - p[3].x) < kSnap && std::abs(p[3].y - p[0].y) < kSnap;
    if (!flat && !tall) return Upright::No;
    // Which corner is where on screen, whatever the flips, facings and winding.
    glm::vec2 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
    int slot[4] = {-1, -1, -1, -1};  // top-left, top-right, bottom-right, bottom-left
    for (int i = 0; i < 4; ++i) {
        bool right = p[i].x > centre.x, below = p[i].y > centre.y;
        // Each slot records which quad corner landed there, so a mirrored quad shows up as
        // reversed uv and not as a reversed rectangle. With no width or height, two corners claim
        // one slot and the quad is refused.
        int s = below ? (right ? 2 : 3) : (right ? 1 : 0);
        if (slot[s] != -1) return Upright::No;  // degenerate
        slot[s] = i;
    }
    const glm::vec2 uvTl = quad[slot[0]].uv, uvBr = quad[slot[2]].uv;
    // The texture must lie straight in the rectangle too (not turned a quarter within it).
    constexpr float kUvSnap = 1e-4f;
    // A textured quad turned by a quarter fails here, because v then changes along its top edge.
    // Untextured shapes carry uv 0 at all corners and pass even when turned.
    const glm::vec2 uvTr = quad[slot[1]].uv, uvBl = quad[slot[3]].uv;
    if (std::abs(uvTr.x - uvBr.x) > kUvSnap || std::abs(uvTr.y - uvTl.y) > kUvSnap ||
        std::abs(uvBl.x - uvTl.x) > kUvSnap || std::abs(uvBl.y - uvBr.y) > kUvSnap)
        return Upright::No;
    // Each edge is the mean of its two corners, which evens out the difference that kSnap lets
    // through.
    out.lo = glm::vec2(0.5f * (p[slot[0]].x + p[slot[3]].x), 0.5f * (p[slot[0]].y + p[slot[1]].y));
    out.hi = glm::vec2(0.5f * (p[slot[1]].x + p[slot[2]].x), 0.5f * (p[slot[2]].y + p[slot[3]].y));
    out.uvLo = uvTl;
    out.uvHi = uvBr;
    out.keepTop = 0.0f;
    out.keepBottom = 1.0f;
    if (!groundClip_) return Upright::Yes;
    // An upright rectangle is cut by the ground along a row: keep the rows above it.
    auto height = [&](int s) { return glm::dot(quad[slot[s]].view - groundPoint_, groundNormal_); };
    const float top = height(0), bottom = height(3);
    // If the ends of a row differ in height, as under a rolled camera, the ground cuts at a slant
    // and whole rows cannot describe it.
    if (std::abs(top - height(1)) > 1e-4f || std::abs(bottom - height(2)) > 1e-4f) return Upright::No;
    if (top < 0.0f && bottom < 0.0f) return Upright::Hidden;
    if (top >= 0.0f && bottom >= 0.0f) return Upright::Yes;
    // A top 3 above and a bottom 1 below give 3 / 4 = 0.75, so the upper three quarters of the
    // rows stay. When the top is the end below ground, as in an upside-down view, the rows from t
    // down are kept instead.
    const float t = top / (top - bottom);  // where the ground crosses, from the top
    if (top >= 0.0f) {
        out.keepBottom = t;
    } else {
        out.keepTop = t;
    }
    return Upright::Yes;
}

// Draws a screen rectangle straight away, as a fill without a texture or a copy with one.
void RenderContext::CopyRect(SDL_Texture* texture, BlendMode blend, const ScreenRect& rect,
                             const glm::vec4& color) {
    Flush();  // triangles queued before this rectangle are drawn before it
    if (!intoTarget_) ApplyPendingClear();
    const SDL_Color col = ToColor(color);
    // Rows are cut on screen here and by the same shares in the texture below: a rectangle from
    // 100 to 200 with keepBottom 0.75 ends at 175, so the art is cropped and not squashed.
    const float y0 = glm::mix(rect.lo.y, rect.hi.y, rect.keepTop);
    const float y1 = glm::mix(rect.lo.y, rect.hi.y, rect.keepBottom);
    if (!texture) {
        SDL_Rect dst = PixelRect(rect.lo.x, y0, rect.hi.x - rect.lo.x, y1 - y0);
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRect(renderer_, &dst);
        ++copies_;
        return;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // The texels shown, with the ground's cut carried over to the rows.
    glm::vec2 uvLo = rect.uvLo, uvHi = rect.uvHi;
    const float vTop = glm::mix(uvLo.y, uvHi.y, rect.keepTop);
    const float vBottom = glm::mix(uvLo.y, uvHi.y, rect.keepBottom);
    uvLo.y = vTop;
    uvHi.y = vBottom;
    // An SDL source rectangle needs a positive size, so uv running backwards is sorted and its
    // direction moves into the flip flags.
    int flip = SDL_FLIP_NONE;
    if (uvLo.x > uvHi.x) flip |= SDL_FLIP_HORIZONTAL;
    if (uvLo.y > uvHi.y) flip |= SDL_FLIP_VERTICAL;
    const glm::vec2 uvMin = glm::min(uvLo, uvHi), uvMax = glm::max(uvLo, uvHi);
    SDL_Rect src;
    // Both edges are rounded and the size is their difference, so neighbouring uv ranges meet at
    // the same texel without a gap or an overlap.
    src.x = static_cast<int>(std::lround(uvMin.x * static_cast<float>(tw)));
    src.y = static_cast<int>(std::lround(uvMin.y * static_cast<float>(th)));
    src.w = static_cast<int>(std::lround(uvMax.x * static_cast<float>(tw))) - src.x;
    src.h = static_cast<int>(std::lround(uvMax.y * static_cast<float>(th))) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    const float w = rect.hi.x - rect.lo.x, h = y1 - y0;
    SDL_Rect dst = PixelRect(rect.lo.x, y0, w, h);
    // For example, 64 texels shown 64.6 pixels wide round to a 65-pixel destination, which goes
    // back to 64 here. Both axes have to be this close.
    if (std::abs(w - static_cast<float>(src.w)) <= 1.0f && std::abs(h - static_cast<float>(src.h)) <= 1.0f) {
        // Within a pixel of the texels' own size: copy them one to one, so the renderer blits instead
        // of resampling.
        dst.w = src.w;
        dst.h = src.h;
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    if (dst.x >= output_.x || dst.y >= output_.y || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return;
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    } else {
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    ++copies_;
}

// Picks the cheaper path for a quad. Order holds across both paths, because CopyRect flushes
// queued triangles before it draws.
void RenderContext::EmitQuad(SDL_Texture* texture, BlendMode blend, const Vert (&quad)[4], const glm::vec4& color) {
    if (color.a <= 0.0f) return;
    ScreenRect rect;
    switch (UprightRect(quad, rect)) {
        case Upright::Hidden:
            return;
        case Upright::Yes:
            CopyRect(texture, blend, rect, color);
            return;
        case Upright::No:
            EmitPolygon(texture, blend, quad, color);
            return;
    }
}

void RenderContext::TexturedQuad(SDL_Texture* texture, const glm::mat4& model, glm::vec2 lo, glm::vec2 hi,
                                 glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color, BlendMode blend) {
    glm::mat4 mv = view_ * model;
    auto at = [&](float x, float y) { return glm::vec3(mv * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Texture rows run top to bottom, local y runs bottom to top.
    Vert quad[4] = {{at(lo.x, lo.y), {uvLo.x, uvHi.y}},
                    {at(hi.x, lo.y), {uvHi.x, uvHi.y}},
                    {at(hi.x, hi.y), {uvHi.x, uvLo.y}},
                    {at(lo.x, hi.y), {uvLo.x, uvLo.y}}};
    EmitQuad(texture, blend, quad, color);
}

// The raster size to ask for: the longer side of the sprite as seen on screen, so 2 by 1 units at
// 100 pixels per unit asks for 200. The scale is taken at the depth of the object's origin, and a
// side turned away from the view counts only for its visible length.
int RenderContext::SpriteBucketPixels(const glm::mat4& model, glm::vec2 size) const {
    glm::mat4 mv = view_ * model;
    glm::vec3 o = glm::vec3(mv * glm::vec4(0, 0, 0, 1));
    glm::vec3 ex = glm::vec3(mv * glm::vec4(size.x, 0, 0, 0));
    glm::vec3 ey = glm::vec3(mv * glm::vec4(0, size.y, 0, 0));
    float z = camera_->orthographic ? 1.0f : std::max(o.z, camera_->nearClipPlane);
    float ppu = camera_->PixelsPerUnitAt(z);
    float px = std::max(glm::length(glm::vec2(ex)), glm::length(glm::vec2(ey))) * ppu;
    // The cap is applied while the value is still a float, so a huge scale cannot overflow the
    // int.
    return static_cast<int>(std::ceil(std::min(px, 4096.0f)));
}

glm::vec2 RenderContext::SpriteNativeSize(const SpriteRef& sprite) {
    return sprites_.NativeSize(sprite);
}

namespace {
// Fills in a zero width or height from the art's aspect.
glm::vec2 SpriteSize(glm::vec2 size, glm::vec2 native) {
    // With art of 300 by 600, a size of (0, 2) becomes (1, 2) and (0, 0) becomes (3, 6). Art
    // without a size of its own counts as 100 by 100, which gives one unit square.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    if (native.x <= 0.0f || native.y <= 0.0f) native = glm::vec2(kSvgUnitsPerWorldUnit);
    if (size.x <= 0.0f && size.y <= 0.0f) return native / kSvgUnitsPerWorldUnit;
    if (size.x <= 0.0f) return {size.y * native.x / native.y, size.y};
    return {size.x, size.x * native.y / native.x};
}
}  // namespace

// Shared by both DrawSprite overloads; Key is whichever handle the sprite cache is asked with. The
// screen shape is worked out before any raster is fetched, so that hidden sprites cost none and
// upright ones can ask for their exact pixel size.
template <typename Key>
void RenderContext::DrawSpriteOf(const Key& key, const glm::mat4& model, glm::vec2 size, glm::vec2 pivot,
                                 glm::vec4 color, bool flipX) {
    if (color.a <= 0.0f) return;
    if (size.x <= 0.0f || size.y <= 0.0f) size = SpriteSize(size, sprites_.NativeSize(key));
    // The pivot is a fraction of the size, measured from the lower left: (0.5, 0) on a 2 by 4
    // sprite spans x -1 to 1 and y 0 to 4.
    glm::vec2 lo = -pivot * size;
    glm::vec2 hi = lo + size;
    glm::vec2 uvLo{0.0f, 0.0f}, uvHi{1.0f, 1.0f};
    // Mirrors about the pivot and not the sprite's middle: x from -0.5 to 1.5 becomes -1.5 to 0.5,
    // with u reversed to match.
    if (flipX) {
        float l = -hi.x;
        hi.x = -lo.x;
        lo.x = l;
        std::swap(uvLo.x, uvHi.x);
    }
    const glm::mat4 mv = view_ * model;
    auto at = [&](float x, float y) { return glm::vec3(mv * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Texture rows run top to bottom, local y runs bottom to top.
    const Vert quad[4] = {{at(lo.x, lo.y), {uvLo.x, uvHi.y}},
                          {at(hi.x, lo.y), {uvHi.x, uvHi.y}},
                          {at(hi.x, hi.y), {uvHi.x, uvLo.y}},
                          {at(lo.x, hi.y), {uvLo.x, uvLo.y}}};
    ScreenRect rect;
    const Upright upright = UprightRect(quad, rect);
    if (upright == Upright::Hidden) return;
    if (upright == Upright::No) {
        SDL_Texture* tex = sprites_.Get(key, SpriteBucketPixels(model, size));
        EmitPolygon(tex, BlendMode::Alpha, quad, color);
        return;
    }
    // Facing left shows the art mirrored: take a mirrored raster rather than have the renderer flip it.
    const bool mirrored = rect.uvLo.x > rect.uvHi.x;
    // The mirrored raster already holds the art reversed, so u is turned back (1 to 0 becomes 0 to
    // 1); left as it was, CopyRect would flip the art a second time.
    if (mirrored) {
        rect.uvLo.x = 1.0f - rect.uvLo.x;
        rect.uvHi.x = 1.0f - rect.uvHi.x;
    }
    SDL_Texture* tex = nullptr;
    // Art shown upside down skips the exact raster and relies on CopyRect's vertical flip.
    if (rect.uvLo.y < rect.uvHi.y) {
        // This is the size before the ground's cut, so a figure climbing out keeps asking for the
        // same raster while only the rows shown change.
        const glm::ivec2 px(static_cast<int>(std::lround(rect.hi.x - rect.lo.x)),
                            static_cast<int>(std::lround(rect.hi.y - rect.lo.y)));
        tex = sprites_.GetExact(key, px, mirrored);
    }
    // Without an exact raster, one of the bucket size is taken and CopyRect scales it into place.
    if (!tex) {
        const int bucket = SpriteBucketPixels(model, size);
        tex = mirrored ? sprites_.GetMirrored(key, bucket) : sprites_.Get(key, bucket);
    }
    CopyRect(tex, BlendMode::Alpha, rect, color);
}

void RenderContext::DrawSprite(const SpriteRef& sprite, const glm::mat4& model, glm::vec2 size,
                               glm::vec2 pivot, glm::vec4 color, bool flipX) {
    if (sprite.empty()) return;
    DrawSpriteOf(sprite, model, size, pivot, color, flipX);
}

void RenderContext::DrawSprite(std::string_view name, const glm::mat4& model, glm::vec2 size, glm::vec2 pivot,
                               glm::vec4 color, bool flipX) {
    if (name.empty()) return;
    DrawSpriteOf(name, model, size, pivot, color, flipX);
}

// Writes a shape's corners in local units, centred on the origin. The built-in shapes run
// counter-clockwise; a polygon keeps the order of its points and ignores the size.
void RenderContext::ShapeOutline(Shape kind, glm::vec2 size, float cornerRadius,
                                 std::span<const glm::vec2> points, std::vector<glm::vec2>& out) const {
    out.clear();
    glm::vec2 h = size * 0.5f;
    switch (kind) {
        case Shape::Rect:
            out.insert(out.end(), {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
            break;
        case Shape::RoundedRect: {
            // The radius stops at half the shorter side, so the corner arcs cannot overlap: a 4 by
            // 2 box with radius 3 gets radius 1 and round ends.
            float r = std::clamp(cornerRadius, 0.0f, std::min(h.x, h.y));
            if (r <= 0.0f) {
                out.insert(out.end(), {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
                break;
            }
            constexpr int kSteps = 6;
            const glm::vec2 centres[4] = {
                {h.x - r, -h.y + r}, {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}};
            for (int c = 0; c < 4; ++c) {
                // Corners go bottom right, top right, top left, bottom left, each arc starting a
                // quarter turn after the last. Their order must match `centres`; the straight
                // sides come from joining one arc's end to the next one's start.
                float start = -0.5f * glm::pi<float>() + static_cast<float>(c) * 0.5f * glm::pi<float>();
                for (int i = 0; i <= kSteps; ++i) {
                    float a = start + 0.5f * glm::pi<float>() * static_cast<float>(i) / kSteps;
                    out.push_back(centres[c] + r * glm::vec2(std::cos(a), std::sin(a)));
                }
            }
            break;
        }
        case Shape::Circle: {
            constexpr int kSteps = 40;
            // The end angle is left out because it would repeat the first point. An uneven size
            // gives an ellipse.
            for (int i = 0; i < kSteps; ++i) {
                float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / kSteps;
                out.push_back(h * glm::vec2(std::cos(a), std::sin(a)));
            }
            break;
        }
        case Shape::Polygon:
            out.insert(out.end(), points.begin(), points.end());
            break;
    }
}

void RenderContext::DrawShape(Shape kind, const glm::mat4& model, glm::vec2 size, glm::vec4 color,
                              float cornerRadius, std::span<const glm::vec2> points) {
    if (color.a <= 0.0f) return;
    if (kind == Shape::Rect || (kind == Shape::RoundedRect && cornerRadius <= 0.0f)) {
        // A plain rectangle that stays upright on screen is one filled rectangle.
        const glm::mat4 mv = view_ * model;
        const glm::vec2 h = size * 0.5f;
        auto at = [&](float x, float y) { return Vert{glm::vec3(mv * glm::vec4(x, y, 0.0f, 1.0f)), {0, 0}}; };
        const Vert quad[4] = {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
        ScreenRect rect;
        switch (UprightRect(quad, rect)) {
            case Upright::Hidden:
                return;
            case Upright::Yes:
                CopyRect(nullptr, BlendMode::Alpha, rect, color);
                return;
            case Upright::No:
                break;
        }
    }
    // outline_ is scratch space shared with DrawShapeOutline, and its contents last only until the
    // next shape.
    ShapeOutline(kind, size, cornerRadius, points, outline_);
    if (outline_.size() < 3) return;
    glm::mat4 mv = view_ * model;
    // The fill is a fan round the mean of the corners, so a concave polygon fills properly only if
    // its whole edge can be seen from that point.
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : outline_)
        centre += p;
    centre /= static_cast<float>(outline_.size());
    UseBatch(nullptr, BlendMode::Alpha);
    Vert c{glm::vec3(mv * glm::vec4(centre, 0, 1)), {0, 0}};
    // Starting from the last corner closes the loop with the first triangle.
    Vert prev{glm::vec3(mv * glm::vec4(outline_.back(), 0, 1)), {0, 0}};
    for (const glm::vec2& p : outline_) {
        Vert cur{glm::vec3(mv * glm::vec4(p, 0, 1)), {0, 0}};
        EmitTriangle(c, prev, cur, color);
        prev = cur;
    }
}

// Draws a border that lies wholly inside the shape: each corner gets an inner partner, and two
// triangles fill the strip along each edge.
void RenderContext::DrawShapeOutline(Shape kind, const glm::mat4& model, glm::vec2 size, glm::vec4 color,
                                     float width, float cornerRadius, std::span<const glm::vec2> points) {
    if (color.a <= 0.0f || width <= 0.0f) return;
    ShapeOutline(kind, size, cornerRadius, points, outline_);
    const size_t n = outline_.size();
    if (n < 3) return;
    // Sums to twice the signed area. Only the sign is used, to learn which way a given polygon
    // winds.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = outline_[i];
        const glm::vec2& b = outline_[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float inward = area >= 0.0f ? 1.0f : -1.0f;  // counter-clockwise: the inside is on the left
    inner_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& p0 = outline_[(i + n - 1) % n];
        const glm::vec2& p1 = outline_[i];
        const glm::vec2& p2 = outline_[(i + 1) % n];
        auto normal = [&](glm::vec2 e) {
            float len = glm::length(e);
            // Repeated points make an edge of length 0; its normal is then zero, which avoids
            // dividing by it.
            return len > 0.0f ? inward * glm::vec2(-e.y, e.x) / len : glm::vec2(0.0f);
        };
        glm::vec2 n0 = normal(p1 - p0), n1 = normal(p2 - p1);
        glm::vec2 miter = n0 + n1;
        float ml = glm::length(miter);
        // The two normals cancel when the outline folds back on itself, leaving no direction to
        // share, so the corner follows the next edge alone.
        if (ml < 1e-5f) {
            inner_[i] = p1 + n1 * width;
            continue;
        }
        miter /= ml;
        // Dividing by d keeps the border's width even round corners: at a right angle d is about
        // 0.707, so a width of 0.1 moves the corner 0.141 along the diagonal. The floor of 0.25
        // limits that move to four widths.
        float d = std::max(glm::dot(miter, n1), 0.25f);  // limit spikes at very sharp corners
        inner_[i] = p1 + miter * (width / d);
    }
    glm::mat4 mv = view_ * model;
    UseBatch(nullptr, BlendMode::Alpha);
    auto at = [&](const glm::vec2& p) { return Vert{glm::vec3(mv * glm::vec4(p, 0, 1)), {0, 0}}; };
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vert o0 = at(outline_[i]), o1 = at(outline_[j]), i0 = at(inner_[i]), i1 = at(inner_[j]);
        EmitTriangle(o0, o1, i1, color);
        EmitTriangle(o0, i1, i0, color);
    }
}

// Takes an image of the text near its size on screen and places it as a quad in local units. The
// shadow or outline is drawn first so that the letters lie on top.
void RenderContext::DrawText(std::string_view text, const glm::mat4& model, float fontSize, glm::vec4 color,
                             TextAlign align, const TextDecoration& decoration) {
    if (text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    glm::vec3 origin = glm::vec3(model * glm::vec4(0, 0, 0, 1));
    // The length of the model's y axis, so uneven scaling counts by its height.
    float scale = glm::length(glm::vec3(model * glm::vec4(0, 1, 0, 0)));
    float pixels = fontSize * scale * PixelsPerUnit(origin);
    if (pixels < 1.0f) return;
    int px = TextCache::BucketPixelSize(pixels);
    const TextCache::Image* img = texts_.Get(text, px);
    if (!img) return;
    // Derived from the raster size actually used, so the text keeps its font size whatever bucket
    // was chosen: size 0.5 at 50 pixels is 0.01 units a pixel, and an image of 120 by 60 covers
    // 1.2 by 0.6.
    const float unitsPerPixel = fontSize / static_cast<float>(px);
    glm::vec2 box = glm::vec2(img->size) * unitsPerPixel;
    // The box is centred on the origin vertically; left-aligned text starts at x 0.
    glm::vec2 lo{0.0f, -0.5f * box.y};
    if (align == TextAlign::Center) lo.x = -0.5f * box.x;
    if (align == TextAlign::Right) lo.x = -box.x;

    if (decoration.kind == TextDecoration::Kind::Shadow) {
        // The shadow falls to the lower right by at least one raster pixel, so small text still
        // shows it.
        glm::vec2 off = glm::vec2(1.0f, -1.0f) * std::max(decoration.amount * fontSize, unitsPerPixel);
        glm::vec4 shade = decoration.color;
        // The decoration's alpha is multiplied by the text's, so both fade out together.
        shade.a *= color.a;
        TexturedQuad(img->texture, model, lo + off, lo + off + box, {0, 0}, {1, 1}, shade, BlendMode::Alpha);
    } else if (decoration.kind == TextDecoration::Kind::Outline) {
        int outlinePx =
            std::max(1, static_cast<int>(std::lround(decoration.amount * static_cast<float>(px))));
        if (const TextCache::Image* ring = texts_.Get(text, px, outlinePx)) {
            // The outline image is the glyphs grown by the outline on every side.
            glm::vec2 grow(static_cast<float>(outlinePx) * unitsPerPixel);
            // Starting lower and further left by the growth puts the ring's glyphs exactly behind
            // the plain ones.
            glm::vec2 rlo = lo - grow;
            glm::vec2 rbox = glm::vec2(ring->size) * unitsPerPixel;
            glm::vec4 shade = decoration.color;
            shade.a *= color.a;
            TexturedQuad(ring->texture, model, rlo, rlo + rbox, {0, 0}, {1, 1}, shade, BlendMode::Alpha);
        }
        img = texts_.Get(text, px);  // the outline may have pushed the plain image out of a tiny cache
        if (!img) return;
    }
    TexturedQuad(img->texture, model, lo, lo + box, {0, 0}, {1, 1}, color, BlendMode::Alpha);
}

// Draws text one character at a time, so the text cache is asked for single characters and not for
// the whole string; text that keeps changing can reuse them. Characters advance by their own
// measured widths, without kerning between pairs.
void RenderContext::DrawGlyphRun(std::string_view text, const glm::mat4& model, float fontSize, glm::vec4 color,
                                 TextAlign align, const TextDecoration& decoration) {
    if (text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    // Each character is measured once: the widths place the run and then advance along it.
    constexpr size_t kKept = 64;
    std::array<float, kKept> widths{};
    float total = 0.0f;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        // A multi-byte character cut off at the end of the text is limited to the bytes that are
        // left.
        const size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const float w = MeasureText(text.substr(i, n), fontSize).x;
        // Widths past the first 64 characters are not kept but measured again while drawing, so
        // the run needs no allocation.
        if (count < kKept) widths[count] = w;
        total += w;
        i += n;
    }
    float x = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? -0.5f * total : -total;
    count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view glyph = text.substr(i, n);
        // Moves the model x units along its own x axis, so the run follows the text's rotation and
        // scale.
        const glm::mat4 at = model * glm::mat4(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f,
                                               x, 0.0f, 0.0f, 1.0f);
        DrawText(glyph, at, fontSize, color, TextAlign::Left, decoration);
        x += count < kKept ? widths[count] : MeasureText(glyph, fontSize).x;
        i += n;
    }
}

// Measures at a fixed raster size and scales the result, so the answer does not depend on the
// camera: 320 by 80 pixels at font size 0.5 gives 2.5 by 0.625 units.
glm::vec2 RenderContext::MeasureText(std::string_view text, float fontSize) {
    constexpr int kReference = 64;
    glm::ivec2 px = texts_.Measure(text, kReference);
    return glm::vec2(px) * (fontSize / static_cast<float>(kReference));
}

// Corners are in world space and run round the quad. A rasterPixels of 0 or less means the size is
// estimated from the two sides meeting at the first corner, at that corner's depth. Without a
// sprite the quad is drawn in plain colour.
void RenderContext::DrawQuad(const std::array<glm::vec3, 4>& corners, const SpriteRef* sprite,
                             const std::array<glm::vec2, 4>& uvs, glm::vec4 color, BlendMode blend,
                             int rasterPixels) {
    SDL_Texture* tex = nullptr;
    if (sprite && !sprite->empty()) {
        if (rasterPixels <= 0) {
            glm::vec3 v0 = glm::vec3(view_ * glm::vec4(corners[0], 1.0f));
            float z = camera_->orthographic ? 1.0f : std::max(v0.z, camera_->nearClipPlane);
            float side = std::max(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3]));
            rasterPixels = static_cast<int>(std::ceil(std::min(side * camera_->PixelsPerUnitAt(z), 4096.0f)));
        }
        tex = sprites_.Get(*sprite, std::min(rasterPixels, 4096));
    }
    DrawQuad(corners, tex, uvs, color, blend);
}

void RenderContext::DrawQuad(const std::array<glm::vec3, 4>& corners, SDL_Texture* texture,
                             const std::array<glm::vec2, 4>& uvs, glm::vec4 color, BlendMode blend) {
    Vert quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = Vert{glm::vec3(view_ * glm::vec4(corners[i], 1.0f)), uvs[i]};
    EmitQuad(texture, blend, quad, color);
}

}  // namespace hl
