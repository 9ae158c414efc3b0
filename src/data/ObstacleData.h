#pragma once
// Road obstacles (knife blade, nail bed, oil drum): what each one does to the hero on contact. The row id
// is the obstacle's prop id, the one its prop group hands to SetData.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class ObstacleData : public TableBase<ObstacleData> {
  public:
    ObstacleData() : TableBase("Data/ObstacleData") {}

    // Damage to the hero on contact.
    float GetDamage(int Id) const { return GetFloat("Damage", Id); }
    std::string GetEditName(int Id) const { return GetText("EditName", Id); }
    std::span<const ColumnSpec> Columns() const override;
    // The column check, and a row for every prop item whose template is an obstacle.
    void Validate(std::vector<std::string>& problems) const override;

    // The component types that make a template an obstacle.
    static bool IsObstacleComponent(std::string_view type);
};

}  // namespace hl
