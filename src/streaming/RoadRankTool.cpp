/*
 * Lays out an object's children on request. Load reads the mode and the spiral's parameters,
 * Update waits for the rank switch, and Spiral places the children in their order under the
 * parent.
 */
#include "streaming/RoadRankTool.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace hl {

void RoadRankTool::Load(const Fields& fields) {
    if (fields.Has("rankMode")) {
        std::string name;
        // Stays out of range unless a known name or number is read, so a misspelt mode is reported
        // and rankMode keeps its value.
        int value = -1;
        if (fields.Raw("rankMode")->is_string() && fields.Get("rankMode", name)) {
            if (name == "None") value = 0;
            if (name == "Spiral") value = 1;
        } else {
            fields.Get("rankMode", value);
        }
        if (value == 0 || value == 1)
            rankMode = static_cast<RankMode>(value);
        else
            fields.Error("rankMode", "must be \"None\" or \"Spiral\"");
    }
    fields.Get("rank", rank);
    fields.Get("spiralPosDelta", spiralPosDelta);
    fields.Get("spiralPosCenter", spiralPosCenter);
    fields.Get("R", R);
    fields.Get("angle", angle);
    fields.Get("angleDelta", angleDelta);
}

void RoadRankTool::Update() {
    if (!rank) return;
    // Cleared in either mode, so a request made under None is used up without moving anything.
    rank = false;
    if (rankMode == RankMode::Spiral) Spiral();
}

void RoadRankTool::Spiral() {
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        // The designers' layouts were made with this angle scale (half a degree per unit), so it stays.
        const float theta = angle / 360.0f * std::numbers::pi_v<float>;
        // The centre's y is not used; height comes from spiralPosDelta alone. With R = 150, angle
        // = 0 and angleDelta = 20, child 0 lies 150 along x from the centre and child 1 is turned
        // 10 degrees further.
        glm::vec3 pos(spiralPosCenter.x + R * std::cos(theta), 0.0f, spiralPosCenter.z + R * std::sin(theta));
        children[i]->SetLocalPosition(pos + static_cast<float>(i) * spiralPosDelta);
        angle += angleDelta;
    }
}

}  // namespace hl
