/*
 * Places page dots from a template under a row and moves a marker among them, checking the layout,
 * the wrap at both ends and a repeated Init. The steps share one PagePoint, so each starts from
 * the page the last one left.
 */
#include "platform/ui/PagePoint.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(PagePointTest, DotsAreCentredAndTheMarkerWrapsBothWays) {
    Engine engine;
    Templates::Clear();
    ASSERT_TRUE(Templates::AddFromText("Templates/PPTest.json", R"({"PPTest_Dot": {"name": "Dot"}})"));
    GameObject* row = GameObject::Create("Dots");
    auto* pp = row->AddComponent<PagePoint>();
    pp->dotTemplate = "PPTest_Dot";
    pp->cellWidth = 20.0f;
    pp->marker = GameObject::Create("Marker", row->transform())->transform();
    pp->marker->SetLocalPosition({0.0f, 0.0f, -1.0f});

    pp->Init(5, 0, true);
    ASSERT_EQ(pp->pageNum(), 5);
    // Five cells of 20 centred on 0 start at -(5 - 1) / 2 * 20 = -40. The count is asserted first
    // because front() and back() need a dot.
    EXPECT_EQ(pp->positions().front(), glm::vec3(-40.0f, 0.0f, 0.0f));
    EXPECT_EQ(pp->positions().back(), glm::vec3(40.0f, 0.0f, 0.0f));
    EXPECT_EQ(row->transform()->childCount(), 6);  // the marker and five dots
    pp->PrePage();
    EXPECT_EQ(pp->pageIndex(), 4);
    EXPECT_EQ(pp->marker->localPosition(), glm::vec3(40.0f, 0.0f, -1.0f));
    pp->NextPage();
    EXPECT_EQ(pp->pageIndex(), 0);
    pp->Init(5, 3, false);  // a later call only moves the marker
    EXPECT_EQ(pp->pageIndex(), 3);
    EXPECT_EQ(row->transform()->childCount(), 6);

    pp->vertical = true;
    pp->Init(3, 0, true);
    // Three cells run from 20 down to -20, so the first page is at the top.
    EXPECT_EQ(pp->positions().front(), glm::vec3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(pp->positions().back(), glm::vec3(0.0f, -20.0f, 0.0f));
}

}  // namespace
}  // namespace hl
