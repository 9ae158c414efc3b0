/*
 * Names the two columns, Content and Note, of the section table.
 */
#include "data/SectionData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> SectionData::Columns() const {
    return kColumns;
}

}  // namespace hl
