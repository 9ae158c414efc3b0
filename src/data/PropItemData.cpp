/*
 * Supplies the column list of this table: template name, item id and edit name.
 */
#include "data/PropItemData.h"

namespace hl {

namespace {

const ColumnSpec kPropItemColumns[] = {
    {"PrefableName"},
    {"ItemId"},
    {"EditName"},
};

}  // namespace

std::span<const ColumnSpec> PropItemData::Columns() const {
    return kPropItemColumns;
}

}  // namespace hl
