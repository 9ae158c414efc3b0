#pragma once
// A PNG that a headless run wrote, read back as RGBA for checks on what was drawn (never pixel-exact).
#include <SDL_pixels.h>

#include <string>

struct SDL_Surface;

namespace hl::test {

class Screenshot {
  public:
    explicit Screenshot(const std::string& path);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    SDL_Color At(int x, int y) const;
    // Canvas units (origin at the centre, y up, 480 units high) to the shot's pixels.
    SDL_Color AtCanvas(float x, float y) const;
    // Pixels in a canvas rectangle that pass `test`.
    template <typename Test>
    int CountInCanvas(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        const float k = PixelsPerUnit();
        for (int y = static_cast<int>(height() * 0.5f - k * y1); y < static_cast<int>(height() * 0.5f - k * y0); ++y)
            for (int x = static_cast<int>(width() * 0.5f + k * x0); x < static_cast<int>(width() * 0.5f + k * x1); ++x)
                if (test(At(x, y))) ++n;
        return n;
    }

  private:
    float PixelsPerUnit() const { return height() / 480.0f; }
    SDL_Surface* surface_ = nullptr;
};

}  // namespace hl::test
