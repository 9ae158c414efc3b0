/*
 * Feeds "id&delay&use" texts to ItemOtherInfo and compares what the item holds afterwards. Apply
 * builds a new item with known start values, hands over the text and reads the fields back as a
 * Timing, which the table test compares with the expected one. The rows share one ItemOtherInfo
 * instance and its record of reported texts, so their order matters.
 */
#include "streaming/ItemOtherInfo.h"

#include "combat/ItemBase.h"
#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hl {
namespace {

enum class OtherInfoKind { Knife, Nail, Pickup };

struct Timing {
    int id;
    float delay;
    float use;
    // Compares the floats exactly, which works because values such as 1.5 and 0.5 have exact
    // binary forms.
    bool operator==(const Timing&) const = default;
};

// The obstacle starts with id 1, delay 2, use 3 (as its template would give).
Timing Apply(OtherInfoKind kind, const std::optional<std::string>& info) {
    GameObject* go = GameObject::Create("Item");
    ItemBase* item = nullptr;
    if (kind == OtherInfoKind::Knife) {
        auto* k = go->AddComponent<KnifeObs>();
        k->moveDelayTime = 2.0f;
        k->moveUseTime = 3.0f;
        item = k;
    } else if (kind == OtherInfoKind::Nail) {
        auto* n = go->AddComponent<NailObs>();
        n->moveDelayTime = 2.0f;
        n->moveUseTime = 3.0f;
        item = n;
    } else {
        // A plain ItemBase stands for the items without timings; its result carries zeros in their
        // place.
        item = go->AddComponent<ItemBase>();
    }
    item->id = 1;
    ItemOtherInfo::Instance().SetOtherInfoOfTrans(go, info);
    if (auto* k = go->GetComponent<KnifeObs>()) return {k->id, k->moveDelayTime, k->moveUseTime};
    if (auto* n = go->GetComponent<NailObs>()) return {n->id, n->moveDelayTime, n->moveUseTime};
    return {item->id, 0.0f, 0.0f};
}

TEST(ItemOtherInfoTest, OnlyKnifeAndNailTakeAFullIdAndTimings) {
    Engine engine;
    ItemOtherInfo::ResetInstance();
    struct Case {
        const char* name;
        OtherInfoKind kind;
        std::optional<std::string> info;
        Timing expected;
        bool error;
    };
    // The values Apply sets before the call. A broken text leaves all three alone: "7&soon&2" has
    // a readable 7, yet the id stays 1.
    const Timing unchanged{1, 2.0f, 3.0f};
    const Case cases[] = {
        {"knife, three parts", OtherInfoKind::Knife, "7&1.5&0.5", {7, 1.5f, 0.5f}, false},
        {"nail, three parts", OtherInfoKind::Nail, "3&2&1", {3, 2.0f, 1.0f}, false},
        {"knife, two parts", OtherInfoKind::Knife, "7&1.5", unchanged, false},
        {"knife, empty text", OtherInfoKind::Knife, "", unchanged, false},
        {"knife, no other info", OtherInfoKind::Knife, std::nullopt, unchanged, false},
        {"knife, text for a number", OtherInfoKind::Knife, "x&1&2", unchanged, true},
        // Every placement of a broken text would say the same: it is logged once.
        {"nail, the same broken text", OtherInfoKind::Nail, "x&1&2", unchanged, false},
        {"knife, another broken text", OtherInfoKind::Knife, "7&soon&2", unchanged, true},
        {"pickup ignores it", OtherInfoKind::Pickup, "7&1.5&0.5", {1, 0.0f, 0.0f}, false},
    };
    // Each row captures its own log, so an error counts for that row alone. Keep the sixth row
    // before the seventh: the sixth reports "x&1&2", and the seventh expects silence for the same
    // text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Capture log;
        EXPECT_EQ(Apply(c.kind, c.info), c.expected);
        EXPECT_EQ(log.HasErrors(), c.error);
    }
}

// No assertion is needed: returning from the call with a null object is the whole check.
TEST(ItemOtherInfoTest, NoItemIsNoCrash) {
    ItemOtherInfo::Instance().SetOtherInfoOfTrans(nullptr, std::string("1&2&3"));
}

}  // namespace
}  // namespace hl
