/*
 * Loads comma-separated table text into a map of cells and serves typed look-ups on it. InitData
 * fetches the asset and passes its text to InitDataFromText, which fills DataTable and keeps the
 * split rows in levelArray for the column names and row ids. The getters here go through FindCell,
 * convert the text on each call, and report a bad cell before falling back to a default.
 * CheckColumns tests the cells against the column specs of the derived table and collects the
 * problems without logging them.
 */
#include "data/IData.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <charconv>

namespace hl {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsTableSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTableSpace(text[begin]))
        ++begin;
    while (end > begin && IsTableSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Rows are cut at the carriage return, so the line feed of a CRLF pair starts the next row. After
// the last line end that leaves a row whose only cell is a line feed, which counts as blank.
bool IsBlankRow(const std::vector<std::string>& cells) {
    return cells.empty() || cells[0].empty() || cells[0] == "\n";
}

// Cells that carry line ends or other control characters print badly in a log line.
std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += '?';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string IData::GetProperty(const std::string& name, int id) const {
    const std::string* cell = FindCell(name, id);
    return cell ? *cell : std::string();
}

std::string IData::GetProperty(const std::string& name, const std::string& id) const {
    const std::string* cell = FindCell(name, id);
    return cell ? *cell : std::string();
}

const std::string* IData::FindCell(std::string_view column, std::string_view id) const {
    // One buffer per thread: it keeps the longest key's capacity, so a look-up allocates only while
    // the first few keys grow it.
    thread_local std::string key;
    // The key must be built just as InitDataFromText builds it: column "Count" and id 3 give
    // "Count_3".
    key.assign(column);
    key += '_';
    key.append(id);
    auto it = DataTable.find(key);
    // The pointer leads into DataTable, so it must not be kept across another load.
    return it == DataTable.end() ? nullptr : &it->second;
}

const std::string* IData::FindCell(std::string_view column, int id) const {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion always fits.
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), id);
    return FindCell(column, std::string_view(digits, static_cast<size_t>(end - digits)));
}

bool IData::InitData(const std::string& fileName) {
    // The first name sticks: a later load from another source does not rename the table in its
    // messages.
    if (fileName_.empty()) fileName_ = fileName;
    if (!Resources::Exists(fileName)) {
        return Fail(
            fmt::format("table {}: resource not found under {}", fileName, Resources::Root().string()));
    }
    std::string text = Resources::LoadText(fileName);
    return InitDataFromText(text, fileName);
}

bool IData::InitDataFromText(const std::string& text, const std::string& source) {
    if (fileName_.empty()) fileName_ = source;
    if (text.empty()) {
        return Fail(fmt::format("table {}: the file is empty (no header row)", source));
    }

    // Parse into locals and commit only a complete table, so a broken file never leaves half a table.
    std::vector<std::vector<std::string>> rows;
    // There is no quoting, so a comma always ends a cell. Split gives at least one piece, so the
    // header row below exists.
    for (std::string& line : ConvertTool::Split(text, '\r'))
        rows.push_back(ConvertTool::Split(line, ','));

    const std::vector<std::string>& header = rows[0];
    const size_t n = header.size();
    std::unordered_map<std::string, std::string> table;
    int dataRows = static_cast<int>(rows.size()) - 1;

    // The row count starts at every line after the header and drops by one per blank row. A
    // header, three rows and a final CRLF split into five pieces: the count goes from 4 to 3.
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& cells = rows[r];
        if (IsBlankRow(cells)) {
            --dataRows;
            continue;
        }
        // Trimming also removes the line feed left in front of the id by a CRLF line end, so "\n2"
        // becomes "2".
        const std::string id = Trim(cells[0]);
        // A longer row is accepted and its extra cells stay out of the map. In a short row, the
        // cell count is also the index of the first header column without a cell.
        if (cells.size() < n) {
            return Fail(fmt::format(
                "table {}: line {} (row id '{}'), column '{}': the row has {} cells, the header {}", source,
                r + 1, Printable(id), Printable(header[cells.size()]), cells.size(), n));
        }
        for (size_t j = 1; j < n; ++j) {
            // emplace never overwrites, so a taken key shows up as added being false.
            auto [it, added] = table.emplace(header[j] + "_" + id, cells[j]);
            if (added) continue;
            // A key can be taken by an earlier column of the same name or by an earlier row of the
            // same id. Looking for the name among the earlier columns decides which message is
            // given.
            bool headerRepeat = false;
            for (size_t k = 1; k < j; ++k)
                headerRepeat = headerRepeat || header[k] == header[j];
            if (headerRepeat) {
                return Fail(
                    fmt::format("table {}: line 1, column '{}' (cell {}): the column name occurs twice",
                                source, Printable(header[j]), j));
            }
            return Fail(fmt::format("table {}: line {} (row id '{}'), column '{}': the row id occurs twice",
                                    source, r + 1, Printable(id), Printable(header[j])));
        }
    }

    // No failure can return past this point. Clearing the reported cells lets bad cells of the new
    // table be logged afresh.
    DataTable = std::move(table);
    DataRow = dataRows;
    levelArray = std::move(rows);
    reported_.clear();
    loadError_.clear();
    loaded_ = true;
    return true;
}

// Only the error text changes: a table loaded earlier stays in use after a failed reload. The
// result is always false, so a loader can return it directly.
bool IData::Fail(const std::string& message) {
    // The message goes in as an argument, so braces in a cell or file name are not read as
    // placeholders.
    Log::Error("{}", message);
    loadError_ = message;
    return false;
}

std::vector<std::string> IData::GetColumnNames() const {
    // Column 0 holds the row ids and is left out; a header with nothing else gives an empty list.
    if (levelArray.empty() || levelArray[0].size() < 2) return {};
    return {levelArray[0].begin() + 1, levelArray[0].end()};
}

std::vector<std::string> IData::GetRowIds() const {
    std::vector<std::string> ids;
    for (size_t r = 1; r < levelArray.size(); ++r) {
        // Ids come in file order and trimmed as in the map keys, so each can be passed back to
        // GetProperty.
        if (!IsBlankRow(levelArray[r])) ids.push_back(Trim(levelArray[r][0]));
    }
    return ids;
}

namespace {

// What is wrong with a value for its range; nullptr when nothing is.
const char* OutOfNumberRange(float value, NumberRange range) {
    switch (range) {
        case NumberRange::Any:
            return nullptr;
        case NumberRange::AboveZero:
            return value > 0.0f ? nullptr : "must be above 0";
        case NumberRange::NotBelowZero:
            return value >= 0.0f ? nullptr : "must not be below 0";
        case NumberRange::AtLeastOne:
            return value >= 1.0f ? nullptr : "must be at least 1";
        case NumberRange::Share:
            return value >= 0.0f && value <= 1.0f ? nullptr : "must be within 0..1";
    }
    return nullptr;
}

}  // namespace

void IData::CheckColumns(std::vector<std::string>& problems) const {
    const std::vector<std::string> names = GetColumnNames();
    const std::vector<std::string> ids = GetRowIds();
    for (const ColumnSpec& spec : Columns()) {
        bool present = false;
        for (const std::string& name : names)
            present = present || name == spec.name;
        // A missing column gives one problem instead of one per row.
        if (!present) {
            problems.push_back(fileName_ + " header: column " + spec.name + " is missing");
            continue;
        }
        for (const std::string& id : ids) {
            const std::string cell = GetProperty(spec.name, id);
            bool ok = true;
            const char* want = "";
            const char* outOfRange = nullptr;
            switch (spec.kind) {
                case ColumnKind::Text:
                    break;
                case ColumnKind::Int: {
                    int v = 0;
                    ok = ConvertTool::TryParse(cell, v);
                    want = " (an int)";
                    // Large ints may round as floats, but not across the limits 0 and 1, so the
                    // range result holds.
                    if (ok) outOfRange = OutOfNumberRange(static_cast<float>(v), spec.range);
                    break;
                }
                case ColumnKind::Float: {
                    float v = 0.0f;
                    ok = ConvertTool::TryParse(cell, v);
                    want = " (a float)";
                    if (ok) outOfRange = OutOfNumberRange(v, spec.range);
                    break;
                }
                case ColumnKind::Bool: {
                    bool v = false;
                    ok = ConvertTool::TryParse(cell, v);
                    want = " (True or False)";
                    break;
                }
            }
            // The table's own check runs only on a cell that converted, and its failure hides the
            // range message, so a cell gives at most one problem per spec. A mission target of 0
            // converts, fails its check and is reported as not valid (an int).
            if (ok && spec.check && !spec.check(cell)) ok = false;
            if (!ok) {
                problems.push_back(fileName_ + " row " + id + ", column " + spec.name + ": \"" +
                                   Printable(cell) + "\" is not valid" + want);
            } else if (outOfRange) {
                problems.push_back(fileName_ + " row " + id + ", column " + spec.name + ": " + cell + " " + outOfRange);
            }
        }
    }
}

void IData::ReportBadCell(const char* column, int id, const std::string& what) const {
    std::string key = std::string(column) + "_" + std::to_string(id);
    // insert tells whether the key is new, so a cell read again and again is logged once until the
    // next successful load clears the set.
    if (!reported_.insert(key).second) return;
    Log::Error("table {} row {}, column {}: {}", fileName_, id, column, what);
}

// A missing or unreadable cell gives 0 or false, which the caller cannot tell from a cell that
// holds that value; only the log shows the difference.
template <typename T>
T IData::GetParsed(const char* column, int id, const char* typeName) const {
    T value{};
    const std::string* cell = FindCell(column, id);
    if (!cell) {
        ReportBadCell(column, id, "no such cell");
        return T{};
    }
    // The type of value picks the TryParse overload, so another T needs an overload in
    // ConvertTool.
    if (!ConvertTool::TryParse(*cell, value)) {
        ReportBadCell(column, id, "\"" + Printable(*cell) + "\" is not a valid " + typeName);
        return T{};
    }
    return value;
}

int IData::GetInt(const char* column, int id) const {
    return GetParsed<int>(column, id, "int");
}

float IData::GetFloat(const char* column, int id) const {
    return GetParsed<float>(column, id, "float");
}

bool IData::GetBool(const char* column, int id) const {
    return GetParsed<bool>(column, id, "bool");
}

}  // namespace hl
