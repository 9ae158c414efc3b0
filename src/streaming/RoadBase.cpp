/*
 * Reads a road piece's two markers and two triggers from its template, then positions each trigger
 * relative to its marker. Load has to run before PlaceColliders, and a reference left null simply
 * leaves its trigger unmoved.
 */
#include "streaming/RoadBase.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace hl {

namespace {

Transform* ReadMarker(const Fields& fields, const char* key) {
    if (!fields.Has(key)) {
        fields.Error(key, "missing; a road piece needs its start and end markers and both triggers");
        return nullptr;
    }
    GameObject* go = fields.GetObject(key);
    return go ? go->transform() : nullptr;
}

}  // namespace

void RoadBase::Load(const Fields& fields) {
    StartPostion = ReadMarker(fields, "StartPostion");
    EndPostion = ReadMarker(fields, "EndPostion");
    EnterCollider = ReadMarker(fields, "EnterCollider");
    LeaveCollider = ReadMarker(fields, "LeaveCollider");
}

// The offsets are added in local space, so a trigger must share its marker's parent. Markers at x
// = 0 and x = 40 put the triggers at 3 and 37.
void RoadBase::PlaceColliders() {
    // The triggers sit inside the piece so the hero meets them before it runs off either end.
    if (StartPostion && EnterCollider)
        EnterCollider->SetLocalPosition(StartPostion->localPosition() + glm::vec3(3.0f, 0.0f, 0.0f));
    if (EndPostion && LeaveCollider)
        LeaveCollider->SetLocalPosition(EndPostion->localPosition() - glm::vec3(3.0f, 0.0f, 0.0f));
}

}  // namespace hl
