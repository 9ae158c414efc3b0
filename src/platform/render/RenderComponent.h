#pragma once
// The base of everything drawn. The renderer gathers the enabled render components of active objects
// whose layer a camera sees, sorts them far to near (larger depth first), then by sortingOrder, then in
// scene order, and calls Draw through that camera.
#include "platform/engine/Component.h"

namespace hl {

class RenderContext;

class RenderComponent : public Component {
  public:
    // Breaks ties between components at the same depth: higher draws later (on top).
    int sortingOrder = 0;

    virtual void Draw(RenderContext& ctx) = 0;
    // Distance used for far-to-near ordering; by default the object's world z (larger is farther).
    virtual float SortDepth() const;

    void Load(const Fields& fields) override;
};

}  // namespace hl
