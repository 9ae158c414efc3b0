#pragma once
// Rendered sounds kept between launches: one file per sound, "<folder>/<key>.pcm", holding 16-bit mono
// samples behind a header with the key's digest, the format, the number of samples and a checksum.
// A file that is short, stale, damaged or from another version of the synthesiser is refused (and
// rendered again by the caller), never played as noise. A folder that cannot be written only costs
// speed.
//
// Safe to use from two threads at once. It never logs: the caller logs its answers from the main
// thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hl {

using Pcm = std::vector<int16_t>;

class SoundCache {
  public:
    // Raise when the synthesiser's output changes for the same recipe: every old file is then unused.
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kFormatS16Mono = 1;
    static constexpr const char* kExtension = ".pcm";

    struct Key {
        std::array<uint8_t, 32> digest{};  // of the version, format, sample rate and recipe text
        std::string Name() const;          // the file name, without the extension
        bool operator==(const Key&) const = default;
        bool operator<(const Key& o) const { return digest < o.digest; }
    };
    static Key KeyOf(const std::string& recipeText, int sampleRate);

    // An empty folder keeps nothing on disk.
    explicit SoundCache(std::filesystem::path folder = {});

    struct Loaded {
        std::optional<Pcm> pcm;
        std::string problem;  // why a file that exists was refused; empty when missing or good
    };
    // The sound stored under `key`, when its file is whole and holds `frames` samples at `sampleRate`.
    Loaded Load(const Key& key, size_t frames, int sampleRate) const;

    // Writes through a temporary file renamed into place. An empty answer on success (or when there is no
    // folder); otherwise the reason, given only for the first failure: later writes are not tried.
    std::string Store(const Key& key, const Pcm& pcm, int sampleRate);

    // Removes sound files whose key is not in `keep`, and temporary files left by a crash.
    int Prune(const std::vector<Key>& keep) const;

    std::filesystem::path PathOf(const Key& key) const;
    const std::filesystem::path& folder() const { return folder_; }
    bool writable() const { return writable_.load(); }

  private:
    std::filesystem::path folder_;
    std::atomic<bool> writable_{true};
    std::atomic<uint32_t> tempCounter_{0};
};

}  // namespace hl
