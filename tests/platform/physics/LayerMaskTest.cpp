/*
 * Checks the lookup between layer numbers and names in both directions, and the masks built from
 * names. The name table is shared state, so the test that defines a layer restores the defaults at
 * the end.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(LayerMask, BuiltInNames) {
    struct Case {
        int layer;
        const char* name;
    };
    for (Case c : {Case{0, "Default"}, Case{1, "TransparentFX"}, Case{2, "Ignore Raycast"}, Case{4, "Water"},
                   Case{5, "UI"}, Case{9, "Guide"}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layer 3 is in range but has no name, while 32 and -1 are out of range; each gives an empty
    // name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMask, MasksAndDefinitions) {
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Guide"}), (1u << 0) | (1u << 4) | (1u << 9));
    {
        Log::Capture capture;
        // An unknown name logs an error and adds no bit, so the mask keeps just UI: 1 << 5 = 32.
        EXPECT_EQ(LayerMask::GetMask({"UI", "Missing"}), 1u << 5);
        EXPECT_TRUE(capture.Contains(Log::Level::Error, "Missing"));
        EXPECT_FALSE(LayerMask::Define(32, "TooFar"));
        EXPECT_TRUE(capture.Contains(Log::Level::Error, "TooFar"));
    }
    ASSERT_TRUE(LayerMask::Define(31, "Enemy"));
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 31);
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Enemy"}), 1u << 31);
    LayerMask::ResetToDefaults();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

}  // namespace
}  // namespace hl
