/*
 * Keeps rendered samples on disk as one file per key, written and read back through a fixed
 * 72-byte header. KeyOf hashes what determines the samples, the digest gives the file name, and
 * Store lays down header and samples in a temporary file before renaming it to that name. Load
 * walks the same header in the same order and hands samples out only after every check has passed.
 * The state that changes after construction is two atomics, the writable flag and the
 * temporary-name counter, which lets Load and Store run on different threads without a lock.
 */
#include "platform/audio/SoundCache.h"

#include <nettle/sha2.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace hl {
namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'H', 'L', 'S', 'O', 'U', 'N', 'D', 'S'};
// magic, version, format, rate, reserved, frames, checksum, digest
constexpr size_t kHeaderSize = 8 + 4 + 4 + 4 + 4 + 8 + 8 + 32;

// Least significant byte first whatever the machine, so files and key material have one byte
// order: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint32_t GetU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t GetU64(const unsigned char* p) {
    return uint64_t(GetU32(p)) | uint64_t(GetU32(p + 4)) << 32;
}

// FNV-1a over little-endian 16-bit samples, a word of four at a time: enough to tell a damaged file
// from a good one at a fraction of a millisecond per second of sound.
uint64_t Checksum(const Pcm& pcm) {
    uint64_t h = 14695981039346656037ull;
    size_t i = 0;
    for (; i + 4 <= pcm.size(); i += 4) {
        uint64_t w = uint64_t(uint16_t(pcm[i])) | uint64_t(uint16_t(pcm[i + 1])) << 16 |
                     uint64_t(uint16_t(pcm[i + 2])) << 32 | uint64_t(uint16_t(pcm[i + 3])) << 48;
        h = (h ^ w) * 1099511628211ull;
    }
    // The last one to three samples are mixed in singly; six samples make one word of four and two
    // single steps.
    for (; i < pcm.size(); ++i)
        h = (h ^ uint16_t(pcm[i])) * 1099511628211ull;
    return h;
}

// Load reads these fields by offset: version 8, format 12, rate 16, reserved 20, frames 24,
// checksum 32, digest 40. Moving or resizing one means changing kHeaderSize, those offsets and
// kVersion together.
std::string Header(const SoundCache::Key& key, const Pcm& pcm, int sampleRate) {
    std::string h(kMagic, sizeof kMagic);
    PutU32(h, SoundCache::kVersion);
    PutU32(h, SoundCache::kFormatS16Mono);
    PutU32(h, static_cast<uint32_t>(sampleRate));
    PutU32(h, 0);
    PutU64(h, pcm.size());
    PutU64(h, Checksum(pcm));
    h.append(reinterpret_cast<const char*>(key.digest.data()), key.digest.size());
    return h;
}

// The file holds little-endian samples, and the swap undoes itself, so the same call serves
// writing and reading. On a little-endian machine it does nothing.
void SwapIfBigEndian(Pcm& pcm) {
    if constexpr (std::endian::native == std::endian::big) {
        for (int16_t& s : pcm)
            s = static_cast<int16_t>(static_cast<uint16_t>((uint16_t(s) << 8) | (uint16_t(s) >> 8)));
    }
}

// Closes the handle on every early return. Code that closes it by hand must null `f` afterwards,
// or it would be closed twice.
struct File {
    std::FILE* f = nullptr;
    ~File() {
        if (f) std::fclose(f);
    }
};

}  // namespace

std::string SoundCache::Key::Name() const {
    // 128 bits name the file; the header holds the whole digest.
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < 16; ++i) {
        s.push_back(hex[digest[i] >> 4]);
        s.push_back(hex[digest[i] & 15]);
    }
    return s;
}

// The three numbers take a fixed 12 bytes ahead of the text, so no two different inputs run
// together into the same material. The text is hashed as written: even a changed space gives a new
// key, and so a new file.
SoundCache::Key SoundCache::KeyOf(const std::string& recipeText, int sampleRate) {
    std::string material;
    PutU32(material, kVersion);
    PutU32(material, kFormatS16Mono);
    PutU32(material, static_cast<uint32_t>(sampleRate));
    material += recipeText;
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, material.size(), reinterpret_cast<const uint8_t*>(material.data()));
    Key key;
    sha256_digest(&ctx, key.digest.size(), key.digest.data());
    return key;
}

SoundCache::SoundCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path SoundCache::PathOf(const Key& key) const {
    return folder_ / (key.Name() + kExtension);
}

SoundCache::Loaded SoundCache::Load(const Key& key, size_t frames, int sampleRate) const {
    Loaded out;
    if (folder_.empty()) return out;
    const fs::path path = PathOf(key);
    File file{std::fopen(path.c_str(), "rb")};
    if (!file.f) return out;  // not rendered yet
    unsigned char h[kHeaderSize];
    // A missing file is an ordinary miss and leaves `problem` empty; from here on the file exists,
    // so each refusal says why.
    if (std::fread(h, 1, kHeaderSize, file.f) != kHeaderSize) {
        out.problem = "is cut short in its header";
        return out;
    }
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0) {
        out.problem = "is not a sound cache file";
        return out;
    }
    if (GetU32(h + 8) != kVersion || GetU32(h + 12) != kFormatS16Mono) {
        out.problem = "is from another version of the game";
        return out;
    }
    // The frame count must equal the caller's before the buffer is allocated, so a damaged count
    // in the file never decides how much memory is taken. The whole digest is compared because the
    // file name carries just half of it.
    if (GetU32(h + 16) != static_cast<uint32_t>(sampleRate) || GetU64(h + 24) != frames ||
        std::memcmp(h + 40, key.digest.data(), key.digest.size()) != 0) {
        out.problem = "is stale (made for another recipe)";
        return out;
    }
    Pcm pcm(frames);
    if (std::fread(pcm.data(), sizeof(int16_t), frames, file.f) != frames) {
        out.problem = "is truncated";
        return out;
    }
    if (std::fgetc(file.f) != EOF) {
        out.problem = "is longer than its header says";
        return out;
    }
    SwapIfBigEndian(pcm);
    // Header takes the checksum over samples in the machine's own order, so the swap has to come
    // first here for the two values to agree.
    if (Checksum(pcm) != GetU64(h + 32)) {
        out.problem = "is damaged (its checksum does not match)";
        return out;
    }
    out.pcm = std::move(pcm);
    return out;
}

std::string SoundCache::Store(const Key& key, const Pcm& pcm, int sampleRate) {
    if (folder_.empty() || !writable_.load()) return {};
    auto fail = [&](const std::string& why) {
        // Only the first failure is worth a line in the log; after it the cache is read, not written.
        return writable_.exchange(false) ? why : std::string();
    };
    std::error_code ec;
    // The error is not looked at: if the folder could not be made, opening the temporary file
    // fails next and gives the reason.
    fs::create_directories(folder_, ec);
    const fs::path target = PathOf(key);
    // A name of its own per write: a background render and one on the main thread never share a file.
    const fs::path tmp = folder_ / (key.Name() + "." + std::to_string(::getpid()) + "-" +
                                    std::to_string(tempCounter_.fetch_add(1)) + ".tmp");
    bool ok = false;
    {
        File file{std::fopen(tmp.c_str(), "wb")};
        if (!file.f) return fail("cannot write " + tmp.string() + ": " + std::strerror(errno));
        const std::string header = Header(key, pcm, sampleRate);
        // The caller's samples are const and may be in use, so the byte swap works on a copy.
        Pcm le = pcm;
        SwapIfBigEndian(le);
        ok = std::fwrite(header.data(), 1, header.size(), file.f) == header.size() &&
             std::fwrite(le.data(), sizeof(int16_t), le.size(), file.f) == le.size();
        // Buffered data may reach the disk only at the close, so a full disk can first show here.
        // The close stands left of `&& ok` so that it runs even after a failed write.
        ok = std::fclose(file.f) == 0 && ok;
        file.f = nullptr;
    }
    if (!ok) {
        std::string why = "cannot write " + tmp.string() + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return fail(why);
    }
    // Both names are in one folder, so the rename replaces the target in one step, and a
    // concurrent Load finds the old file, the new one or none, but not half of one.
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return fail("cannot replace " + target.string() + ": " + ec.message());
    }
    return {};
}

int SoundCache::Prune(const std::vector<Key>& keep) const {
    if (folder_.empty()) return 0;
    std::set<std::string> names;
    for (const Key& k : keep)
        names.insert(k.Name() + kExtension);
    // A temporary file of this process may be a write in flight on another thread; only one left by an
    // earlier (killed) process is debris. The data folder's lock keeps other live games out.
    const std::string ours = "." + std::to_string(::getpid()) + "-";
    int removed = 0;
    std::error_code ec;
    // With error codes instead of exceptions, a folder that is missing or unreadable just ends the
    // loop, and the count so far is returned.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string ext = p.extension().string();
        const bool leftover = ext == ".tmp" && p.filename().string().find(ours) == std::string::npos;
        if ((ext == kExtension && !names.count(p.filename().string())) || leftover) {
            std::error_code rm;
            if (fs::remove(p, rm)) ++removed;
        }
    }
    return removed;
}

}  // namespace hl
