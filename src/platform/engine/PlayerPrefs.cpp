/*
 * Typed reads and writes over one JSON object shared by the whole process. Each call goes through
 * Store(), which opens the file on first use. Setters and deletes change the object in memory and
 * mark it dirty; it reaches disk through Save or SaveIfDirty.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonStore.h"

namespace hl {
namespace {
JsonStore& Store() {
    static JsonStore store;
    // An empty path means the store was not opened yet, so the data folder is asked for only at
    // first use.
    if (store.path().empty()) store.Open(DataFolder::File("prefs.json"));
    return store;
}
}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    auto& d = Store().data();
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : fallback;
}
int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    auto& d = Store().data();
    auto it = d.find(key);
    // A number stored by SetFloat is not an integer in JSON, even 2.0, so it gives the fallback;
    // GetFloat accepts both kinds.
    return it != d.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    auto& d = Store().data();
    auto it = d.find(key);
    return it != d.end() && it->is_number() ? it->get<float>() : fallback;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().data()[key] = value;
    Store().MarkDirty();
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().data()[key] = value;
    Store().MarkDirty();
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().data()[key] = value;
    Store().MarkDirty();
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().data().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().data().erase(key);
    Store().MarkDirty();
}
void PlayerPrefs::DeleteAll() {
    Store().data() = JsonStore::Json::object();
    Store().MarkDirty();
}
void PlayerPrefs::Save() {
    Store().Save();
}
void PlayerPrefs::SaveIfDirty() {
    Store().SaveIfDirty();
}
void PlayerPrefs::Reload() {
    Store().Open(DataFolder::File("prefs.json"));
}

}  // namespace hl
