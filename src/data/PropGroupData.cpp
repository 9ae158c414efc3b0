/*
 * Supplies the column list of this table, Content and Note, without further checks.
 */
#include "data/PropGroupData.h"

namespace hl {

namespace {

const ColumnSpec kPropGroupColumns[] = {
    {"Content"},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> PropGroupData::Columns() const {
    return kPropGroupColumns;
}

}  // namespace hl
