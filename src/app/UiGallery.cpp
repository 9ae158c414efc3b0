/*
 * Runs once at Start, finding two descendants by name. One gets the focus; the other is scrolled
 * to 70 and then put into a drag that is not ended here. A missing button is logged, a missing
 * list is not.
 */
#include "app/UiGallery.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

void UiGallery::Start() {
    if (GameObject* go = gameObject()->FindDeep("FocusedButton"))
        UiInputRouter::SetFocus(go->GetComponent<UiTouchable>(), true);
    else
        Log::Error("ui gallery: no 'FocusedButton'");
    if (GameObject* go = gameObject()->FindDeep("List")) {
        if (auto* list = go->GetComponent<UiScrollArea>()) {
            list->ScrollTo(70.0f);
            list->BeginDrag({0.0f, 0.0f});  // held: the list shows mid-drag
        }
    }
}

}  // namespace hl
