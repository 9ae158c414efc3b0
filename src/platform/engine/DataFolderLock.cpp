#include "platform/engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hl {

DataFolderLock::~DataFolderLock() {
    Release();
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    inUse_ = false;
    error_.clear();
    const std::filesystem::path path = folder / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot create the lock file " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            inUse_ = true;
            // The holder wrote its process id; it is only a hint for the message.
            char buf[32] = {};
            const ssize_t n = ::pread(fd, buf, sizeof(buf) - 1, 0);
            std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
                pid.pop_back();
            error_ = "the data folder " + folder.string() + " is in use by another hordeline" +
                     (pid.empty() ? std::string() : " (process " + pid + ")");
        } else {
            error_ = "cannot lock " + path.string() + ": " + std::strerror(err);
        }
        ::close(fd);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        // A failed write only loses the hint; the lock itself holds.
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    // The file stays: removing it would let a third process lock a fresh file while a second still
    // waits on the old one.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace hl
