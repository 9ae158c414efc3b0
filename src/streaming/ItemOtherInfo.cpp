/*
 * Splits the "&"-separated text that comes with an item and writes its three numbers into the
 * knife or nail obstacle the item carries. The text is cut into views first, then parsed, and the
 * obstacle is changed only when all three numbers are good. Texts that fail are remembered in a
 * set, which the const methods may still add to because it is mutable.
 */
#include "streaming/ItemOtherInfo.h"

#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "data/ConvertTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

#include <string_view>

namespace hl {

namespace {

// The first three "&"-separated parts of `info`; false when there are fewer. Views into `info`, so that
// placing an obstacle allocates nothing.
bool FirstThreeParts(std::string_view info, std::string_view (&parts)[3]) {
    // "7&0.5&1.2&x" gives "7", "0.5" and "1.2", and the rest is dropped. "7&0.5" runs out of
    // separators at the second part, so it counts as too short.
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

}  // namespace

bool ItemOtherInfo::ParseTiming(std::string_view info, int& id, float& delay, float& use) {
    std::string_view parts[3];
    if (!FirstThreeParts(info, parts)) return true;
    // Parsed into locals first: with "7&abc&1" the id reads well but the delay does not, and the
    // caller must not be left with half of the new timing.
    int readId = 0;
    float readDelay = 0.0f;
    float readUse = 0.0f;
    if (!ConvertTool::TryParse(parts[0], readId) || !ConvertTool::TryParse(parts[1], readDelay) ||
        !ConvertTool::TryParse(parts[2], readUse))
        return false;
    id = readId;
    delay = readDelay;
    use = readUse;
    return true;
}

bool ItemOtherInfo::TemplateReadsOtherInfo(const std::string& templateName) {
    const Templates::Json* tree = Templates::Find(templateName);
    if (!tree || !tree->is_object()) return false;
    auto comps = tree->find("components");
    if (comps == tree->end() || !comps->is_array()) return false;
    // Only the root's own component list is searched, which matches the lookup on the item itself
    // in SetOtherInfoOfTrans. A new obstacle type that reads the text has to be added in both
    // places.
    for (const Templates::Json& c : *comps) {
        if (!c.is_object()) continue;
        const std::string type = c.value("type", std::string());
        if (type == "KnifeObs" || type == "NailObs") return true;
    }
    return false;
}

template <typename Obstacle>
void ItemOtherInfo::ApplyTiming(Obstacle* obstacle, const std::string& info) const {
    if (ParseTiming(info, obstacle->id, obstacle->moveDelayTime, obstacle->moveUseTime)) return;
    // Every placement of a broken text would say the same: once per text is enough.
    if (reported_.find(info) != reported_.end()) return;
    reported_.insert(info);
    Log::Error("Data Error: other info \"{}\" of {}: expected <id>&<delay>&<rise time>; left as it was (logged once "
               "for this text)",
               info, obstacle->gameObject()->name);
}

void ItemOtherInfo::SetOtherInfoOfTrans(GameObject* item, const std::optional<std::string>& info) const {
    if (info) SetOtherInfoOfTrans(item, *info);
}

void ItemOtherInfo::SetOtherInfoOfTrans(GameObject* item, const std::string& info) const {
    if (!item || info.empty()) return;
    // An item carrying both components has the text applied to its KnifeObs only.
    if (auto* knife = item->GetComponent<KnifeObs>()) {
        ApplyTiming(knife, info);
    } else if (auto* nail = item->GetComponent<NailObs>()) {
        ApplyTiming(nail, info);
    }
}

}  // namespace hl
