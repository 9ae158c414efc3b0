#pragma once
// The base of everything drawn. The renderer gathers the enabled render components of active objects
// whose layer a camera sees, sorts them far to near (larger depth first), then by sortingOrder, then in
// scene order, and calls Draw through that camera.
#include "platform/engine/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hl {

class RenderContext;

class RenderComponent : public Component {
  public:
    // Breaks ties between components at the same depth: higher draws later (on top).
    int sortingOrder = 0;
    // Nothing of this component below this world height is drawn (a figure climbing out of the ground).
    std::optional<float> groundClip;

    virtual void Draw(RenderContext& ctx) = 0;
    // Distance used for far-to-near ordering; by default the object's world z (larger is farther).
    virtual float SortDepth() const;
    // True for a component that draws the render components below its object itself (a scenery layer);
    // the render pass then leaves them to it.
    virtual bool DrawsChildren() const { return false; }
    // Appends what this component's picture depends on besides its transform (art, size, colour...), so
    // a finished picture of it can be kept while that stays the same; false when it cannot tell.
    virtual bool AppendLook(std::vector<uint32_t>& out) const {
        (void)out;
        return false;
    }

    void Load(const Fields& fields) override;
};

}  // namespace hl
