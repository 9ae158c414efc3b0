#pragma once
// Text rendered white once per (string, pixel size, outline) with the game's CJK font and tinted when
// drawn. The cache is bounded and drops the least recently drawn strings, so a label whose text changes
// every frame (a score) does not grow memory without end.
#include <glm/glm.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace hl {

class TextCache {
  public:
    struct Image {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};  // pixels
    };

    explicit TextCache(SDL_Renderer* renderer, size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at `pixelSize` (the em size in pixels); outlinePixels > 0 gives the outline glyphs only.
    // Null for empty text or when no font could be opened.
    const Image* Get(std::string_view text, int pixelSize, int outlinePixels = 0);
    // The pixel size of the text's box at `pixelSize` without rendering it.
    glm::ivec2 Measure(std::string_view text, int pixelSize);
    // Rounds a wanted pixel size to one the cache keeps fonts for.
    static int BucketPixelSize(float pixels);

    bool fontAvailable();
    size_t size() const { return lru_.size(); }
    size_t capacity() const { return capacity_; }
    int renderCount() const { return renderCount_; }
    void Clear();

    // The font file: the first of a short list of known places that exists; empty when none.
    static std::filesystem::path FindFont();

  private:
    struct Node {
        std::string key;
        Image image;
    };
    TTF_Font* Font(int pixelSize, int outlinePixels);
    void MakeKey(std::string_view text, int pixelSize, int outlinePixels);

    SDL_Renderer* renderer_;
    size_t capacity_;
    std::list<Node> lru_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Node>::iterator> index_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::filesystem::path fontPath_;
    bool fontSearched_ = false;
    bool ttfStarted_ = false;
    std::string key_;  // reused look-up key
    int renderCount_ = 0;
};

}  // namespace hl
