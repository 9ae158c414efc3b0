#include "platform/engine/SafeFile.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace hl {
namespace fs = std::filesystem;

namespace {

bool WriteFully(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

fs::path SafeFile::BackupPath(const fs::path& path) {
    return fs::path(path.string() + ".bak");
}

bool SafeFile::Write(const fs::path& path, const std::string& contents) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write {}: {}", tmp.string(), std::strerror(errno));
        return false;
    }
    bool ok = WriteFully(fd, contents) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        Log::Error("cannot write {}: {}", tmp.string(), std::strerror(errno));
        fs::remove(tmp, ec);
        return false;
    }
    // Keep the previous good copy: a hard link, moved into place atomically, so a target always exists.
    if (fs::exists(path, ec)) {
        fs::path bakTmp = path.string() + ".bak.tmp";
        fs::remove(bakTmp, ec);
        if (::link(path.c_str(), bakTmp.c_str()) == 0) {
            fs::rename(bakTmp, BackupPath(path), ec);
        } else {
            fs::copy_file(path, BackupPath(path), fs::copy_options::overwrite_existing, ec);
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Error("cannot replace {}: {}", path.string(), ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> SafeFile::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

SafeFile::Loaded SafeFile::Load(const fs::path& path, const std::function<bool(const std::string&)>& valid) {
    Loaded out;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::optional<std::string> data = ReadAll(path);
        if (data && (!valid || valid(*data))) {
            out.contents = std::move(*data);
            out.source = Source::Primary;
            return out;
        }
        for (int n = 1;; ++n) {
            fs::path aside = path.string() + ".broken-" + std::to_string(n);
            if (!fs::exists(aside, ec)) {
                fs::rename(path, aside, ec);
                out.setAside = aside;
                break;
            }
        }
        Log::Error("{} could not be read; kept it as {} and trying the backup", path.string(),
                   out.setAside.string());
    }
    fs::path bak = BackupPath(path);
    if (fs::exists(bak, ec)) {
        std::optional<std::string> data = ReadAll(bak);
        if (data && (!valid || valid(*data))) {
            if (!out.setAside.empty()) Log::Warning("{} restored from its backup", path.string());
            out.contents = std::move(*data);
            out.source = Source::Backup;
            return out;
        }
        Log::Error("the backup {} could not be read either", bak.string());
    }
    return out;
}

}  // namespace hl
