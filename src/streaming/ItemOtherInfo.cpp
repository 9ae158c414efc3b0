/*
 * Splits a placement text at "&" and writes its three numbers into whichever of two obstacle
 * components the item carries. The optional overload unwraps the text and hands it to the string
 * overload, which picks the component; both component types then go through one template. An
 * absent or empty text, or an item with neither component, changes nothing.
 */
#include "streaming/ItemOtherInfo.h"

#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "data/ConvertTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <string_view>

namespace hl {

namespace {

// The first three "&"-separated parts of `info`; false when there are fewer. Views into `info`, so that
// placing an obstacle allocates nothing.
bool FirstThreeParts(std::string_view info, std::string_view (&parts)[3]) {
    // "7&0.5&1.2" gives "7", "0.5" and "1.2"; in "7&0.5&1.2&x" the third "&" ends the last part
    // and "x" is dropped. "7&0.5" fails with the first part already written.
    for (int i = 0; i < 3; ++i) {
        const size_t cut = info.find('&');
        if (cut == std::string_view::npos) {
            if (i < 2) return false;
            parts[i] = info;
            return true;
        }
        parts[i] = info.substr(0, cut);
        info.remove_prefix(cut + 1);
    }
    return true;
}

template <typename Obstacle>
void ApplyTiming(Obstacle* obstacle, const std::string& info) {
    std::string_view parts[3];
    if (!FirstThreeParts(info, parts)) return;
    int id = 0;
    float delay = 0.0f;
    float use = 0.0f;
    // Parsing goes into locals first, so one bad number leaves all three obstacle fields
    // unchanged.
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
