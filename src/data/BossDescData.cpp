/*
 * Declares the one column, Desc, that GetDescStr reads by name.
 */
#include "data/BossDescData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"Desc"},
};

}  // namespace

std::span<const ColumnSpec> BossDescData::Columns() const {
    return kColumns;
}

}  // namespace hl
