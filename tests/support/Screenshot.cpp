/*
 * Loads an image into one RGBA surface and reads its pixels; if loading fails the surface stays
 * null, sizes are 0 and pixels read as transparent black, so check ok() first.
 */
#include "support/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace hl::test {

Screenshot::Screenshot(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return;
    // A fixed format of four bytes per pixel, whatever the file holds, lets At step by x * 4.
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
}

Screenshot::~Screenshot() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Screenshot::width() const {
    return surface_ ? surface_->w : 0;
}
int Screenshot::height() const {
    return surface_ ? surface_->h : 0;
}

SDL_Color Screenshot::At(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    // Rows are pitch bytes apart, which can exceed width * 4.
    const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4);
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Color Screenshot::AtCanvas(float x, float y) const {
    const float k = PixelsPerUnit();
    return At(static_cast<int>(width() * 0.5f + k * x), static_cast<int>(height() * 0.5f - k * y));
}

}  // namespace hl::test
