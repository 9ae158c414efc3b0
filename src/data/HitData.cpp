#include "data/HitData.h"

#include "data/ConvertTool.h"

namespace hl {

namespace {

bool IsPositiveCount(std::string_view cell) {
    int count = 0;
    return ConvertTool::TryParse(cell, count) && count > 0;
}

const ColumnSpec kColumns[] = {
    {"Count", ColumnKind::Int, IsPositiveCount},
    {"UseSpriteName"},
};

const std::string kNone;

}  // namespace

void HitData::InitCount() {
    const int rows = GetDataRow();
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
    if (limitCount.size() < 2 || count < limitCount[1]) return kNone;
    for (size_t i = 1; i < limitCount.size(); ++i) {
        if (count == limitCount[i]) return spriteNames_[i];
    }
    return kNone;
}

std::span<const ColumnSpec> HitData::Columns() const {
    return kColumns;
}

}  // namespace hl
