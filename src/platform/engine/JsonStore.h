#pragma once
// A small JSON object kept in one file of the data folder (preferences, settings). Changes mark it
// dirty; Save writes it crash-safely. A broken file is set aside and the backup or an empty store used.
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
    bool SaveIfDirty() { return dirty_ ? Save() : true; }

    Json& data() { return data_; }
    const Json& data() const { return data_; }
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    Json data_ = Json::object();
    bool dirty_ = false;
};

}  // namespace hl
