/*
 * Opens the place frames are drawn to, shows or reads back those frames, and tells the cameras its
 * size. The constructor tries a window, falls back to an offscreen surface, and then builds the
 * caches and the context even when there is no renderer, so callers can hold references to them in
 * any case. After that, resizes and fullscreen switches pass the new output size to Camera. Frames
 * leave through Present or ReadPixels, both of which flush the context first. Teardown runs
 * against the order of creation.
 */
#include "platform/render/Display.h"

#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace hl {

Display::Display(const DisplayConfig& config) {
    bool made = config.headless ? OpenOffscreen(config.size) : OpenWindow(config);
    if (!made && !config.headless) {
        Log::Error("display: no window could be opened; drawing offscreen instead");
        made = OpenOffscreen(config.size);
    }
    if (!made) {
        // Still give callers caches and a context to hold; nothing is drawn.
        Log::Error("display: no renderer could be created; nothing will be drawn");
    }
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    texts_ = std::make_unique<TextCache>(renderer_);
    // The context is handed references to both caches, so they are made before it and destroyed
    // after it.
    context_ = std::make_unique<RenderContext>(renderer_, *sprites_, *texts_);
    if (offscreen_) context_->SetOutputFormat(offscreen_->format->format);
    if (window_) context_->SetOutputFormat(SDL_GetWindowPixelFormat(window_));
    if (renderer_) Report();
    // Comes last because outputSize() depends on which of the surface, renderer and window were
    // really opened.
    Camera::SetScreenSize(outputSize());
}

Display::~Display() {
    // Textures die with their renderer: drop the caches first.
    context_.reset();
    texts_.reset();
    sprites_.reset();
    // The renderer goes before the surface or window it draws into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (window_) SDL_DestroyWindow(window_);
    // Video that was already running when this display opened belongs to someone else and is left
    // on.
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::OpenWindow(const DisplayConfig& config) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("display: SDL video could not start ({})", SDL_GetError());
            return false;
        }
        startedVideo_ = true;
    }
    // SDL reads this hint when a texture is created, so it is set before there are any; "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    glm::ivec2 size = glm::max(config.size, glm::ivec2(64));
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!window_) {
        Log::Error("display: cannot create a {}x{} window ({})", size.x, size.y, SDL_GetError());
        return false;
    }
    fullscreen_ = config.fullscreen;
    Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        Log::Warning("display: no accelerated renderer ({}); using the software renderer", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error("display: cannot create a renderer ({})", SDL_GetError());
        // With window_ null again headless() is true, and the constructor can go on to the
        // offscreen fallback.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

bool Display::OpenOffscreen(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!offscreen_) {
        Log::Error("display: cannot create a {}x{} offscreen surface ({})", size.x, size.y, SDL_GetError());
        return false;
    }
    // This renderer draws straight into the surface's memory, so the surface has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!renderer_) {
        Log::Error("display: cannot create the software renderer ({})", SDL_GetError());
        SDL_FreeSurface(offscreen_);
        // outputSize() looks at this pointer first, so it must not keep pointing at a freed
        // surface.
        offscreen_ = nullptr;
        return false;
    }
    return true;
}

void Display::Report() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name ? info.name : "unknown";
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    Device::SetGraphics(rendererName_, accelerated_, 0);
    glm::ivec2 out = outputSize();
    Log::Info("display: {} renderer '{}' ({}), {}x{}", headless() ? "offscreen" : "window", rendererName_,
              accelerated_ ? "accelerated" : "software", out.x, out.y);
}

glm::ivec2 Display::outputSize() const {
    if (offscreen_) return {offscreen_->w, offscreen_->h};
    int w = 0, h = 0;
    // On a high-density screen this can be larger than the window, for example 2560x1440 pixels
    // for a 1280x720 window. A failed or zero answer falls through to the window's own size.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) return {w, h};
    return windowSize();
}

glm::ivec2 Display::windowSize() const {
    // With neither window nor surface the size is 1x1, so code that divides by it still works.
    if (!window_) return offscreen_ ? glm::ivec2(offscreen_->w, offscreen_->h) : glm::ivec2(1);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Display::SetWindowSize(glm::ivec2 size) {
    // Nothing to resize when headless, and a desktop fullscreen window takes its size from the
    // desktop.
    if (!window_ || fullscreen_) return;
    size = glm::max(size, glm::ivec2(64));
    SDL_SetWindowSize(window_, size.x, size.y);
    Camera::SetScreenSize(outputSize());
}

void Display::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error("display: cannot switch fullscreen {} ({})", fullscreen ? "on" : "off", SDL_GetError());
        // fullscreen_ keeps its old value when the switch fails, so it goes on matching the window
        // and a later toggle tries again.
        return;
    }
    fullscreen_ = fullscreen;
    Camera::SetScreenSize(outputSize());
}

void Display::ToggleFullscreen() {
    SetFullscreen(!fullscreen_);
}

bool Display::HandleEvent(const SDL_Event& e) {
    // Tested before the window checks, since this event carries no window. It reports false
    // because the output size has not changed.
    if (e.type == SDL_RENDER_DEVICE_RESET) {
        // Every texture is gone with the device; the caches rebuild on demand.
        sprites_->Clear();
        texts_->Clear();
        return false;
    }
    if (!window_ || e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return false;
    // SDL sends this event for resizes by the user and by code alike.
    if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
    // The comparison is with the size the cameras were last given, so one already passed on by
    // SetWindowSize or SetFullscreen counts as no change.
    glm::ivec2 before = Camera::screenSize();
    glm::ivec2 now = outputSize();
    Camera::SetScreenSize(now);
    return now != before;
}

void Display::Present() {
    if (!renderer_) return;
    context_->Flush();
    SDL_RenderPresent(renderer_);
}

bool Display::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
    if (!renderer_) return false;
    context_->Flush();
    size = outputSize();
    // Four bytes a pixel: 1280x720 needs 3,686,400. Widening before the multiplication keeps large
    // sizes from overflowing int.
    rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.x * 4) != 0) {
        Log::Error("display: cannot read the frame back ({})", SDL_GetError());
        return false;
    }
    return true;
}

bool Display::SavePng(const std::filesystem::path& path) const {
    std::vector<uint8_t> rgba;
    glm::ivec2 size;
    if (!ReadPixels(rgba, size)) {
        Log::Error("screenshot {}: no frame to save", path.string());
        return false;
    }
    std::error_code ec;
    // The error code form does not throw. A folder that could not be made shows up below as a
    // failed PNG write.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The surface borrows the bytes of rgba and does not copy them, so rgba has to live until the
    // surface is freed; freeing it leaves the bytes alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size.x, size.y, 32, size.x * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!saved) Log::Error("screenshot {}: cannot write PNG ({})", path.string(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return saved;
}

}  // namespace hl
