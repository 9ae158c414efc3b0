/*
 * Maps names to paths in the data folder and keeps one line of text per file: createORwriteFile
 * adds the line break that FirstLine takes off again, so text containing a line break would come
 * back cut short.
 */
#include "progress/FileTool.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

#include <cerrno>
#include <cstring>

namespace hl {

std::string FileTool::RootPath() {
    return DataFolder::Path().string() + "/";
}

std::filesystem::path FileTool::FullPath(const std::string& fileName) {
    return DataFolder::Path() / fileName;
}

bool FileTool::IsFileExists(const std::string& fileName) {
    // The error-code form reports a failed lookup as false instead of throwing; a folder of that
    // name is false too.
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(fileName), ec);
}

std::string FileTool::FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> FileTool::ReadFile(const std::string& fileName) {
    const auto path = FullPath(fileName);
    // Cleared first so that an error left by an earlier call is not logged as the reason.
    errno = 0;
    const auto text = SafeFile::ReadAll(path);
    if (!text) {
        Log::Error("cannot read {}: {}", path.string(), errno ? std::strerror(errno) : "unknown error");
        return std::nullopt;
    }
    return FirstLine(*text);
}

bool FileTool::createORwriteFile(const std::string& fileName, const std::string& info) {
    return SafeFile::Write(FullPath(fileName), info + "\n");
}

}  // namespace hl
