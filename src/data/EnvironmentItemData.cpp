/*
 * Names the three text columns the road piece table must have; none has a cell check.
 */
#include "data/EnvironmentItemData.h"

namespace hl {

namespace {

const ColumnSpec kEnvironmentItemColumns[] = {
    {"PrefableName"},
    {"ItemId"},
    {"EditName"},
};

}  // namespace

std::span<const ColumnSpec> EnvironmentItemData::Columns() const {
    return kEnvironmentItemColumns;
}

}  // namespace hl
