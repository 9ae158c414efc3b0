/*
 * Typed reads from one JSON node, where a read either succeeds fully or leaves the caller's value
 * as it was. Each read looks the key up through Raw, checks the JSON type, and only then writes to
 * the output. An absent key returns false silently, while a wrong type returns false after Error
 * logs it with the context string. Object references are read as strings and then walked from the
 * owner or the root.
 */
#include "platform/engine/Fields.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <cctype>
#include <cstdlib>

namespace hl {

// The node is held by reference, so the JSON must outlive this object; the context string is kept
// as its own copy.
Fields::Fields(const Json& node, std::string context, GameObject* owner, GameObject* root)
    : node_(node), context_(std::move(context)), owner_(owner), root_(root) {}

// A key whose value is JSON null still counts as present, so a typed read of it logs a type error
// instead of passing silently.
bool Fields::Has(const char* key) const {
    return node_.is_object() && node_.contains(key);
}

// The pointer leads into the node itself and is good only while that JSON lives unchanged. A node
// that is not an object acts as if it had no keys.
const Fields::Json* Fields::Raw(const char* key) const {
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

void Fields::Error(const char* key, const std::string& message) const {
    Log::Error("{} field '{}': {}", context_, key, message);
}

namespace {
// Integers pass as well as fractions, so 3 reads as 3.0.
template <typename T>
bool ReadNumber(const Fields& f, const char* key, T& out) {
    const Fields::Json* v = f.Raw(key);
    if (!v) return false;
    if (!v->is_number()) {
        f.Error(key, "expected a number, found " + v->dump());
        return false;
    }
    out = v->get<T>();
    return true;
}
}  // namespace

bool Fields::Get(const char* key, float& out) const {
    return ReadNumber(*this, key, out);
}
bool Fields::Get(const char* key, double& out) const {
    return ReadNumber(*this, key, out);
}

bool Fields::Get(const char* key, int& out) const {
    const Json* v = Raw(key);
    if (!v) return false;
    // A number written with a fraction, even 2.0, is stored as floating point and is refused here,
    // not truncated.
    if (!v->is_number_integer()) {
        Error(key, "expected an integer, found " + v->dump());
        return false;
    }
    out = v->get<int>();
    return true;
}

bool Fields::Get(const char* key, bool& out) const {
    const Json* v = Raw(key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Error(key, "expected true or false, found " + v->dump());
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool Fields::Get(const char* key, std::string& out) const {
    const Json* v = Raw(key);
    if (!v) return false;
    if (!v->is_string()) {
        Error(key, "expected a string, found " + v->dump());
        return false;
    }
    out = v->get<std::string>();
    return true;
}

namespace {
// Writes as many floats as the array holds, so out needs room for maxCount. Slots past the array's
// length keep what the caller put there.
bool ReadVector(const Fields& f, const char* key, float* out, size_t minCount, size_t maxCount) {
    const Fields::Json* v = f.Raw(key);
    if (!v) return false;
    if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
        f.Error(key, "expected an array of " + std::to_string(minCount) +
                         (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                         " numbers, found " + v->dump());
        return false;
    }
    // All elements are checked before the first write, so a bad last element cannot leave out half
    // filled.
    for (auto& e : *v) {
        if (!e.is_number()) {
            f.Error(key, "expected numbers, found " + v->dump());
            return false;
        }
    }
    for (size_t i = 0; i < v->size(); ++i)
        out[i] = (*v)[i].get<float>();
    return true;
}
}  // namespace

bool Fields::Get(const char* key, glm::vec2& out) const {
    float tmp[2] = {out.x, out.y};
    if (!ReadVector(*this, key, tmp, 2, 2)) return false;
    out = {tmp[0], tmp[1]};
    return true;
}

bool Fields::Get(const char* key, glm::vec3& out) const {
    // Starting from the current value is what makes z optional: [1, 2] read over (0, 0, 5) gives
    // (1, 2, 5).
    float tmp[3] = {out.x, out.y, out.z};
    if (!ReadVector(*this, key, tmp, 2, 3)) return false;
    out = {tmp[0], tmp[1], tmp[2]};
    return true;
}

namespace {
// Reads an array whose every element passes `accepts`; `what` names the element kind in errors.
template <typename T, typename Accepts>
bool ReadArray(const Fields& f, const char* key, std::vector<T>& out, Accepts accepts, const char* what) {
    const Fields::Json* v = f.Raw(key);
    if (!v) return false;
    if (!v->is_array()) {
        f.Error(key, std::string("expected an array of ") + what + ", found " + v->dump());
        return false;
    }
    // Filled aside and moved at the end, so a failure keeps the old list and a success replaces it
    // instead of appending. An empty array is a success and empties the list.
    std::vector<T> tmp;
    for (auto& e : *v) {
        if (!accepts(e)) {
            f.Error(key, std::string("expected ") + what + ", found " + v->dump());
            return false;
        }
        tmp.push_back(e.template get<T>());
    }
    out = std::move(tmp);
    return true;
}
}  // namespace

bool Fields::Get(const char* key, std::vector<float>& out) const {
    return ReadArray(
        *this, key, out, [](const Json& e) { return e.is_number(); }, "numbers");
}

bool Fields::Get(const char* key, std::vector<int>& out) const {
    return ReadArray(
        *this, key, out, [](const Json& e) { return e.is_number_integer(); }, "integers");
}

bool Fields::Get(const char* key, std::vector<std::string>& out) const {
    return ReadArray(
        *this, key, out, [](const Json& e) { return e.is_string(); }, "strings");
}

bool Fields::ParseColor(const std::string& text, glm::vec4& out) {
    // The length is tested first, so an empty string fails before text[0] is looked at.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i) {
        // Checked up front because strtol would accept a sign or stop quietly at a bad digit. The
        // cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // Reads two hex digits at i and scales them to 0..1. For "#ff8000", byte(1) is 255/255 = 1,
    // byte(3) is 128/255, about 0.502, and byte(5) is 0; with no fourth pair, alpha is 1.
    auto byte = [&](size_t i) {
        return static_cast<float>(std::strtol(text.substr(i, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
    return true;
}

bool Fields::GetColor(const char* key, glm::vec4& out) const {
    const Json* v = Raw(key);
    if (!v) return false;
    if (v->is_string()) {
        if (ParseColor(v->get<std::string>(), out)) return true;
        Error(key, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found " + v->dump());
        return false;
    }
    float tmp[4] = {out.r, out.g, out.b, 1.0f};
    if (!ReadVector(*this, key, tmp, 3, 4)) return false;
    // Alpha becomes 1 when the array has three entries, whatever out held before. Array values are
    // taken as written, with no scaling or clamping.
    out = {tmp[0], tmp[1], tmp[2], v->size() == 4 ? tmp[3] : 1.0f};
    return true;
}

GameObject* Fields::ResolvePath(const std::string& path) const {
    if (path.empty() || path == ".") return owner_;
    if (path[0] == '/') {
        if (!root_) return nullptr;
        // The leading slash is cut off before the search, so "/Gun/Muzzle" looks for "Gun/Muzzle"
        // from the root, and "/" alone is the root.
        return path.size() == 1 ? root_ : root_->Find(std::string_view(path).substr(1));
    }
    return owner_ ? owner_->Find(path) : nullptr;
}

GameObject* Fields::GetObject(const char* key) const {
    std::string path;
    // A missing key gives null without a log; a value that is not a string, or a path that leads
    // nowhere, gives null with one.
    if (!Has(key)) return nullptr;
    if (!Get(key, path)) return nullptr;
    GameObject* go = ResolvePath(path);
    if (!go) Error(key, "no object at path '" + path + "'");
    return go;
}

}  // namespace hl
