#include "streaming/RoadGroup.h"

#include "core/CameraFollow.h"
#include "platform/engine/Transform.h"

namespace hl {

void RoadGroup::Init(float length) {
    roadLength = length;
    if (StartPostion) StartPostion->SetLocalPosition(glm::vec3(0.0f));
    if (EndPostion) EndPostion->SetLocalPosition(glm::vec3(roadLength, 0.0f, 0.0f));
    PlaceColliders();
    // The hero may walk on to the end of every road group laid so far.
    if (CameraFollow* camera = CameraFollow::Instance()) camera->AddxMax(roadLength);
}

}  // namespace hl
