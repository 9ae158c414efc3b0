#pragma once
// The base of every table: one comma-separated text resource, loaded whole into a map from
// column name + "_" + row id to the cell text. Look-ups never fail; an absent row or column is "".
//
// File format: rows end at CR alone (files are written CR LF, so the LF starts the next row and is trimmed
// off with the id); cells are split at "," with no quoting; row 0 is the header whose cells 1..n-1 name the
// columns exactly as written; a data row's cell 0 is its id (trimmed), its values are kept untouched;
// a row whose first cell is empty or a single LF is blank and skipped; cells beyond the header's are
// ignored.
//
// Bad content never stops the game: a missing resource, a repeated key or a short row logs an error naming
// the table, the line and the column, and the load reports false. A table that never loaded stays empty;
// a failed reload keeps what was loaded before.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/ConvertTool.h"

namespace hl {

// How a column's cells must read; content validation checks every row against it.
enum class ColumnKind { Text, Int, Float, Bool };

// What a number column's values must be to make sense in play (a health, a time, a chance).
enum class NumberRange { Any, AboveZero, NotBelowZero, AtLeastOne, Share };

struct ColumnSpec {
    const char* name;
    ColumnKind kind = ColumnKind::Text;
    // Extra rule for the cell text (an enumeration name, a list grammar); nullptr for none.
    bool (*check)(std::string_view cell) = nullptr;
    // For Int and Float columns: the range every value is held to (Share: within 0..1).
    NumberRange range = NumberRange::Any;
};

class IData {
  public:
    virtual ~IData() = default;

    // Renders id in plain decimal and looks up the text.
    virtual std::string GetProperty(const std::string& name, int id) const;
    // The cell under name + "_" + id, or "" when there is none.
    virtual std::string GetProperty(const std::string& name, const std::string& id) const;

    // Loads (or reloads) the table from a resource path such as "Data/ModelData". False, with a logged
    // error, when the resource is missing or its content is broken.
    bool InitData(const std::string& fileName);
    // The same parse over text already in hand; source names it in messages.
    bool InitDataFromText(const std::string& text, const std::string& source);

    int GetDataRow() const { return DataRow; }
    bool IsLoaded() const { return loaded_; }
    const std::string& GetFileName() const { return fileName_; }
    // Why the last load failed ("" after a good load).
    const std::string& GetLoadError() const { return loadError_; }

    // The raw cells as split from the file, row 0 the header.
    const std::vector<std::vector<std::string>>& GetLevelArray() const { return levelArray; }
    // Header cells 1..n-1.
    std::vector<std::string> GetColumnNames() const;
    // Ids of the data rows, trimmed, in file order, blank rows left out.
    std::vector<std::string> GetRowIds() const;

    // The columns the table's accessors read; empty when a table declares none.
    virtual std::span<const ColumnSpec> Columns() const { return {}; }
    // Appends one line per broken cell of the declared columns ("Data/ModelData row 101, column HP: ...").
    void CheckColumns(std::vector<std::string>& problems) const;
    // Content validation: the column check plus the rules a table adds (rows that must exist, ramps).
    virtual void Validate(std::vector<std::string>& problems) const { CheckColumns(problems); }

  protected:
    // The cell under column + "_" + id, or nullptr. Enemies and bullets read their rows while the game
    // plays, so the key is built in a reused buffer and the cell is not copied.
    const std::string* FindCell(std::string_view column, int id) const;
    const std::string* FindCell(std::string_view column, std::string_view id) const;

    // Typed reads for the accessors. A cell that does not parse (an absent row included) logs one error
    // per cell naming table, row and column, and gives 0, 0.0f or false.
    std::string GetText(const char* column, int id) const {
        const std::string* cell = FindCell(column, id);
        return cell ? *cell : std::string();
    }
    // The same without a copy, for reads while the game plays; valid until the table is loaded again.
    const std::string& GetTextRef(const char* column, int id) const {
        static const std::string kNone;
        const std::string* cell = FindCell(column, id);
        return cell ? *cell : kNone;
    }
    int GetInt(const char* column, int id) const;
    float GetFloat(const char* column, int id) const;
    bool GetBool(const char* column, int id) const;
    // A delimited list; std::nullopt (with a logged error) when a piece does not convert, and also for an
    // empty cell (without an error).
    template <typename T>
    std::optional<std::vector<T>> GetArray(const char* column, int id, char split) const;

    // Logs "<table> row <id>, column <column>: <what>" once per cell.
    void ReportBadCell(const char* column, int id, const std::string& what) const;

    std::unordered_map<std::string, std::string> DataTable;
    int DataRow = 0;
    std::vector<std::vector<std::string>> levelArray;

  private:
    bool Fail(const std::string& message);
    template <typename T>
    T GetParsed(const char* column, int id, const char* typeName) const;

    std::string fileName_;
    std::string loadError_;
    bool loaded_ = false;
    mutable std::unordered_set<std::string> reported_;
};

template <typename T>
std::optional<std::vector<T>> IData::GetArray(const char* column, int id, char split) const {
    const std::string* found = FindCell(column, id);
    if (!found) return std::nullopt;
    const std::string& cell = *found;
    int bad = -1;
    auto values = ConvertTool::TryStringToAnyTypeArray<T>(cell, split, &bad);
    if (!values && bad >= 0)
        ReportBadCell(column, id, "piece " + std::to_string(bad) + " of \"" + cell + "\" does not convert");
    return values;
}

}  // namespace hl
