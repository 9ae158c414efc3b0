/*
 * Builds a bare task row by hand and checks that the row's component writes its text and switches
 * its tick.
 */
#include "frontend/TaskItem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiLabel.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(TaskItemTest, SetsItsLineAndTick) {
    Engine engine;
    GameObject* row = GameObject::Create("TaskItem0");
    UiLabel* text = GameObject::Create("ContentText", row->transform())->AddComponent<UiLabel>();
    GameObject* tick = GameObject::Create("GetImage", row->transform());
    // Added after both children exist; the test hands it no references to them.
    TaskItem* item = row->AddComponent<TaskItem>();
    item->SetContentText("消灭30只僵尸");
    EXPECT_EQ(text->text, "消灭30只僵尸");
    // The second true checks that a hidden tick comes back.
    for (bool flag : {true, false, true}) {
        item->SetGetImage(flag);
        EXPECT_EQ(tick->activeSelf(), flag);
    }
}

}  // namespace
}  // namespace hl
