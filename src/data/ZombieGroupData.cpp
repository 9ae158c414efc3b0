/*
 * Declares the columns of the zombie groups for the shared check, where a spawn spacing below 0
 * fails.
 */
#include "data/ZombieGroupData.h"

namespace hl {

namespace {

const ColumnSpec kZombieGroupColumns[] = {
    {"Content"},
    {"DeltaTime", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> ZombieGroupData::Columns() const {
    return kZombieGroupColumns;
}

}  // namespace hl
