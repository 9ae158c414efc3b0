#pragma once
// What a render component may draw with during the render pass. Draws are given in an object's local
// space (a model matrix, usually the transform's localToWorldMatrix) or in world space, projected through
// the current camera (perspective or orthographic). Call order is draw order.
//
// A quad that lands on screen as an upright rectangle goes through the renderer's copy path
// (SDL_RenderCopy with the tint as texture colour and alpha modulation, or a filled rectangle when it
// has no texture): the software renderer then blits it, pixel for pixel where the art was rasterised at
// its drawn size, instead of filling triangles. Everything else (rotated or skewed parts, circles,
// outlines) is issued as triangles through SDL_RenderGeometry; consecutive triangles that share a
// texture and blend mode go out as one batch. Local space is x right, y up; a flat draw lies in the
// local x/y plane.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace hl {

class Camera;
class SpriteCache;
class TextCache;

// A sprite by name (assets/Sprites/<name>.svg). It remembers the cache's entry, so a sprite drawn every
// frame is not looked up by name every frame.
class SpriteRef {
  public:
    SpriteRef() = default;
    SpriteRef(std::string name) : name_(std::move(name)) {}  // NOLINT: implicit from a name on purpose
    SpriteRef(const char* name) : name_(name) {}             // NOLINT

    const std::string& name() const { return name_; }
    // The same name again keeps the cache's entry; a new one is copied into the name's own buffer.
    void SetName(std::string_view name) {
        if (name_ == name) return;
        name_.assign(name);
        entry_ = nullptr;
    }
    bool empty() const { return name_.empty(); }

  private:
    friend class SpriteCache;
    std::string name_;
    mutable void* entry_ = nullptr;
    mutable uint32_t generation_ = 0;
};

enum class Shape { Rect, RoundedRect, Circle, Polygon };
enum class TextAlign { Left, Center, Right };
enum class BlendMode { Alpha, Additive };

// Readability aids for text over busy art.
struct TextDecoration {
    enum class Kind { None, Outline, Shadow };
    Kind kind = Kind::None;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.85f};
    // Outline width or shadow offset, as a fraction of the font size.
    float amount = 0.08f;
};

class RenderContext {
  public:
    RenderContext(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    const Camera& camera() const { return *camera_; }
    // The output in pixels.
    glm::ivec2 outputSize() const { return output_; }
    // How many pixels one world unit spans at this world point (for choosing raster sizes).
    float PixelsPerUnit(const glm::vec3& worldPoint) const;

    // A textured quad of `size` local units; `pivot` (0..1, from the bottom-left) sits at the local
    // origin. `color` tints and fades; flipX mirrors the art about the local origin.
    void DrawSprite(const SpriteRef& sprite, const glm::mat4& model, glm::vec2 size,
                    glm::vec2 pivot = {0.5f, 0.5f}, glm::vec4 color = glm::vec4(1.0f), bool flipX = false);
    void DrawSprite(std::string_view name, const glm::mat4& model, glm::vec2 size,
                    glm::vec2 pivot = {0.5f, 0.5f}, glm::vec4 color = glm::vec4(1.0f), bool flipX = false);
    void DrawSprite(const char* name, const glm::mat4& model, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f},
                    glm::vec4 color = glm::vec4(1.0f), bool flipX = false) {
        DrawSprite(std::string_view(name), model, size, pivot, color, flipX);
    }
    // The art's own width and height (SVG units); zero when the sprite is missing. For keeping aspect.
    glm::vec2 SpriteNativeSize(const SpriteRef& sprite);

    // A filled shape centred on the local origin, `size` wide and high. Polygon takes its points in local
    // units (size is ignored) and must be convex or star-shaped around its centroid.
    void DrawShape(Shape kind, const glm::mat4& model, glm::vec2 size, glm::vec4 color,
                   float cornerRadius = 0.0f, std::span<const glm::vec2> points = {});
    // The shape's outline, `width` local units thick, drawn inside the shape's edge.
    void DrawShapeOutline(Shape kind, const glm::mat4& model, glm::vec2 size, glm::vec4 color, float width,
                          float cornerRadius = 0.0f, std::span<const glm::vec2> points = {});

    // UTF-8 text whose line height is `fontSize` local units, vertically centred on the local origin;
    // the alignment says which end of the line (or its middle) sits at the origin.
    void DrawText(std::string_view text, const glm::mat4& model, float fontSize, glm::vec4 color,
                  TextAlign align = TextAlign::Center, const TextDecoration& decoration = {});
    // The same text drawn one character at a time from cached single-character images: for counters
    // that show a new number every frame, which would otherwise render (and cache) every number.
    void DrawGlyphRun(std::string_view text, const glm::mat4& model, float fontSize, glm::vec4 color,
                      TextAlign align = TextAlign::Center, const TextDecoration& decoration = {});
    // Width and height of the text in the units of fontSize.
    glm::vec2 MeasureText(std::string_view text, float fontSize);

    // A raw quad in world space (particles): corners counter-clockwise from the bottom-left, with their
    // texture coordinates; no sprite / texture draws a solid quad.
    // `rasterPixels` chooses the size the art is rasterised at (0: from the quad's own size); a part of a
    // bigger picture (a panel's corner) passes the whole picture's size so every part shares one raster.
    void DrawQuad(const std::array<glm::vec3, 4>& corners, const SpriteRef* sprite,
                  const std::array<glm::vec2, 4>& uvs, glm::vec4 color, BlendMode blend = BlendMode::Alpha,
                  int rasterPixels = 0);
    void DrawQuad(const std::array<glm::vec3, 4>& corners, SDL_Texture* texture,
                  const std::array<glm::vec2, 4>& uvs, glm::vec4 color, BlendMode blend = BlendMode::Alpha);

    // Cuts away everything below this world height from the draws that follow; none while unset. Set
    // after Begin (it is kept in the camera's space).
    void SetGroundClip(std::optional<float> worldY);
    // Limits the draws that follow to a world rectangle (x/y, seen through the current camera) until
    // cleared: a scroll area's window.
    void SetClipRect(std::optional<std::pair<glm::vec2, glm::vec2>> worldMinMax);

    // Copies what has been drawn so far, shrunk and blurred, into blurredFrame() (a dialog's backdrop).
    void CaptureBlurredFrame();
    SDL_Texture* blurredFrame() const { return blurred_; }

    // The render pass sets the camera before its draws and flushes after them. A clear colour clears
    // the output just before the first draw (or at the flush), unless a draw covers the whole view.
    void Begin(const Camera& camera, glm::ivec2 outputSize, std::optional<glm::vec4> clear = std::nullopt);
    void Flush();
    // Once per drawn frame, before the first Begin.
    void NextFrame();
    // True until something is drawn after Begin: a draw at the back of the view.
    bool nothingDrawn() const { return !drawn_; }
    // The colour the view is cleared to before its first draw, if any.
    std::optional<glm::vec4> pendingClear() const { return pendingClear_; }

    // An opaque picture of the output's size over the whole view; it replaces the pending clear.
    void CoverView(SDL_Texture* texture);
    // A render target of `size` kept for `owner` (created or remade when missing or resized: `fresh`
    // then says its contents are undefined); null where the renderer has no render targets. Targets
    // not asked for in a while are dropped.
    SDL_Texture* Target(const void* owner, glm::ivec2 size, bool& fresh);
    // The pixel format of the output (render targets are made in it, so they copy out unconverted).
    void SetOutputFormat(uint32_t format) { outputFormat_ = format; }
    // Draws go into `target` (cleared to `background` first) until EndTarget.
    void BeginTarget(SDL_Texture* target, glm::vec4 background);
    void EndTarget();

    // Triangles issued to SDL since the counter was last reset (a health figure for tests and benchmarks).
    int trianglesIssued() const { return triangles_; }
    // Rectangles copied or filled through the copy path since the counter was last reset.
    int copiesIssued() const { return copies_; }
    void ResetCounters() {
        triangles_ = 0;
        copies_ = 0;
    }

  private:
    struct Vert {
        glm::vec3 view;  // camera space
        glm::vec2 uv;
    };
    // Adds one triangle fan (in camera space) with one colour; clips it against the near plane.
    void EmitPolygon(SDL_Texture* texture, BlendMode blend, std::span<const Vert> poly, glm::vec4 color);
    void EmitTriangle(const Vert& a, const Vert& b, const Vert& c, const glm::vec4& color);
    // The near-plane part of EmitTriangle.
    void EmitInFront(const Vert& a, const Vert& b, const Vert& c, const glm::vec4& color);
    // Where a quad that lands on screen as an upright rectangle goes: its corners in pixels, the
    // texture coordinates at its top-left and bottom-right, and the part of it above the ground clip.
    struct ScreenRect {
        glm::vec2 lo, hi;      // top-left and bottom-right, pixels
        glm::vec2 uvLo, uvHi;  // at lo and at hi
        float keepTop = 0.0f, keepBottom = 1.0f;  // the visible rows, as fractions from the top
    };
    enum class Upright { No, Hidden, Yes };
    Upright UprightRect(const Vert (&quad)[4], ScreenRect& out) const;
    // Copies (or, without a texture, fills) an upright rectangle.
    void CopyRect(SDL_Texture* texture, BlendMode blend, const ScreenRect& rect, const glm::vec4& color);
    void ApplyPendingClear();
    void UseBatch(SDL_Texture* texture, BlendMode blend);
    // A quad in camera space: copied when it lands upright on screen, else drawn as triangles.
    void EmitQuad(SDL_Texture* texture, BlendMode blend, const Vert (&quad)[4], const glm::vec4& color);
    void TexturedQuad(SDL_Texture* texture, const glm::mat4& model, glm::vec2 lo, glm::vec2 hi,
                      glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color, BlendMode blend);
    // Builds the outline of a shape into scratch_ (local units).
    void ShapeOutline(Shape kind, glm::vec2 size, float cornerRadius, std::span<const glm::vec2> points,
                      std::vector<glm::vec2>& out) const;
    template <typename Key>
    void DrawSpriteOf(const Key& key, const glm::mat4& model, glm::vec2 size, glm::vec2 pivot,
                      glm::vec4 color, bool flipX);
    int SpriteBucketPixels(const glm::mat4& model, glm::vec2 size) const;

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextCache& texts_;
    const Camera* camera_ = nullptr;
    glm::ivec2 output_{1, 1};
    glm::mat4 view_{1.0f};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<glm::vec2> outline_;
    std::vector<glm::vec2> inner_;
    std::vector<Vert> poly_;
    struct KeptTarget {
        SDL_Texture* texture;
        glm::ivec2 size;
        uint32_t lastFrame;
    };
    std::vector<std::pair<const void*, KeptTarget>> targets_;
    std::optional<glm::vec4> pendingClear_;
    std::optional<glm::vec4> screenClear_;  // the output's pending clear while drawing into a target
    bool drawn_ = false;
    bool intoTarget_ = false;
    uint32_t frame_ = 0;
    uint32_t outputFormat_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool groundClip_ = false;
    glm::vec3 groundPoint_{0.0f}, groundNormal_{0.0f};  // the ground plane in camera space
    int triangles_ = 0;
    int copies_ = 0;
    SDL_Texture* blurred_ = nullptr;  // the last blurred copy of the frame
};

}  // namespace hl
