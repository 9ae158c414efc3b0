/*
 * Reads the tutorial rows as typed steps, directions, positions and text with real line breaks.
 * The name look-ups serve both the cell checks in the column specs and the getters. A getter that
 * cannot use its cell falls back to Null or the zero vector, so a bad row does not stop the
 * caller. Validate adds the rules that one cell cannot show: the full run of steps, and a step
 * name on each pointing-hand row.
 */
#include "data/GuideDescData.h"

#include <array>

namespace hl {

namespace {

// A name's index is its DirectionType value, so the order must follow the enum: "LeftDown" is
// found at 3 and cast to DirectionType 3.
constexpr std::array<std::string_view, 5> kGuideDirectionNames = {"Null", "LeftUp", "RightUp", "LeftDown",
                                                                  "RightDown"};

bool GuideStepCellOk(std::string_view cell) {
    return UIGuideTypeFromName(cell).has_value();
}

bool GuideDirectionCellOk(std::string_view cell) {
    return DirectionTypeFromName(cell).has_value();
}

// Three numbers separated by "|".
bool GuidePositionCellOk(std::string_view cell) {
    int pieces = 0;
    size_t start = 0;
    // One pass per piece: "0|-120|0" has bars at 1 and 6 and gives three. A bar at the end leaves
    // an empty last piece, which fails.
    while (true) {
        const size_t bar = cell.find('|', start);
        const std::string piece(cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (piece.empty()) return false;
        size_t used = 0;
        // stof throws when no number leads the text or the value is out of range, but stops
        // quietly at a tail; comparing the used length catches "12x".
        try {
            (void)std::stof(piece, &used);
        } catch (...) {
            return false;
        }
        if (used != piece.size()) return false;
        ++pieces;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return pieces == 3;
}

const ColumnSpec kGuideDescColumns[] = {
    {"Desc"},
    {"BoxType"},
    {"UIGuideType", ColumnKind::Text, GuideStepCellOk},
    {"IsUse", ColumnKind::Bool},
    {"DirectionType", ColumnKind::Text, GuideDirectionCellOk},
    {"Position", ColumnKind::Text, GuidePositionCellOk},
};

}  // namespace

std::optional<DirectionType> DirectionTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kGuideDirectionNames.size(); ++i)
        if (kGuideDirectionNames[i] == name) return static_cast<DirectionType>(i);
    return std::nullopt;
}

std::string GuideDescData::GetDesc(int id) const {
    // The table keeps line breaks as "\n" so a row stays one line.
    std::string text = GetText("Desc", id);
    // Two characters become one, so the search goes on right after the new line break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

UIGuideType GuideDescData::GetUIGuideType(int id) const {
    const std::string cell = GetText("UIGuideType", id);
    if (auto type = UIGuideTypeFromName(cell)) return *type;
    ReportBadCell("UIGuideType", id, "\"" + cell + "\" names no tutorial step");
    return UIGuideType::Null;
}

DirectionType GuideDescData::GetDirectionType(int id) const {
    const std::string cell = GetText("DirectionType", id);
    if (auto d = DirectionTypeFromName(cell)) return *d;
    ReportBadCell("DirectionType", id, "\"" + cell + "\" names no direction");
    return DirectionType::Null;
}

glm::vec3 GuideDescData::GetPosition(int id) const {
    const auto values = GetArray<float>("Position", id, '|');
    // Absent values give the zero vector with no report from here; a wrong number of them, as in
    // "1|2", is reported.
    if (!values || values->size() != 3) {
        if (values) ReportBadCell("Position", id, "needs three numbers separated by \"|\"");
        return glm::vec3(0.0f);
    }
    return {(*values)[0], (*values)[1], (*values)[2]};
}

std::span<const ColumnSpec> GuideDescData::Columns() const {
    return kGuideDescColumns;
}

void GuideDescData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    // A missing step is passed over in play: the tutorial would skip what it teaches there.
    for (int step = 1; step <= kFirstRunSteps; ++step) {
        if (!HasRow(step))
            problems.push_back(GetFileName() + " row " + std::to_string(step) + ": missing; the first run's tutorial has " +
                               std::to_string(kFirstRunSteps) + " steps and would pass this one over");
    }
    // A pointing-hand step must name a step the overlay can show.
    for (const std::string& rowId : GetRowIds()) {
        int id = 0;
        // stoi throws for an id that does not start with a number; such a row is passed over here.
        try {
            id = std::stoi(rowId);
        } catch (...) {
            continue;
        }
        // The cell text is compared because GetUIGuideType returns Null for an unknown name too,
        // which would mix up the two cases.
        if (GetText("BoxType", id) == kFingerBox && GetText("UIGuideType", id) == "Null")
            problems.push_back(GetFileName() + " row " + rowId + ", column UIGuideType: a \"Finger\" step names no step");
    }
}

}  // namespace hl
