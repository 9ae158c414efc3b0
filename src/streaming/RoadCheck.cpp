/*
 * Turns contacts with road markers into calls on the road manager. The marker must be a direct
 * child of the object carrying Road, since the piece is found through the marker's parent.
 */
#include "streaming/RoadCheck.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/Road.h"

namespace hl {

void RoadCheck::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    const bool isStart = go->CompareTag("RoadStart");
    const bool isEnd = go->CompareTag("RoadEnd");
    if (!isStart && !isEnd) return;
    CreateRoadManager* manager = CreateRoadManager::Instance();
    if (!manager) return;
    if (isEnd) {
        Transform* parent = go->transform()->parent();
        Road* road = parent ? parent->gameObject()->GetComponent<Road>() : nullptr;
        if (road) {
            roadScr = road;
            // Meeting the end of piece 3 asks for piece 5, so piece 4 is normally already there to
            // walk on.
            tableIndex = road->tableIndex + 2;
            if (!manager->CheckRoadCreateById(tableIndex)) manager->CreateNextRoad();
        }
    }
    // Runs for both tags and after any laying, even when an end marker has no Road above it.
    if (!manager->CheckFrontRoadRecycle()) manager->RecycleFrontRoad();
}

}  // namespace hl
