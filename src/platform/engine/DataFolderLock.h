#pragma once
// One process owns a data folder at a time: two games writing one save file would each overwrite what
// the other saved. The owner holds an exclusive lock on "hordeline.lock" in the folder for as long as it
// lives; the lock goes with the process, so a crashed game never leaves the folder locked.
#include <filesystem>
#include <string>

namespace hl {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "hordeline.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock. False when another process holds it (inUse() then tells so) or when the
    // lock file cannot be made; error() says which, in words for the player.
    bool Acquire(const std::filesystem::path& folder);
    void Release();
    bool held() const { return fd_ >= 0; }
    bool inUse() const { return inUse_; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    bool inUse_ = false;
    std::string error_;
};

}  // namespace hl
