/*
 * Turns strings into white textures through SDL_ttf and keeps them in a list ordered by last use,
 * with a hash index over it. Get builds a key, looks it up, and on a miss opens the font, renders,
 * stores the result and evicts from the back. Measure shares the key buffer and the fonts but
 * leaves the cached images alone. The SDL renderer must outlive the cache, because the destructor
 * still destroys textures.
 */
#include "platform/render/TextCache.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace hl {

// The capacity is at least 2, so an image returned by one Get stays valid through the next Get.
TextCache::TextCache(SDL_Renderer* renderer, size_t capacity)
    : renderer_(renderer), capacity_(std::max<size_t>(capacity, 2)) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        Log::Error("text: SDL_ttf could not start ({}); text will not be drawn", TTF_GetError());
    }
    index_.reserve(capacity_ * 2);
}

TextCache::~TextCache() {
    Clear();
    // Fonts have to be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

void TextCache::Clear() {
    for (Node& n : lru_) {
        if (n.image.texture) SDL_DestroyTexture(n.image.texture);
    }
    // The index goes first because its string_view keys point into the list's nodes. Image
    // pointers handed out by Get are dead after this; open fonts are kept.
    index_.clear();
    lru_.clear();
}

std::filesystem::path TextCache::FindFont() {
    // Shipped with the game (phones), then where Debian's fonts-wqy-microhei and other systems put it.
    std::filesystem::path shipped = Resources::FullPath("Fonts/wqy-microhei.ttc");
    if (!shipped.empty()) return shipped;
    static const char* const kPlaces[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
    };
    std::error_code ec;
    for (const char* p : kPlaces) {
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// The result lies between 6 and 256: 25 becomes 26, 99 becomes 96, 100 becomes 104 and 300 is
// clamped to 256.
int TextCache::BucketPixelSize(float pixels) {
    // Exact sizes where a pixel shows; coarser steps for big text, where a few percent do not.
    int px = static_cast<int>(std::lround(std::clamp(pixels, 6.0f, 256.0f)));
    if (px <= 24) return px;
    if (px <= 64) return (px + 1) / 2 * 2;
    return (px + 4) / 8 * 8;
}

TTF_Font* TextCache::Font(int pixelSize, int outlinePixels) {
    if (!ttfStarted_) return nullptr;
    if (!fontSearched_) {
        fontSearched_ = true;
        fontPath_ = FindFont();
        if (fontPath_.empty()) {
            Log::Error(
                "text: font wqy-microhei.ttc not found (install fonts-wqy-microhei); text will not be drawn");
        }
    }
    if (fontPath_.empty()) return nullptr;
    auto key = std::make_pair(pixelSize, outlinePixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        Log::Error("text: cannot open font {} at {} px ({})", fontPath_.string(), pixelSize, TTF_GetError());
        // With the path empty, later calls return null at the check above, so the failure is
        // logged once.
        fontPath_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts_.emplace(key, font);
    return font;
}

bool TextCache::fontAvailable() {
    return Font(32, 0) != nullptr;
}

// The numbers come first and hold no slash, so a slash in the text cannot make two different
// requests share a key: "Hi" at 24 px gives "24/0/Hi". The text must stay last, as Get and Measure
// read it from the tail.
void TextCache::MakeKey(std::string_view text, int pixelSize, int outlinePixels) {
    key_.clear();
    key_.append(std::to_string(pixelSize));
    key_.push_back('/');
    key_.append(std::to_string(outlinePixels));
    key_.push_back('/');
    key_.append(text);
}

const TextCache::Image* TextCache::Get(std::string_view text, int pixelSize, int outlinePixels) {
    if (text.empty()) return nullptr;
    MakeKey(text, pixelSize, outlinePixels);
    if (auto it = index_.find(key_); it != index_.end()) {
        // splice relinks the node without copying it, so the iterator in the index and pointers to
        // its image stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->image.texture ? &it->second->image : nullptr;
    }
    TTF_Font* font = Font(pixelSize, outlinePixels);
    if (!font) return nullptr;

    Image image;
    // key_ ends with the text, so its tail is a terminated copy for SDL_ttf.
    const char* cText = key_.c_str() + (key_.size() - text.size());
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, cText, SDL_Color{255, 255, 255, 255});
    ++renderCount_;
    if (s) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, s);
        image.size = {s->w, s->h};
        SDL_FreeSurface(s);
    }
    if (image.texture) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    } else {
        // Kept as an empty entry so a text that cannot be drawn is not retried every frame.
        Log::Error("text: cannot render \"{}\" at {} px ({})", text, pixelSize, SDL_GetError());
    }

    lru_.push_front(Node{key_, image});
    // The index key views the string inside the node, not key_, which the next call overwrites.
    index_.emplace(lru_.front().key, lru_.begin());
    while (lru_.size() > capacity_) {
        Node& old = lru_.back();
        if (old.image.texture) SDL_DestroyTexture(old.image.texture);
        // The index entry must go while old.key still exists, since its own key is a view of that
        // string.
        index_.erase(old.key);
        lru_.pop_back();
    }
    return lru_.front().image.texture ? &lru_.front().image : nullptr;
}

glm::ivec2 TextCache::Measure(std::string_view text, int pixelSize) {
    if (text.empty()) return {0, 0};
    TTF_Font* font = Font(pixelSize, 0);
    if (!font) return {0, 0};
    MakeKey(text, pixelSize, 0);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, key_.c_str() + (key_.size() - text.size()), &w, &h) != 0) return {0, 0};
    return {w, h};
}

}  // namespace hl
