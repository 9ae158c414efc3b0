/*
 * Lays out one position per page, puts a dot on each where the template can be built, and moves a
 * marker between the positions. Init must build the positions before paging has an effect. Page
 * count and wrapping follow positions_ rather than dots_, so paging works even without dots.
 */
#include "platform/ui/PagePoint.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

#include <algorithm>

namespace hl {

// pageNum counts only when firstInit is true; later calls keep the layout and just move the
// marker. A build destroys the earlier dots first, so it can be repeated.
void PagePoint::Init(int pageNum, int pageIndex, bool firstInit) {
    if (firstInit) {
        for (GameObject* d : dots_) GameObject::Destroy(d);
        dots_.clear();
        positions_.clear();
        const int n = std::max(pageNum, 0);
        // Centred on this object: across for a row, top to bottom for a column.
        const float start = -(n - 1) * cellWidth * 0.5f;
        for (int i = 0; i < n; ++i) {
            // With 3 pages and a cellWidth of 24, start is -24 and the dots stand at -24, 0 and
            // 24.
            const float along = start + cellWidth * static_cast<float>(i);
            positions_.push_back(vertical ? glm::vec3(0.0f, -along, 0.0f) : glm::vec3(along, 0.0f, 0.0f));
            GameObject* dot = Templates::Has(dotTemplate) ? Templates::Instantiate(dotTemplate, transform()) : nullptr;
            if (!dot) {
                // Logged for the first page only, so a missing template gives one message instead
                // of one per page.
                if (i == 0) Log::Error("PagePoint '{}': no dot template '{}'", gameObject()->name, dotTemplate);
                continue;
            }
            dot->layer = gameObject()->layer;
            dot->transform()->SetLocalPosition(positions_.back());
            dots_.push_back(dot);
        }
    }
    // The empty case is split off because std::clamp needs its upper bound not to be below the
    // lower, and here it would be -1.
    index_ = positions_.empty() ? 0 : std::clamp(pageIndex, 0, this->pageNum() - 1);
    PlaceMarker();
}

void PagePoint::PrePage() {
    if (positions_.empty()) return;
    // Adds pageNum() - 1 instead of subtracting 1, so the remainder is never taken of a negative
    // number: from page 0 of 3, (0 + 2) % 3 gives 2.
    index_ = (index_ + pageNum() - 1) % pageNum();
    PlaceMarker();
}

void PagePoint::NextPage() {
    if (positions_.empty()) return;
    index_ = (index_ + 1) % pageNum();
    PlaceMarker();
}

void PagePoint::PlaceMarker() {
    if (!marker || positions_.empty()) return;
    glm::vec3 p = positions_[index_];
    p.z = marker->localPosition().z;  // the marker keeps its depth in front of the dots
    marker->SetLocalPosition(p);
}

void PagePoint::Load(const Fields& fields) {
    fields.Get("dotTemplate", dotTemplate);
    fields.Get("cellWidth", cellWidth);
    fields.Get("vertical", vertical);
    if (GameObject* go = fields.GetObject("marker")) marker = go->transform();
}

}  // namespace hl
