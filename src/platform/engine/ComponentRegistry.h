#pragma once
// Component types by name, so templates can build them. The app registers every type at start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hl {

class Component;

class ComponentRegistry {
  public:
    template <typename T>
    static void Register(const std::string& name) {
        Add(name, [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Add(const std::string& name, std::function<std::unique_ptr<Component>()> factory);
    static bool Has(const std::string& name);
    // A new, unattached component; nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace hl
