/*
 * Supplies the column list of this table, Content and Note, without further checks.
 */
#include "data/RoadGroupData.h"

namespace hl {

namespace {

const ColumnSpec kRoadGroupColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> RoadGroupData::Columns() const {
    return kRoadGroupColumns;
}

}  // namespace hl
