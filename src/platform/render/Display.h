#pragma once
// Where frames go. Windowed: a resizable window with a vsynced, accelerated renderer (software when no
// accelerated one is available). Headless: no window and no video subsystem at all, an offscreen RGBA
// surface drawn by SDL's software renderer, so tests and bots run without a display server. Either way
// the final frame can be read back or written as PNG. The display owns the renderer's textures (the
// sprite and text caches) and the draw context; they go with it.
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace hl {

class SpriteCache;
class TextCache;
class RenderContext;

struct DisplayConfig {
    bool headless = false;
    glm::ivec2 size{1280, 720};  // window or offscreen size in pixels
    bool fullscreen = false;     // desktop fullscreen (windowed mode only)
    bool vsync = true;
    std::string title = "hordeline";
};

class Display {
  public:
    explicit Display(const DisplayConfig& config = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // False when not even an offscreen renderer could be made (logged); drawing is then skipped.
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return window_ == nullptr; }

    // The size frames are drawn at, in pixels (may exceed the window size on high-density screens).
    glm::ivec2 outputSize() const;
    // The window's size in screen coordinates (the output size when headless).
    glm::ivec2 windowSize() const;
    void SetWindowSize(glm::ivec2 size);

    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }

    // Follows window resizes and renderer resets; true when the output size changed.
    bool HandleEvent(const SDL_Event& e);

    // Shows the frame. Read pixels or save a screenshot before presenting: afterwards a window's back
    // buffer holds no defined picture.
    void Present();
    // The current frame as tightly packed RGBA rows, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const;
    // Writes the current frame as a PNG of the output's size; a logged error and false on failure.
    bool SavePng(const std::filesystem::path& path) const;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& rendererName() const { return rendererName_; }
    bool accelerated() const { return accelerated_; }
    SpriteCache& sprites() { return *sprites_; }
    TextCache& texts() { return *texts_; }
    RenderContext& context() { return *context_; }

  private:
    bool OpenWindow(const DisplayConfig& config);
    bool OpenOffscreen(glm::ivec2 size);
    void Report();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<RenderContext> context_;
    std::string rendererName_;
    bool accelerated_ = false;
    bool fullscreen_ = false;
    bool startedVideo_ = false;
};

}  // namespace hl
