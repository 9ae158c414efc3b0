#pragma once
// The first run's in-run tutorial, one row per step number: the text, whether it is a pointing-hand
// step ("Finger") or a line in the run's text box, which guide step it shows, and where its bubble sits.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/TableBase.h"
#include "progress/UIGuideType.h"

namespace hl {

// Where the hand and the bubble sit relative to their target.
enum class DirectionType { Null = 0, LeftUp = 1, RightUp = 2, LeftDown = 3, RightDown = 4 };

std::optional<DirectionType> DirectionTypeFromName(std::string_view name);

class GuideDescData : public TableBase<GuideDescData> {
  public:
    static constexpr const char* kFingerBox = "Finger";
    // The first run's tutorial plays rows 1 to this, in order.
    static constexpr int kFirstRunSteps = 9;

    GuideDescData() : TableBase("Data/GuideDescData") {}

    std::string GetDesc(int id) const;
    std::string GetBoxType(int id) const { return GetText("BoxType", id); }
    // Null (logged with table, row and column) when the cell names no step.
    UIGuideType GetUIGuideType(int id) const;
    bool IsUse(int id) const { return GetBool("IsUse", id); }
    // Null (logged) when the cell names no direction.
    DirectionType GetDirectionType(int id) const;
    glm::vec3 GetPosition(int id) const;
    bool HasRow(int id) const { return FindCell("Desc", id) != nullptr; }

    std::span<const ColumnSpec> Columns() const override;
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
