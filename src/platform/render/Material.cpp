/*
 * Keeps a material's named floats in a small list searched from the front, and fills them and the
 * colour from template data. Setting, reading and loading share the same name lookup, so a loaded
 * value replaces one set earlier under that name.
 */
#include "platform/render/Material.h"

#include "platform/engine/Fields.h"

#include <functional>

namespace hl {
namespace {
size_t HashName(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}
}  // namespace

// The hash rules out most entries cheaply; the name is still compared because two names can share
// a hash. The pointer lasts until SetFloat next adds an entry, which may move the list.
const Material::Entry* Material::Find(std::string_view name) const {
    const size_t h = HashName(name);
    for (const Entry& e : floats_) {
        if (e.hash == h && e.name == name) return &e;
    }
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    const size_t h = HashName(name);
    for (Entry& e : floats_) {
        if (e.hash == h && e.name == name) {
            e.value = value;
            return;
        }
    }
    floats_.push_back(Entry{std::string(name), h, value});
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Entry* e = Find(name);
    return e ? e->value : fallback;
}

bool Material::HasFloat(std::string_view name) const {
    return Find(name) != nullptr;
}

// Merges over what the material already holds: names missing from the data keep their values. One
// float of the wrong type is reported and skipped, and the others still load.
void Material::Load(const Fields& fields, const char* key) {
    const Fields::Json* node = fields.Raw(key);
    if (!node) return;
    if (!node->is_object()) {
        fields.Error(key, "expected an object {\"color\", \"floats\"}, found " + node->dump());
        return;
    }
    // The colour reads like any other field, so its errors name the material too.
    const Fields sub(*node, fields.context() + " " + key, fields.owner(), nullptr);
    sub.GetColor("color", color);
    if (auto it = node->find("floats"); it != node->end()) {
        if (!it->is_object()) {
            fields.Error(key, "floats must be an object of name: number, found " + it->dump());
            return;
        }
        for (const auto& [name, v] : it->items()) {
            if (v.is_number())
                SetFloat(name, v.get<float>());
            else
                fields.Error(key, "float '" + name + "' must be a number, found " + v.dump());
        }
    }
}

}  // namespace hl
