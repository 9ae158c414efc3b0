/*
 * Turns SVG text into SDL textures at the sizes asked for and keeps them per sprite name. Find
 * loads an entry on first use, and Resolve remembers it inside the SpriteRef so later calls skip
 * the name lookup. From there Texture serves rounded bucket sizes and ExactTexture pixel-exact
 * ones, both through Rasterise. An entry marked missing yields the placeholder from the first and
 * null from the second. NextFrame has to run once per frame, because exact sizes are admitted by
 * counting frames and by a per-frame budget.
 */
#include "platform/render/SpriteCache.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderContext.h"

#include <SDL_image.h>
#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace hl {
namespace {

constexpr int kBucketStep = 32;
constexpr int kMaxBucket = 2048;
// Exact sizes: how many frames running a further size must be drawn at before it gets its own raster,
// how many a sprite keeps, and how many a frame may raster (each costs a parse and a raster of the SVG).
constexpr int kStableFrames = 3;
constexpr size_t kMaxExactPerSprite = 8;
constexpr size_t kMaxAsksPerSprite = 8;
constexpr int kExactRastersPerFrame = 6;
constexpr int kMaxExactSide = 4096;

// Every cache (and every Clear) gets a new generation, so a SpriteRef never trusts an entry of a cache
// that is gone.
uint32_t g_nextGeneration = 1;

// Shared by all caches. Entries already loaded keep their art when the folder changes, until Clear
// drops them.
std::filesystem::path g_artFolder;

// Where the art was looked for, for the error message.
void MirrorRows(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // pitch is in bytes and may include padding, so the row start is computed on a byte
        // pointer before it is read as one Uint32 per pixel. Callers make sure the surface has 4
        // bytes per pixel.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        std::reverse(row, row + s->w);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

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
        // The error_code overload turns a file system error into "not found" instead of an
        // exception.
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
    }
    return Resources::FullPath("Sprites/" + name + ".svg");
}

int SpriteCache::Bucket(int pixels) {
    // Rounds up to a multiple of 32: 32 stays 32, 33 becomes (33 + 31) / 32 * 32 = 64, and zero or
    // a negative size counts as 1 and gives 32. A request for 3000 is capped at 2048.
    int b = (std::max(pixels, 1) + kBucketStep - 1) / kBucketStep * kBucketStep;
    return std::min(b, kMaxBucket);
}

// Has to run before the SDL_Renderer is destroyed, since SDL frees a renderer's textures along
// with it.
void SpriteCache::Clear() {
    for (auto& [name, e] : entries_) {
        for (Raster& r : e->rasters) {
            SDL_DestroyTexture(r.texture);
            if (r.mirrored) SDL_DestroyTexture(r.mirrored);
        }
        for (Exact& x : e->exact)
            SDL_DestroyTexture(x.texture);
    }
    entries_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
    // SpriteRefs still hold raw pointers to the entries just freed; the new generation makes
    // Resolve look them up again.
    generation_ = g_nextGeneration++;
}

int SpriteCache::textureCount() const {
    int n = 0;
    for (auto& [name, e] : entries_) {
        for (const Raster& r : e->rasters)
            n += r.mirrored ? 2 : 1;
        n += static_cast<int>(e->exact.size());
    }
    // The placeholder is not counted.
    return n;
}

SpriteCache::Entry& SpriteCache::Find(std::string_view name) {
    auto it = entries_.find(name);
    // Failed art is stored as an entry too, so its error is logged once and the disk is not asked
    // again until Clear.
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
    // Nothing rasterises a missing entry, so its text can go. Its native size stays zero when
    // loading failed, which is why missing is tested before any division by it.
    if (e->missing) e->svg.clear();
    // Taken before the move: only the unique_ptr moves, and the Entry keeps its address even when
    // the map rehashes. Resolve depends on that address staying put.
    Entry& ref = *e;
    entries_.emplace(ref.name, std::move(e));
    return ref;
}

SpriteCache::Entry& SpriteCache::Resolve(const SpriteRef& sprite) {
    // The generation is compared before the pointer is used, because after a Clear, or with a
    // different cache, it may point to a freed entry.
    if (sprite.entry_ && sprite.generation_ == generation_) return *static_cast<Entry*>(sprite.entry_);
    Entry& e = Find(sprite.name());
    sprite.entry_ = &e;
    sprite.generation_ = generation_;
    return e;
}

SDL_Texture* SpriteCache::Placeholder() {
    // Created on first need and shared by all missing sprites of this cache.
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

SDL_Texture* SpriteCache::Rasterise(Entry& e, int w, int h, bool mirrored) {
    // The rasteriser keeps the art's aspect: raster it large enough for both sides, then resample the
    // one side that is too long, once.
    const float scale = std::max(static_cast<float>(w) / e.native.x, static_cast<float>(h) / e.native.y);
    // The 0.01 absorbs float noise: a product such as 32.000002 would otherwise be rounded up to
    // 33 and force a needless resample.
    const int rw = std::max(w, static_cast<int>(std::ceil(e.native.x * scale - 0.01f)));
    const int rh = std::max(h, static_cast<int>(std::ceil(e.native.y * scale - 0.01f)));
    SDL_RWops* rw_ops = SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
    SDL_Surface* s = rw_ops ? IMG_LoadSizedSVG_RW(rw_ops, rw, rh) : nullptr;
    if (rw_ops) SDL_RWclose(rw_ops);
    ++rasterCount_;
    // The stretch works on 32-bit surfaces of the same format, hence the size check and the copied
    // format. If it fails, the unstretched raster is used as it is.
    if (s && (s->w != w || s->h != h) && s->format->BytesPerPixel == 4) {
        SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
        if (fit && SDL_SoftStretchLinear(s, nullptr, fit, nullptr) == 0) {
            SDL_FreeSurface(s);
            s = fit;
        } else if (fit) {
            SDL_FreeSurface(fit);
        }
    }
    if (s && mirrored && s->format->BytesPerPixel == 4) MirrorRows(s);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!tex) {
        Log::Error("sprite '{}': cannot rasterise at {}x{} ({}); drawing a placeholder", e.name, w, h,
                   SDL_GetError());
        // One failure marks the whole sprite, so later requests at any size go to the placeholder
        // instead of failing and logging again every frame.
        e.missing = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

SDL_Texture* SpriteCache::Texture(Entry& e, int pixels, bool mirrored) {
    if (e.missing) return Placeholder();
    const int bucket = Bucket(pixels);
    Raster* raster = nullptr;
    for (Raster& r : e.rasters) {
        if (r.bucket == bucket) raster = &r;
    }
    if (!raster) {
        // The larger side gets the bucket; the other follows the art's aspect.
        int w = bucket, h = bucket;
        // For art of 200x50 and bucket 64 this gives w = 64 and h = 64 * 50 / 200 = 16. The
        // minimum of 1 keeps very thin art from getting an empty side.
        if (e.native.x >= e.native.y) {
            h = std::max(1, static_cast<int>(std::lround(bucket * e.native.y / e.native.x)));
        } else {
            w = std::max(1, static_cast<int>(std::lround(bucket * e.native.x / e.native.y)));
        }
        SDL_Texture* tex = Rasterise(e, w, h, false);
        if (!tex) return Placeholder();
        e.rasters.push_back(Raster{bucket, tex});
        // Taken after push_back, which may move the vector's elements.
        raster = &e.rasters.back();
    }
    if (!mirrored) return raster->texture;
    if (!raster->mirrored) {
        int w = 0, h = 0;
        // The mirrored raster copies the size of the plain one, so the two are interchangeable
        // when a figure turns round.
        SDL_QueryTexture(raster->texture, nullptr, nullptr, &w, &h);
        raster->mirrored = Rasterise(e, w, h, true);
        if (!raster->mirrored) return Placeholder();
    }
    return raster->mirrored;
}

SDL_Texture* SpriteCache::ExactTexture(Entry& e, glm::ivec2 pixels, bool mirrored) {
    // Null is a normal answer here: it tells the caller to scale a bucket raster instead.
    if (e.missing || pixels.x < 1 || pixels.y < 1 || pixels.x > kMaxExactSide || pixels.y > kMaxExactSide)
        return nullptr;
    for (Exact& x : e.exact) {
        if (x.size == pixels && x.mirrored == mirrored) {
            x.lastFrame = frame_;
            return x.texture;
        }
    }
    // A sprite's first exact size skips both the waiting and the budget, so art that stands still
    // is sharp from its first frame.
    bool take = !e.everExact;
    if (!take) {
        auto ask = std::find_if(e.asks.begin(), e.asks.end(),
                                [&](const Ask& a) { return a.size == pixels && a.mirrored == mirrored; });
        if (ask == e.asks.end()) {
            if (e.asks.size() >= kMaxAsksPerSprite) {
                // A sprite that keeps changing size would fill the list without end; the ask that
                // has gone unrepeated longest makes room.
                e.asks.erase(std::min_element(e.asks.begin(), e.asks.end(), [](const Ask& a, const Ask& b) {
                    return a.lastFrame < b.lastFrame;
                }));
            }
            e.asks.push_back(Ask{pixels, mirrored, frame_, 1});
            ask = e.asks.end() - 1;
        } else if (ask->lastFrame != frame_) {
            // Counts frames, not calls: several draws in one frame count once. Asks in frames 10,
            // 11 and 12 reach 3, while asks in 10 and 12 start again at 1.
            ask->frames = ask->lastFrame + 1 == frame_ ? ask->frames + 1 : 1;
            ask->lastFrame = frame_;
        }
        // When the budget is spent the ask stays in the list with its count, so a size that is
        // still drawn gets its turn in a later frame.
        take = ask->frames >= kStableFrames && exactBudget_ > 0;
        if (!take) return nullptr;
        --exactBudget_;
        e.asks.erase(ask);
    }
    // A ninth size takes the place of the one that has gone undrawn longest.
    if (e.exact.size() >= kMaxExactPerSprite) {
        auto oldest = std::min_element(e.exact.begin(), e.exact.end(),
                                       [](const Exact& a, const Exact& b) { return a.lastFrame < b.lastFrame; });
        SDL_DestroyTexture(oldest->texture);
        e.exact.erase(oldest);
    }
    SDL_Texture* tex = Rasterise(e, pixels.x, pixels.y, mirrored);
    if (!tex) return nullptr;
    // Set only after success, and it stays set when exact sizes are evicted, so the free first
    // raster is granted once per entry.
    e.everExact = true;
    e.exact.push_back(Exact{pixels, mirrored, tex, frame_});
    return tex;
}

void SpriteCache::NextFrame() {
    ++frame_;
    // The budget starts at zero, so before the first call only a sprite's first exact size can be
    // rastered. Unused budget does not carry over.
    exactBudget_ = kExactRastersPerFrame;
}

SDL_Texture* SpriteCache::GetMirrored(const SpriteRef& sprite, int pixels) {
    return Texture(Resolve(sprite), pixels, true);
}

SDL_Texture* SpriteCache::GetMirrored(std::string_view name, int pixels) {
    return Texture(Find(name), pixels, true);
}

SDL_Texture* SpriteCache::GetExact(const SpriteRef& sprite, glm::ivec2 pixels, bool mirrored) {
    return ExactTexture(Resolve(sprite), pixels, mirrored);
}

SDL_Texture* SpriteCache::GetExact(std::string_view name, glm::ivec2 pixels, bool mirrored) {
    return ExactTexture(Find(name), pixels, mirrored);
}

SDL_Texture* SpriteCache::Get(const SpriteRef& sprite, int pixels) {
    return Texture(Resolve(sprite), pixels, false);
}

SDL_Texture* SpriteCache::Get(std::string_view name, int pixels) {
    return Texture(Find(name), pixels, false);
}

glm::vec2 SpriteCache::NativeSize(const SpriteRef& sprite) {
    return Resolve(sprite).native;
}

glm::vec2 SpriteCache::NativeSize(std::string_view name) {
    return Find(name).native;
}

bool SpriteCache::IsMissing(std::string_view name) {
    // This and NativeSize load the art if it is not known yet, so a mere query may read a file and
    // log an error.
    return Find(name).missing;
}

}  // namespace hl
