/*
 * Names the three columns of the prop item table that its getters read.
 */
#include "data/PropItemData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"PrefableName"},
    {"ItemId"},
    {"EditName"},
};

}  // namespace

std::span<const ColumnSpec> PropItemData::Columns() const {
    return kColumns;
}

}  // namespace hl
