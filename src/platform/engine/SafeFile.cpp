/*
 * Replaces files so that a crash during a save leaves either the old or the new contents, and
 * reads them back with a fallback to the last backup. Write fills and flushes a temporary file,
 * gives the current target a second name as the backup, then renames the temporary over the
 * target. Load clears stray temporaries, tries the target, and moves one it cannot use aside
 * before it turns to the backup. The shared state is the set of failures already logged, which
 * Write fills and clears.
 */
#include "platform/engine/SafeFile.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace hl {
namespace fs = std::filesystem;

namespace {

// write() may take only part of the data, so the loop advances by what was accepted: if 60 of 100
// bytes go out, the next call gets the other 40. Empty data succeeds without a call.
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

// A rename is stored in the folder, so the folder is flushed too, or a power cut could undo it.
// Errors are ignored, as the new file is already in place. A bare file name has an empty parent
// path, which means the current folder.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Write failures already logged, by file, step and reason. A game that saves its preferences every
// frame into a folder that cannot be written would otherwise log the same line every frame.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

void WriteFailed(const fs::path& path, const std::string& step, const std::string& reason) {
    if (!Reported().insert(path.string() + '\n' + step + '\n' + reason).second) return;
    Log::Error("cannot {} {}: {} (further failures of this kind are not logged)", step, path.string(), reason);
}

// Keys begin with the path and a newline and the set is sorted, so the entries of one file follow
// each other from lower_bound on. The newline keeps "save" from also matching "save.tmp".
void WriteSucceeded(const fs::path& path) {
    auto& reported = Reported();
    const std::string prefix = path.string() + '\n';
    auto it = reported.lower_bound(prefix);
    if (it == reported.end() || it->compare(0, prefix.size(), prefix) != 0) return;
    while (it != reported.end() && it->compare(0, prefix.size(), prefix) == 0)
        it = reported.erase(it);
    Log::Info("{} written again", path.string());
}

}  // namespace

fs::path SafeFile::BackupPath(const fs::path& path) {
    return fs::path(path.string() + ".bak");
}

bool SafeFile::IsAccessDenied(int error) {
    return error == EACCES || error == EPERM;
}

void SafeFile::RemoveLeftovers(const fs::path& path) {
    std::error_code ec;
    for (const char* suffix : {".tmp", ".bak.tmp"}) {
        const fs::path tmp = path.string() + suffix;
        if (fs::is_regular_file(tmp, ec) && fs::remove(tmp, ec))
            Log::Info("removed {}, left by a save that did not finish", tmp.string());
    }
}

bool SafeFile::Write(const fs::path& path, const std::string& contents) {
    std::error_code ec;
    // The result is not checked: if the folder is still missing, the open below fails and reports
    // it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        WriteFailed(tmp, "write", std::strerror(errno));
        return false;
    }
    bool ok = WriteFully(fd, contents) && ::fsync(fd) == 0;
    // Saved at once, because close() may change errno.
    const int writeError = errno;
    ::close(fd);
    if (!ok) {
        WriteFailed(tmp, "write", std::strerror(writeError));
        fs::remove(tmp, ec);
        return false;
    }
    // Keep the previous good copy: a hard link, moved into place atomically, so a target always exists.
    if (fs::exists(path, ec)) {
        fs::path bakTmp = path.string() + ".bak.tmp";
        // link() refuses a name that exists, so a stray link from an earlier save has to go first.
        fs::remove(bakTmp, ec);
        if (::link(path.c_str(), bakTmp.c_str()) == 0) {
            fs::rename(bakTmp, BackupPath(path), ec);
        } else {
            // Not every file system has hard links; a plain copy then makes the backup.
            fs::copy_file(path, BackupPath(path), fs::copy_options::overwrite_existing, ec);
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        WriteFailed(path, "replace", ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    SyncDirectory(path.parent_path());
    // Write failures are recorded under the temporary name and replace failures under the target,
    // so both are re-armed.
    WriteSucceeded(tmp);
    WriteSucceeded(path);
    return true;
}

std::optional<std::string> SafeFile::ReadAll(const fs::path& path, int* error) {
    if (error) *error = 0;
    const auto fail = [error](int e) -> std::optional<std::string> {
        if (error) *error = e;
        errno = e;
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    std::string out;
    struct stat st {};
    // The size only guides the allocation; the loop reads to the end even if the file has grown
    // since.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return fail(e);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

fs::path SafeFile::SetAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = path.string() + ".broken-" + std::to_string(n);
        if (!fs::exists(aside, ec)) {
            fs::rename(path, aside, ec);
            return ec ? fs::path() : aside;
        }
    }
}

SafeFile::Loaded SafeFile::Load(const fs::path& path, const std::function<bool(const std::string&)>& valid) {
    Loaded out;
    RemoveLeftovers(path);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec && IsAccessDenied(ec.value())) {
        // The folder itself may not be searched: the file may well be there, and good.
        out.denied = true;
        out.deniedReason = ec.message();
        return out;
    }
    if (fs::exists(status)) {
        int error = 0;
        std::optional<std::string> data = ReadAll(path, &error);
        // Other read errors fall through and are treated like contents that `valid` rejects.
        if (!data && IsAccessDenied(error)) {
            out.denied = true;
            out.deniedReason = std::strerror(error);
            return out;
        }
        if (data && (!valid || valid(*data))) {
            out.contents = std::move(*data);
            out.source = Source::Primary;
            return out;
        }
        out.setAside = SetAside(path);
        Log::Error("{} could not be read; kept it as {} and trying the backup", path.string(),
                   out.setAside.string());
    }
    // Reached when the primary is missing or was rejected. The backup's contents are only
    // returned, not written back to the primary.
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
