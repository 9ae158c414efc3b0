#pragma once
// One fixed item of a prop group (a pickup or an obstacle), placed relative to its section's origin.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

namespace hl {

struct PropItemStru {
    std::string itemId;
    std::string prefabName;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Set only when the entry has the sixth field.
    std::optional<std::string> otherInfo;
};

}  // namespace hl
