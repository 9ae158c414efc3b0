/*
 * Finds the section that owns a touched road marker and drives the section manager from it. The
 * start marker leads to a fixed sequence of calls for the sections around the hero, the end marker
 * at most to one new section. Other tags, and markers without a section two levels up, are
 * ignored.
 */
#include "streaming/SectionCheck.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/ZombieSection.h"

namespace hl {

void SectionCheck::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* marker = other->gameObject();
    const bool enter = marker->CompareTag("RoadGroupStart");
    const bool leave = marker->CompareTag("RoadGroupEnd");
    if (!enter && !leave) return;
    // The marker sits on a road group, and the road group on its section.
    Transform* road = marker->transform()->parent();
    Transform* sectionTransform = road ? road->parent() : nullptr;
    ZombieSection* section =
        sectionTransform ? sectionTransform->gameObject()->GetComponent<ZombieSection>() : nullptr;
    CreateSectionManager* manager = CreateSectionManager::Instance();
    if (!section || !manager) return;
    const int t = section->GetTableIndex();
    sectionScr = section;
    tableIndex = t;
    if (enter) {
        // Comes first so that the group lead limit already counts from section t when the road
        // flag is set: entering section 5 lets groups up to 6 start.
        manager->SetHeroSectionById(t);
        manager->ActiveRoadFlagById(t);
        // Entering section 5 takes apart section 3, while the next call moves the camera's left
        // bound for section 4.
        if (!manager->CheckSectionRecycleById(t - 2)) manager->RecycleRoadGroupById(t - 2);
        manager->AddxMinById(t - 1);
        manager->ShowBossComingById(t);
    } else if (!manager->CheckSectionCreateById(t + 2)) {
        manager->CreateNextSection();
    }
}

}  // namespace hl
