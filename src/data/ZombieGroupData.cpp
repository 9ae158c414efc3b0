/*
 * Names the zombie group columns; DeltaTime is the one declared as a number.
 */
#include "data/ZombieGroupData.h"

namespace hl {

namespace {

const ColumnSpec kColumns[] = {
    {"Content"},
    {"DeltaTime", ColumnKind::Float},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> ZombieGroupData::Columns() const {
    return kColumns;
}

}  // namespace hl
