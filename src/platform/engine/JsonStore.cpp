#include "platform/engine/JsonStore.h"

#include "platform/engine/SafeFile.h"

namespace hl {

void JsonStore::Open(const std::filesystem::path& path) {
    path_ = path;
    data_ = Json::object();
    dirty_ = false;
    auto loaded = SafeFile::Load(
        path_, [](const std::string& text) { return Json::accept(text) && Json::parse(text).is_object(); });
    if (loaded.source != SafeFile::Source::None) data_ = Json::parse(loaded.contents);
}

bool JsonStore::Save() {
    if (path_.empty()) return false;
    if (!SafeFile::Write(path_, data_.dump(2))) return false;
    dirty_ = false;
    return true;
}

}  // namespace hl
