#pragma once
// One enemy of a wave, as written in the wave content: the enemy row, its template (resolved from
// ZombieItemData while parsing), where it appears and how it is turned and sized.
#include "data/PositionType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

namespace hl {

struct ZombieItemStru {
    std::string itemId;
    std::string prefabName;
    glm::vec3 position{0.0f};
    PositionType positionType = PositionType::PlayerPosition;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Set only when the entry has the seventh field.
    std::optional<std::string> otherInfo;
};

}  // namespace hl
