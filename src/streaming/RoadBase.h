#pragma once
// What road pieces and road groups have in common: markers at their start and end and two trigger
// children placed just inside them. The references are set in the template by object path:
//   { "type": "Road", "StartPostion": "Start", "EndPostion": "End",
//     "EnterCollider": "EnterCollider", "LeaveCollider": "LeaveCollider" }
#include "platform/engine/Component.h"

namespace hl {

class Transform;

class RoadBase : public Component {
  public:
    Transform* StartPostion = nullptr;
    Transform* EndPostion = nullptr;
    Transform* EnterCollider = nullptr;
    Transform* LeaveCollider = nullptr;

    void Load(const Fields& fields) override;

  protected:
    // Puts the enter trigger 3 units inside the start and the leave trigger 3 units inside the end.
    void PlaceColliders();
};

}  // namespace hl
