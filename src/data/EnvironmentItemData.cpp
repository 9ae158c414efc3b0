/*
 * Declares the columns CheckColumns looks for; being plain text, their cells may hold anything.
 */
#include "data/EnvironmentItemData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"PrefableName"},
    {"ItemId"},
    {"EditName"},
};

}  // namespace

std::span<const ColumnSpec> EnvironmentItemData::Columns() const {
    return kColumns;
}

}  // namespace hl
