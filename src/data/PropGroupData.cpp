/*
 * Names the two columns, Content and Note, of the prop group table.
 */
#include "data/PropGroupData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> PropGroupData::Columns() const {
    return kColumns;
}

}  // namespace hl
