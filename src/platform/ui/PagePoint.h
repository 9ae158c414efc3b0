#pragma once
// The page dots under a carousel: one dot per page in a row centred on this object, and a marker on
// the current page that steps back and on, wrapping at both ends.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hl {

class PagePoint : public Component {
  public:
    std::string dotTemplate = "PageDot";  // built once per page under this object
    Transform* marker = nullptr;          // the current page's marker, moved onto its dot
    float cellWidth = 24.0f;
    bool vertical = false;

    // The first call builds pageNum dots and lays them out; every call puts the marker on pageIndex.
    void Init(int pageNum, int pageIndex, bool firstInit);
    void PrePage();
    void NextPage();

    int pageNum() const { return static_cast<int>(positions_.size()); }
    int pageIndex() const { return index_; }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    void Load(const Fields& fields) override;

  private:
    void PlaceMarker();

    std::vector<glm::vec3> positions_;
    std::vector<GameObject*> dots_;
    int index_ = 0;
};

}  // namespace hl
