#pragma once
// SVG art rasterised once per (sprite, size bucket) and kept as textures of the display's renderer.
// Buckets round the larger side up to a multiple of 32 (at most 2048), so a sprite that slowly grows
// on screen is rasterised a handful of times, not every frame. A missing or broken file logs one error
// naming it and draws as a magenta placeholder.
//
// Art that stands still on screen is also kept at its exact pixel size (and mirrored, for figures that
// face left), so the software renderer copies it pixel for pixel instead of resampling a bucket raster
// every frame. The first size a sprite is drawn at is taken at once; a further size only once it has
// been drawn at in a few frames running (a pulsing pickup keeps to its bucket raster).
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hl {

class SpriteRef;

class SpriteCache {
  public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texture of the sprite for drawing about `pixels` on its larger side; the placeholder when the
    // art is missing. Never null while the renderer lives.
    SDL_Texture* Get(const SpriteRef& sprite, int pixels);
    SDL_Texture* Get(std::string_view name, int pixels);
    SDL_Texture* Get(const char* name, int pixels) { return Get(std::string_view(name), pixels); }
    // The same, mirrored left to right.
    SDL_Texture* GetMirrored(const SpriteRef& sprite, int pixels);
    SDL_Texture* GetMirrored(std::string_view name, int pixels);
    // A texture exactly `pixels` in size (mirrored left to right when asked), or null when the size is
    // not (yet) worth a raster of its own: the caller then scales a bucket raster. Null for missing art.
    SDL_Texture* GetExact(const SpriteRef& sprite, glm::ivec2 pixels, bool mirrored);
    SDL_Texture* GetExact(std::string_view name, glm::ivec2 pixels, bool mirrored);
    // Called once per drawn frame: exact sizes count frames, and a frame may raster only a few.
    void NextFrame();
    // The art's own size in SVG units; zero when missing.
    glm::vec2 NativeSize(const SpriteRef& sprite);
    glm::vec2 NativeSize(std::string_view name);
    glm::vec2 NativeSize(const char* name) { return NativeSize(std::string_view(name)); }
    bool IsMissing(std::string_view name);

    static int Bucket(int pixels);

    // How many rasterisations ran (each costs a parse and a raster of the SVG).
    int rasterCount() const { return rasterCount_; }
    int textureCount() const;
    // Drops every texture (the display's renderer is going away or was recreated).
    void Clear();

    // Where art is looked up: assets/Sprites/<name>.svg, or <folder>/<name>.svg when a folder is set
    // (tests and content tools point it at their own art).
    static void SetArtFolder(std::filesystem::path folder);
    static std::filesystem::path ArtPath(const std::string& name);

  private:
    struct Raster {
        int bucket;
        SDL_Texture* texture;
        SDL_Texture* mirrored = nullptr;
    };
    struct Exact {
        glm::ivec2 size;
        bool mirrored;
        SDL_Texture* texture;
        uint32_t lastFrame;
    };
    // A size asked for without an exact raster yet, and in how many frames running.
    struct Ask {
        glm::ivec2 size;
        bool mirrored;
        uint32_t lastFrame;
        int frames;
    };
    struct Entry {
        std::string name;
        std::string svg;  // the file's text, kept so new sizes need no disk access
        glm::vec2 native{0.0f};
        bool missing = false;
        std::vector<Raster> rasters;
        std::vector<Exact> exact;
        std::vector<Ask> asks;
        bool everExact = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Entry& Find(std::string_view name);
    Entry& Resolve(const SpriteRef& sprite);
    SDL_Texture* Texture(Entry& e, int pixels, bool mirrored);
    SDL_Texture* ExactTexture(Entry& e, glm::ivec2 pixels, bool mirrored);
    // Rasterises the art at exactly w x h (resampled once when the art's aspect differs), mirrored
    // when asked; null on failure (logged, and the entry marked missing).
    SDL_Texture* Rasterise(Entry& e, int w, int h, bool mirrored);
    SDL_Texture* Placeholder();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::unique_ptr<Entry>, NameHash, std::equal_to<>> entries_;
    SDL_Texture* placeholder_ = nullptr;
    uint32_t generation_;
    int rasterCount_ = 0;
    uint32_t frame_ = 1;
    int exactBudget_ = 0;  // further exact sizes this frame may still raster
};

}  // namespace hl
