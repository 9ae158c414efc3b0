/*
 * Supplies two defaults that drawn components inherit: world z as sort depth, and sortingOrder
 * read from the fields.
 */
#include "platform/render/RenderComponent.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace hl {

float RenderComponent::SortDepth() const {
    return transform()->position().z;
}

void RenderComponent::Load(const Fields& fields) {
    fields.Get("sortingOrder", sortingOrder);
}

}  // namespace hl
