/*
 * Keeps the list of enabled touchable items and works out where each one is and whether it shows.
 * Contains and Visible both build on WorldRect, and Visible also compares it with the windows of
 * the scroll areas above. OnEnable puts an item on the list; OnDisable takes it off and makes the
 * input router let go of it.
 */
#include "platform/ui/UiTouchable.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiScrollArea.h"

#include <algorithm>

namespace hl {

namespace {
std::vector<UiTouchable*>& TouchableRegistry() {
    static std::vector<UiTouchable*> items;
    return items;
}
}  // namespace

const std::vector<UiTouchable*>& UiTouchable::all() {
    return TouchableRegistry();
}

bool UiTouchable::focused() const {
    return UiInputRouter::focus() == this;
}

void UiTouchable::WorldRect(glm::vec2& min, glm::vec2& max) const {
    const Transform* t = transform();
    const glm::vec3 a = t->TransformPoint(glm::vec3(center - size * 0.5f, 0.0f));
    const glm::vec3 b = t->TransformPoint(glm::vec3(center + size * 0.5f, 0.0f));
    // A negative scale can swap the corners, so they are sorted again: width 100 centred on the
    // world origin with x scale -1 gives a.x = 50 and b.x = -50.
    min = glm::min(glm::vec2(a), glm::vec2(b));
    max = glm::max(glm::vec2(a), glm::vec2(b));
}

bool UiTouchable::Contains(glm::vec2 world) const {
    glm::vec2 min, max;
    WorldRect(min, max);
    return world.x >= min.x && world.x <= max.x && world.y >= min.y && world.y <= max.y;
}

UiScrollArea* UiTouchable::scrollParent() const {
    // Starts at the parent, so an area on the item's own object does not count; the nearest one
    // above wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* area = t->gameObject()->GetComponent<UiScrollArea>()) return area;
    return nullptr;
}

bool UiTouchable::Visible() const {
    if (!isActiveAndEnabled()) return false;
    // Inside a scroll area only the part within its window shows.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        auto* area = t->gameObject()->GetComponent<UiScrollArea>();
        if (!area) continue;
        glm::vec2 min, max, amin, amax;
        WorldRect(min, max);
        area->WorldWindow(amin, amax);
        // Hidden only when wholly past an edge: x 390 to 430 still shows in a window ending at
        // 400. The loop goes on because an outer area may hide what an inner one shows.
        if (max.x < amin.x || min.x > amax.x || max.y < amin.y || min.y > amax.y) return false;
    }
    return true;
}

void UiTouchable::Load(const Fields& fields) {
    fields.Get("size", size);
    fields.Get("center", center);
    fields.Get("interactable", interactable);
    fields.Get("order", order);
    fields.Get("holdDelay", holdDelay);
    fields.Get("clickAction", clickAction);
    std::string mode;
    if (fields.Get("pressMode", mode)) {
        if (mode == "stop") pressMode = PressMode::Stop;
        else if (mode == "parent") pressMode = PressMode::Parent;
        else if (mode == "ignore") pressMode = PressMode::Ignore;
        else fields.Error("pressMode", "is \"stop\", \"parent\" or \"ignore\", not '" + mode + "'");
    }
    auto neighbour = [&](const char* key, UiTouchable*& out) {
        // A missing key keeps the present link; a key that leads to no touchable clears it and
        // logs an error.
        if (!fields.Has(key)) return;
        GameObject* go = fields.GetObject(key);
        out = go ? go->GetComponent<UiTouchable>() : nullptr;
        if (!out) fields.Error(key, "names no touchable item");
    };
    neighbour("navUp", navUp);
    neighbour("navDown", navDown);
    neighbour("navLeft", navLeft);
    neighbour("navRight", navRight);
}

void UiTouchable::OnEnable() {
    TouchableRegistry().push_back(this);
}

void UiTouchable::OnDisable() {
    auto& items = TouchableRegistry();
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
    UiInputRouter::Forget(this);
    // Press and hover state is cleared here so that the item does not come back pressed when
    // enabled again.
    pressCount_ = 0;
    hovered_ = false;
    holdSent_ = false;
}

}  // namespace hl
