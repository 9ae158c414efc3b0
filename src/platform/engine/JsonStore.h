#pragma once
// A small JSON object kept in one file of the data folder (preferences, settings). Changes mark it
// dirty; Save writes it crash-safely. A broken file is set aside and the backup or an empty store used.
// A file the game may not open is left alone: the store starts empty and never writes over it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace hl {

class JsonStore {
  public:
    using Json = nlohmann::ordered_json;
    JsonStore() = default;
    explicit JsonStore(std::filesystem::path path) : path_(std::move(path)) {}

    void Open(const std::filesystem::path& path);
    bool Save();
    // Called every frame: after a failed write the next attempts back off (every 2nd, 4th, ... call,
    // up to every kMaxRetryGap-th), so a folder that cannot be written costs neither a file operation
    // nor a log line per frame, and the changes still land once the folder is writable again.
    bool SaveIfDirty();
    static constexpr int kMaxRetryGap = 512;

    Json& data() { return data_; }
    const Json& data() const { return data_; }
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    const std::filesystem::path& path() const { return path_; }
    // The file exists but could not be opened; saving is refused so that it is not replaced.
    bool writeBlocked() const { return writeBlocked_; }
    // Writes tried since Open (tests of the back-off).
    int writeAttempts() const { return writeAttempts_; }

  private:
    std::filesystem::path path_;
    Json data_ = Json::object();
    bool dirty_ = false;
    bool writeBlocked_ = false;
    int writeAttempts_ = 0;
    int retryGap_ = 0;   // calls to skip after the last failure; 0 while writes succeed
    int retryWait_ = 0;  // calls still to skip
};

}  // namespace hl
