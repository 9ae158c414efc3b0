#pragma once
// The fields a template gives one component, with typed reads. A missing key leaves the value as it
// is (the component's default); a value of the wrong type is a logged error naming the template file,
// the object path, the component and the field, and the default stays.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hl {

class GameObject;

class Fields {
  public:
    using Json = nlohmann::ordered_json;
    // `context` names where the fields come from ("Templates/Road.json: Road_1/Start [BoxCollider]").
    Fields(const Json& node, std::string context, GameObject* owner, GameObject* root);

    bool Has(const char* key) const;
    const Json* Raw(const char* key) const;

    bool Get(const char* key, float& out) const;
    bool Get(const char* key, double& out) const;
    bool Get(const char* key, int& out) const;
    bool Get(const char* key, bool& out) const;
    bool Get(const char* key, std::string& out) const;
    bool Get(const char* key, glm::vec2& out) const;  // [x, y]
    bool Get(const char* key, glm::vec3& out) const;  // [x, y, z] (z may be left out)
    bool Get(const char* key, std::vector<float>& out) const;
    bool Get(const char* key, std::vector<int>& out) const;
    bool Get(const char* key, std::vector<std::string>& out) const;
    // A colour: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    bool GetColor(const char* key, glm::vec4& out) const;

    // An object of the same template by path: relative to this component's object ("Gun/Muzzle",
    // ".." for the parent), or from the template's root with a leading "/". "" or "." is the object itself.
    GameObject* GetObject(const char* key) const;
    GameObject* ResolvePath(const std::string& path) const;

    // Logs an error about a field.
    void Error(const char* key, const std::string& message) const;
    const std::string& context() const { return context_; }
    GameObject* owner() const { return owner_; }

    // Parses "#rrggbb[aa]"; false when malformed.
    static bool ParseColor(const std::string& text, glm::vec4& out);

  private:
    const Json& node_;
    std::string context_;
    GameObject* owner_;
    GameObject* root_;
};

}  // namespace hl
