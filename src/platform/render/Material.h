#pragma once
// How a renderer's art is shaded: a colour tint and named float parameters. Not a component: renderers
// and figures hold one by value. "_SliceAmount" dissolves what it covers (0 whole, 1 gone).
#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class Fields;

class Material {
  public:
    static constexpr std::string_view kSliceAmount = "_SliceAmount";

    glm::vec4 color{1.0f};

    void SetFloat(std::string_view name, float value);
    // `fallback` when the parameter was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;
    int floatCount() const { return static_cast<int>(floats_.size()); }

    // Reads an object field {"color": "#rrggbb[aa]" or [r, g, b, a], "floats": {name: value}}.
    void Load(const Fields& fields, const char* key);

  private:
    struct Entry {
        std::string name;
        size_t hash;
        float value;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> floats_;
};

}  // namespace hl
