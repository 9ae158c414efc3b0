#include "platform/render/SpriteCache.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderContext.h"

#include <SDL_image.h>
#include <SDL_render.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hl {
namespace {

constexpr int kBucketStep = 32;
constexpr int kMaxBucket = 2048;

// Every cache (and every Clear) gets a new generation, so a SpriteRef never trusts an entry of a cache
// that is gone.
uint32_t g_nextGeneration = 1;

std::filesystem::path g_artFolder;

// Where the art was looked for, for the error message.
std::string MissingPath(const std::string& name) {
    if (!g_artFolder.empty()) return (g_artFolder / (name + ".svg")).string();
    return (Resources::Root() / "Sprites" / (name + ".svg")).string();
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), generation_(g_nextGeneration++) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::SetArtFolder(std::filesystem::path folder) {
    g_artFolder = std::move(folder);
}

std::filesystem::path SpriteCache::ArtPath(const std::string& name) {
    if (!g_artFolder.empty()) {
        std::filesystem::path p = g_artFolder / (name + ".svg");
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
    }
    return Resources::FullPath("Sprites/" + name + ".svg");
}

int SpriteCache::Bucket(int pixels) {
    int b = (std::max(pixels, 1) + kBucketStep - 1) / kBucketStep * kBucketStep;
    return std::min(b, kMaxBucket);
}

void SpriteCache::Clear() {
    for (auto& [name, e] : entries_) {
        for (Raster& r : e->rasters)
            SDL_DestroyTexture(r.texture);
    }
    entries_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
    generation_ = g_nextGeneration++;
}

int SpriteCache::textureCount() const {
    int n = 0;
    for (auto& [name, e] : entries_)
        n += static_cast<int>(e->rasters.size());
    return n;
}

SpriteCache::Entry& SpriteCache::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return *it->second;

    auto e = std::make_unique<Entry>();
    e->name = std::string(name);
    std::filesystem::path path = ArtPath(e->name);
    const std::string shown = path.empty() ? MissingPath(e->name) : path.string();
    if (path.empty() || !ReadFile(path, e->svg)) {
        Log::Error("sprite '{}': art file {} is missing; drawing a placeholder", e->name, shown);
        e->missing = true;
    } else if (e->svg.find("<svg") == std::string::npos) {
        // Caught here: the rasteriser leaks on files without an <svg> element, and says less.
        Log::Error("sprite '{}': {} is not an SVG (no <svg> element); drawing a placeholder", e->name, shown);
        e->missing = true;
    } else {
        // The art's own size tells the aspect for sizes given by width or height alone.
        SDL_RWops* rw = SDL_RWFromConstMem(e->svg.data(), static_cast<int>(e->svg.size()));
        SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s || s->w <= 0 || s->h <= 0) {
            Log::Error("sprite '{}': {} is not a readable SVG ({}); drawing a placeholder", e->name, shown,
                       IMG_GetError());
            e->missing = true;
        } else {
            e->native = {static_cast<float>(s->w), static_cast<float>(s->h)};
        }
        if (s) SDL_FreeSurface(s);
    }
    if (e->missing) e->svg.clear();
    Entry& ref = *e;
    entries_.emplace(ref.name, std::move(e));
    return ref;
}

SpriteCache::Entry& SpriteCache::Resolve(const SpriteRef& sprite) {
    if (sprite.entry_ && sprite.generation_ == generation_) return *static_cast<Entry*>(sprite.entry_);
    Entry& e = Find(sprite.name());
    sprite.entry_ = &e;
    sprite.generation_ = generation_;
    return e;
}

SDL_Texture* SpriteCache::Placeholder() {
    if (!placeholder_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
            placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    return placeholder_;
}

SDL_Texture* SpriteCache::Texture(Entry& e, int pixels) {
    if (e.missing) return Placeholder();
    const int bucket = Bucket(pixels);
    for (const Raster& r : e.rasters) {
        if (r.bucket == bucket) return r.texture;
    }
    // The larger side gets the bucket; the other follows the art's aspect.
    int w = bucket, h = bucket;
    if (e.native.x >= e.native.y) {
        h = std::max(1, static_cast<int>(std::lround(bucket * e.native.y / e.native.x)));
    } else {
        w = std::max(1, static_cast<int>(std::lround(bucket * e.native.x / e.native.y)));
    }
    SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++rasterCount_;
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!tex) {
        Log::Error("sprite '{}': cannot rasterise at {}x{} ({}); drawing a placeholder", e.name, w, h,
                   SDL_GetError());
        e.missing = true;
        return Placeholder();
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    e.rasters.push_back(Raster{bucket, tex});
    return tex;
}

SDL_Texture* SpriteCache::Get(const SpriteRef& sprite, int pixels) {
    return Texture(Resolve(sprite), pixels);
}

SDL_Texture* SpriteCache::Get(std::string_view name, int pixels) {
    return Texture(Find(name), pixels);
}

glm::vec2 SpriteCache::NativeSize(const SpriteRef& sprite) {
    return Resolve(sprite).native;
}

glm::vec2 SpriteCache::NativeSize(std::string_view name) {
    return Find(name).native;
}

bool SpriteCache::IsMissing(std::string_view name) {
    return Find(name).missing;
}

}  // namespace hl
