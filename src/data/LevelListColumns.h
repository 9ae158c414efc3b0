#pragma once
// The shape shared by the two per-level list tables (sections of a level, road pieces of a level):
// a "Content" cell of ids separated by "|" and an unread "Type".
#include "data/IData.h"

#include <span>
#include <string>
#include <vector>

namespace hl {

class LevelListColumns {
  public:
    static std::span<const ColumnSpec> Columns();
    // The ids as written; empty for an empty cell.
    static std::vector<std::string> Split(const std::string& content);
};

}  // namespace hl
