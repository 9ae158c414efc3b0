/*
 * Names the two columns, Content and Note, of the road group table.
 */
#include "data/RoadGroupData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> RoadGroupData::Columns() const {
    return kColumns;
}

}  // namespace hl
