#pragma once
// Component types by name, so templates can build them. The app registers every type at start-up.
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hl {

class ComponentRegistry {
  public:
    template <typename T>
    static void Register(const std::string& name) {
        Add(name, [] {
            std::unique_ptr<Component> c(new T());
            c->phases_ = Component::PhasesOf<T>();
            return c;
        });
    }
    static void Add(const std::string& name, std::function<std::unique_ptr<Component>()> factory);
    static bool Has(const std::string& name);
    // A new, unattached component; nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace hl
