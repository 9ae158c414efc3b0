#include "streaming/ItemOtherInfo.h"

#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "data/ConvertTool.h"
#include "data/LevelContentParser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace hl {

namespace {

template <typename Obstacle>
void ApplyTiming(Obstacle* obstacle, const std::string& info) {
    auto parts = LevelContentParser::Split(info, '&');
    if (parts.size() < 3) return;
    int id = 0;
    float delay = 0.0f;
    float use = 0.0f;
    if (!ConvertTool::TryParse(parts[0], id) || !ConvertTool::TryParse(parts[1], delay) ||
        !ConvertTool::TryParse(parts[2], use)) {
        Log::Error("Data Error: other info \"{}\" of {}: expected <id>&<delay>&<rise time>; left as it was",
                   info, obstacle->gameObject()->name);
        return;
    }
    obstacle->id = id;
    obstacle->moveDelayTime = delay;
    obstacle->moveUseTime = use;
}

}  // namespace

void ItemOtherInfo::SetOtherInfoOfTrans(GameObject* item, const std::optional<std::string>& info) const {
    if (info) SetOtherInfoOfTrans(item, *info);
}

void ItemOtherInfo::SetOtherInfoOfTrans(GameObject* item, const std::string& info) const {
    if (!item || info.empty()) return;
    if (auto* knife = item->GetComponent<KnifeObs>()) {
        ApplyTiming(knife, info);
    } else if (auto* nail = item->GetComponent<NailObs>()) {
        ApplyTiming(nail, info);
    }
}

}  // namespace hl
