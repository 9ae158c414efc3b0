/*
 * Lists the single text column the boss dialog table must have.
 */
#include "data/BossDescData.h"

namespace hl {

namespace {

const ColumnSpec kBossDescColumns[] = {
    {"Desc"},
};

}  // namespace

std::span<const ColumnSpec> BossDescData::Columns() const {
    return kBossDescColumns;
}

}  // namespace hl
