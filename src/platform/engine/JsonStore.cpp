/*
 * Loads one JSON object into memory and writes it back when it has been marked dirty. Open resets
 * all state before loading, so a store can be pointed at another file. Save does the write and
 * sets the back-off that SaveIfDirty counts down.
 */
#include "platform/engine/JsonStore.h"

#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

#include <algorithm>

namespace hl {

void JsonStore::Open(const std::filesystem::path& path) {
    path_ = path;
    data_ = Json::object();
    dirty_ = false;
    writeBlocked_ = false;
    writeAttempts_ = 0;
    retryGap_ = retryWait_ = 0;
    Json parsed;
    auto loaded = SafeFile::Load(path_, [&](const std::string& text) {
        std::string why;
        auto doc = JsonReader::Parse<Json>(text, &why);
        if (!doc || !doc->is_object()) {
            Log::Error("{}: {}", path_.string(), doc ? "not a JSON object" : why);
            return false;
        }
        parsed = std::move(*doc);
        return true;
    });
    if (loaded.denied) {
        writeBlocked_ = true;
        Log::Error("{} cannot be opened ({}); it is left as it is, and changes will not be saved over it",
                   path_.string(), loaded.deniedReason);
        return;
    }
    // With no usable source, data_ stays the empty object set above.
    if (loaded.source != SafeFile::Source::None) data_ = std::move(parsed);
}

bool JsonStore::Save() {
    if (path_.empty() || writeBlocked_) return false;
    ++writeAttempts_;
    if (!SafeFile::Write(path_, data_.dump(2))) {
        // The gap grows 1, 2, 4 and so on up to 512 skipped calls. A direct Save ignores the wait,
        // and a success resets it.
        retryGap_ = std::clamp(retryGap_ * 2, 1, kMaxRetryGap);
        retryWait_ = retryGap_;
        return false;
    }
    dirty_ = false;
    retryGap_ = retryWait_ = 0;
    return true;
}

bool JsonStore::SaveIfDirty() {
    if (!dirty_) return true;
    if (retryWait_ > 0) {
        --retryWait_;
        return false;
    }
    return Save();
}

}  // namespace hl
