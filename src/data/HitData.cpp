/*
 * Finds the combo label for a kill count from two parallel vectors copied out of the table. The
 * first SpriteFor call fills them through InitCount and later calls reuse them, so a table loaded
 * again needs another InitCount. Row ids must run from 1 without gaps, since InitCount reads the
 * rows by number.
 */
#include "data/HitData.h"

#include "data/ConvertTool.h"
#include "platform/engine/Resources.h"

namespace hl {

namespace {

bool IsPositiveCount(std::string_view cell) {
    int count = 0;
    return ConvertTool::TryParse(cell, count) && count > 0;
}

const ColumnSpec kHitColumns[] = {
    {"Count", ColumnKind::Int, IsPositiveCount},
    {"UseSpriteName"},
};

// SpriteFor returns a reference, so its "no label" result has to outlive the call.
const std::string kNone;

}  // namespace

void HitData::InitCount() {
    const int rows = GetDataRow();
    // Three rows give four entries, which keeps a row's id equal to its index.
    limitCount.assign(static_cast<size_t>(rows) + 1, 0);
    spriteNames_.assign(static_cast<size_t>(rows) + 1, std::string());
    for (int i = 1; i <= rows; ++i) {
        limitCount[static_cast<size_t>(i)] = GetCount(i);
        spriteNames_[static_cast<size_t>(i)] = GetUseSpriteName(i);
    }
    counted_ = true;
}

const std::string& HitData::SpriteFor(int count) {
    if (!counted_) InitCount();
    // A size below 2 means no rows, so entry 1 must not be read. With counts 5, 10 and 20, a chain
    // of 3 leaves here, 10 gets row 2's sprite and 11 gets none.
    if (limitCount.size() < 2 || count < limitCount[1]) return kNone;
    for (size_t i = 1; i < limitCount.size(); ++i) {
        if (count == limitCount[i]) return spriteNames_[i];
    }
    return kNone;
}

std::span<const ColumnSpec> HitData::Columns() const {
    return kHitColumns;
}

void HitData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    int expected = 1;
    for (const std::string& id : GetRowIds()) {
        if (id != std::to_string(expected))
            problems.push_back(GetFileName() + " row " + id + ": rows must be numbered 1, 2, ... in order (expected " +
                               std::to_string(expected) + ")");
        ++expected;
        const std::string sprite = GetProperty("UseSpriteName", id);
        if (sprite.empty()) {
            problems.push_back(GetFileName() + " row " + id + ", column UseSpriteName: no sprite named");
        } else if (!Resources::Exists("Sprites/" + sprite + ".svg")) {
            problems.push_back(GetFileName() + " row " + id + ", column UseSpriteName: no sprite \"" + sprite +
                               "\" (Sprites/" + sprite + ".svg)");
        }
    }
}

}  // namespace hl
