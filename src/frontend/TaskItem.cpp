/*
 * Fills one mission row's label and switches its mark object, both looked up by child name the
 * first time a method needs them.
 */
#include "frontend/TaskItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"

namespace hl {

void TaskItem::Awake() {
    FindParts();
}

void TaskItem::FindParts() {
    if (found_) return;
    // Set before the search, so a row with a missing child logs its error once.
    found_ = true;
    if (GameObject* text = gameObject()->FindDeep("ContentText")) ContentText = text->GetComponent<UiLabel>();
    GetImage = gameObject()->FindDeep("GetImage");
    if (!ContentText || !GetImage)
        Log::Error("TaskItem '{}': needs a label 'ContentText' and an object 'GetImage'", gameObject()->name);
}

void TaskItem::SetContentText(const std::string& content) {
    FindParts();
    if (ContentText) ContentText->text = content;
}

void TaskItem::SetGetImage(bool flag) {
    FindParts();
    if (GetImage) GetImage->SetActive(flag);
}

}  // namespace hl
