/*
 * Supplies the column list of this table, Content and Note, without further checks.
 */
#include "data/SectionData.h"

namespace hl {

namespace {

const ColumnSpec kSectionColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> SectionData::Columns() const {
    return kSectionColumns;
}

}  // namespace hl
