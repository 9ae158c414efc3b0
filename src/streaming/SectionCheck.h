#pragma once
// On the hero's trigger object: turns the hero's contacts with a road group's start and end triggers
// into section streaming. Entering section t's road arms its zombie group, takes apart the section two
// behind, advances the camera's left bound past section t − 1 and fires the last-section warning;
// leaving section t's road creates section t + 2 when it is missing.
#include "platform/engine/Component.h"

namespace hl {

class ZombieSection;

class SectionCheck : public Component {
  public:
    // The last section handled; for inspection only.
    ZombieSection* sectionScr = nullptr;
    int tableIndex = 0;

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace hl
