/*
 * Pins down how table text becomes cells and what happens when the text, a cell or the file is
 * bad. Most tests feed text straight to InitDataFromText on a bare IData subclass and read cells
 * back by column and id. ProbeTable adds typed getters and the shared instance, which are tested
 * on files in a temporary assets root. RangedTable declares number ranges, which CheckColumns
 * applies after loading. Errors are read from a log capture, so a capture has to exist before the
 * call it watches.
 */
#include "data/IData.h"

#include "data/ScopedAssetsRoot.h"
#include "data/TableBase.h"
#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

// A table class as the game writes them, over a resource the tests create.
class ProbeTable : public TableBase<ProbeTable> {
  public:
    // The resource name has no extension; the tests write the matching file as
    // Data/ProbeTable.csv. Constructing the table also loads it.
    ProbeTable() : TableBase("Data/ProbeTable") {}
    int GetHP(int id) const { return GetInt("HP", id); }
    float GetSpeed(int id) const { return GetFloat("Speed", id); }
    bool GetIsUse(int id) const { return GetBool("IsUse", id); }
    // The result is optional so that a list with a bad entry can be told apart from a list that
    // was read.
    std::optional<std::vector<int>> GetList(int id) const { return GetArray<int>("List", id, '|'); }
};

// Adds nothing to IData, so these tests see the behaviour of the base class alone.
class IDataTable : public IData {};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// One expected look-up. An empty value fits both an empty cell and a cell that does not exist,
// since GetProperty returns an empty string for either.
struct Cell {
    const char* column;
    const char* id;
    const char* value;
};

struct FormatCase {
    const char* name;
    std::string text;
    // Counts neither the header nor blank lines.
    int dataRows;
    std::vector<Cell> cells;
};

TEST(IDataTest, ReadsTheTableFormat) {
    // Lines end at CR, and an LF right after it belongs to the line end; any other LF is part of a
    // cell. Text with LF alone is therefore one long header, in which the second column is called
    // "X\n1". Ids are trimmed but values and column names are not, and a row whose first cell is
    // empty counts as blank.
    const FormatCase cases[] = {
        {"CR LF with a final line end",
         "Id,X,Y\r\n1,a,b\r\n2,c,d\r\n",
         2,
         {{"X", "1", "a"}, {"Y", "2", "d"}}},
        {"no final line end", "Id,X,Y\r\n1,a,b\r\n2,c,d", 2, {{"Y", "2", "d"}}},
        {"blank lines between rows",
         "Id,X\r\n1,a\r\n\r\n\r\n2,b\r\n\r\n",
         2,
         {{"X", "1", "a"}, {"X", "2", "b"}}},
        {"CR only", "Id,X\r1,a\r2,b\r", 2, {{"X", "1", "a"}, {"X", "2", "b"}}},
        {"LF only is one header row", "Id,X\n1,a\n2,b\n", 0, {{"X", "1", ""}, {"X\n1", "", ""}}},
        {"LF inside a value stays", "Id,X,Y\r\n1,a\nb,c\r\n", 1, {{"X", "1", "a\nb"}, {"Y", "1", "c"}}},
        {"header only", "Id,X,Y\r\n", 0, {{"X", "1", ""}}},
        {"id trimmed, values untouched",
         "Id,X,Y\r\n 12 , a ,b \r\n",
         1,
         {{"X", "12", " a "}, {"Y", "12", "b "}}},
        {"tab and LF around the id", "Id,X\r\n\t7\t,v\r\n", 1, {{"X", "7", "v"}}},
        {"empty value", "Id,X,Y\r\n1,,b\r\n", 1, {{"X", "1", ""}, {"Y", "1", "b"}}},
        {"cells beyond the header ignored", "Id,X\r\n1,a,b,c\r\n", 1, {{"X", "1", "a"}}},
        {"empty first cell is blank", "Id,X\r\n,a\r\n1,b\r\n", 1, {{"X", "1", "b"}, {"X", "", ""}}},
        {"column names not trimmed", "Id, X\r\n1,a\r\n", 1, {{" X", "1", "a"}, {"X", "1", ""}}},
        {"cells hold other separators", "Id,X\r\n1,3|5:8^a#b\r\n", 1, {{"X", "1", "3|5:8^a#b"}}},
    };
    for (const FormatCase& c : cases) {
        // A new table for each case, because a failed load would otherwise leave the rows of the
        // case before.
        IDataTable table;
        ASSERT_TRUE(table.InitDataFromText(c.text, "Data/Probe")) << c.name;
        EXPECT_EQ(table.GetDataRow(), c.dataRows) << c.name;
        for (const Cell& cell : c.cells) {
            EXPECT_EQ(table.GetProperty(cell.column, std::string(cell.id)), cell.value)
                << c.name << ": " << cell.column << "_" << cell.id;
        }
    }
}

TEST(IDataTest, IntAndTextLookUpsAgree) {
    IDataTable table;
    ASSERT_TRUE(table.InitDataFromText("Id,X\r\n12,a\r\n007,b\r\n", "Data/Probe"));
    EXPECT_EQ(table.GetProperty("X", 12), "a");
    EXPECT_EQ(table.GetProperty("X", std::string("12")), "a");
    // Ids are compared as text, so "012" does not find "12". An int is looked up by its plain
    // digits, which is why 7 misses the row "007" below.
    EXPECT_EQ(table.GetProperty("X", std::string("012")), "");
    EXPECT_EQ(table.GetProperty("X", 7), "");
    EXPECT_EQ(table.GetProperty("X", std::string("007")), "b");
    EXPECT_EQ(table.GetProperty("Z", 12), "");
    // Ids come back as written and in file order. The column names leave out the first column,
    // which holds the ids.
    EXPECT_EQ(table.GetRowIds(), (std::vector<std::string>{"12", "007"}));
    EXPECT_EQ(table.GetColumnNames(), (std::vector<std::string>{"X"}));
}

struct BrokenCase {
    const char* name;
    const char* text;
    std::vector<const char*> mentions;  // what the error line must name
};

TEST(IDataTest, ABrokenFileIsAnErrorNamingLineAndColumnAndLoadsNothing) {
    const BrokenCase cases[] = {
        {"repeated id",
         "Id,X,Y\r\n1,a,b\r\n2,c,d\r\n1,e,f\r\n",
         {"Data/Probe", "line 4", "'1'", "'X'", "twice"}},
        {"repeated column", "Id,X,X\r\n1,a,b\r\n", {"Data/Probe", "line 1", "'X'", "twice"}},
        {"short row", "Id,X,Y,Z\r\n1,a,b,c\r\n2,d\r\n", {"Data/Probe", "line 3", "'2'", "'Y'", "2 cells"}},
        {"empty file", "", {"Data/Probe", "empty"}},
    };
    for (const BrokenCase& c : cases) {
        IDataTable table;
        Log::Capture capture;
        EXPECT_FALSE(table.InitDataFromText(c.text, "Data/Probe")) << c.name;
        EXPECT_FALSE(table.IsLoaded()) << c.name;
        // One broken file must give exactly one error line, however much of it is wrong.
        ASSERT_EQ(capture.Count(Log::Level::Error), 1) << c.name;
        for (const char* fragment : c.mentions) {
            EXPECT_TRUE(capture.Contains(Log::Level::Error, fragment)) << c.name << ": " << fragment;
            // The stored load error has to carry the same details as the log line.
            EXPECT_NE(table.GetLoadError().find(fragment), std::string::npos) << c.name << ": " << fragment;
        }
        // The sound rows read before the fault must not stay behind either.
        EXPECT_EQ(table.GetDataRow(), 0) << c.name;
        EXPECT_EQ(table.GetProperty("X", 1), "") << c.name;
    }
}

TEST(IDataTest, AFailedReloadKeepsWhatWasLoaded) {
    IDataTable table;
    ASSERT_TRUE(table.InitDataFromText("Id,X\r\n1,a\r\n", "Data/Probe"));
    Log::Capture capture;
    // The first row of this text is fine and would change the cell to "b". Since the repeated id
    // makes the load fail, the old "a" has to survive, so new rows may take over only after the
    // whole text has been accepted.
    EXPECT_FALSE(table.InitDataFromText("Id,X\r\n1,b\r\n1,c\r\n", "Data/Probe"));
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.GetProperty("X", 1), "a");
    EXPECT_EQ(table.GetDataRow(), 1);
}

TEST(IDataTest, FixtureFilesWithFaultsReportTheirRow) {
    // Points the assets root at the fixture folder, so InitData goes through real files here and
    // not through text given by the test.
    test::ScopedAssetsRoot root(std::filesystem::path(HL_TEST_FIXTURES) / "data");
    Log::Capture capture;
    IDataTable duplicate;
    EXPECT_FALSE(duplicate.InitData("Data/DuplicateId"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/DuplicateId: line 4 (row id '1'), column 'Name'"));
    IDataTable shortRow;
    EXPECT_FALSE(shortRow.InitData("Data/ShortRow"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/ShortRow: line 3 (row id '2'), column 'HP'"));
    IDataTable missing;
    EXPECT_FALSE(missing.InitData("Data/NoSuchTable"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/NoSuchTable: resource not found"));
}

TEST(IDataTest, ATableThatFailsToLoadIsTriedAgainOnTheNextRead) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    // The instance is shared by the whole process, so one left by another test would hide the
    // failed first load.
    ProbeTable::ResetInstance();
    const auto file = dir.path() / "Data" / "ProbeTable.csv";
    {
        // The capture covers only the two failing reads and ends before the good file is written.
        Log::Capture capture;
        EXPECT_EQ(ProbeTable::Instance().GetProperty("HP", 1), "");  // missing: an empty stand-in
        EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/ProbeTable"));
        // The caller got a usable empty table, but it was not stored as the instance. That is what
        // makes the next call to Instance load again.
        EXPECT_FALSE(ProbeTable::HasInstance());

        // The repeated id 1 makes the file fail as a whole, so the data row count below is 0 and
        // not 1.
        WriteFile(file, "Id,HP\r\n1,10\r\n1,11\r\n");  // broken: still not kept
        EXPECT_EQ(ProbeTable::Instance().GetDataRow(), 0);
        EXPECT_FALSE(ProbeTable::HasInstance());
    }
    WriteFile(file, "Id,HP,Speed,IsUse,List\r\n1,10,6.5,true,3|5\r\n");
    // No reset is needed after the file is repaired; this read loads it and keeps the instance.
    EXPECT_EQ(ProbeTable::Instance().GetHP(1), 10);
    EXPECT_TRUE(ProbeTable::HasInstance());

    // Kept from now on: a later change of the file shows only through RefreshData.
    WriteFile(file, "Id,HP,Speed,IsUse,List\r\n1,20,7,False,\r\n");
    EXPECT_EQ(ProbeTable::Instance().GetHP(1), 10);
    EXPECT_TRUE(ProbeTable::Instance().RefreshData());
    EXPECT_EQ(ProbeTable::Instance().GetHP(1), 20);
    // Drops the instance, which was filled from the temporary folder, so that later tests do not
    // read its rows.
    ProbeTable::ResetInstance();
}

TEST(IDataTest, TypedReadsOfBadCellsLogOnceAndGiveZero) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    // Row 1 is sound and shows that TRUE in capitals is accepted. Row 2 has a bad cell in each
    // column; the gap in "3||8" spoils the whole list and is not skipped.
    WriteFile(dir.path() / "Data" / "ProbeTable.csv",
              "Id,HP,Speed,IsUse,List\r\n1,12,6.5,TRUE,3|5|8\r\n2,x,,maybe,3||8\r\n");
    ProbeTable table;
    ASSERT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.GetHP(1), 12);
    EXPECT_FLOAT_EQ(table.GetSpeed(1), 6.5f);
    EXPECT_TRUE(table.GetIsUse(1));
    EXPECT_EQ(table.GetList(1), (std::vector<int>{3, 5, 8}));

    // Starts after the good reads, so the count below covers only the bad ones.
    Log::Capture capture;
    EXPECT_EQ(table.GetHP(2), 0);
    // The same bad cell again: it still gives 0 but must not add a second log line.
    EXPECT_EQ(table.GetHP(2), 0);
    EXPECT_FLOAT_EQ(table.GetSpeed(2), 0.0f);
    EXPECT_FALSE(table.GetIsUse(2));
    EXPECT_EQ(table.GetList(2), std::nullopt);
    EXPECT_EQ(table.GetHP(99), 0);
    // Six bad reads give five errors: HP, Speed, IsUse and List of row 2 and HP of row 99. The
    // repeated read of HP in row 2 adds none.
    EXPECT_EQ(capture.Count(Log::Level::Error), 5);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/ProbeTable row 2, column HP"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/ProbeTable row 99, column HP: no such cell"));
}

// A table whose number columns each hold one range, over the cells the test writes.
class RangedTable : public IData {
  public:
    std::span<const ColumnSpec> Columns() const override {
        // Static because the returned span only points at the array, which has to outlive the
        // call. Offset names no range, so its -50 in row 1 passes.
        static const ColumnSpec columns[] = {
            {"Count", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
            {"Health", ColumnKind::Float, nullptr, NumberRange::AboveZero},
            {"Gain", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
            {"Chance", ColumnKind::Float, nullptr, NumberRange::Share},
            {"Offset", ColumnKind::Float},
        };
        return columns;
    }
};

TEST(IDataTest, NumberColumnsAreHeldToTheirRangeAtTheEdges) {
    struct Case {
        const char* row;
        const char* problem;  // nullptr: the row passes
    };
    // Row 1 sits on every lower edge that is allowed, row 2 on the upper ones; each other row steps over one.
    const Case cases[] = {
        {"1,1,0.001,0,0,-50", nullptr},
        {"2,9999,9999,9999,1,50", nullptr},
        {"3,0,1,0,0,0", "row 3, column Count: 0 must be at least 1"},
        {"4,1,0,0,0,0", "row 4, column Health: 0 must be above 0"},
        {"5,1,1,-1,0,0", "row 5, column Gain: -1 must not be below 0"},
        {"6,1,1,0,1.01,0", "row 6, column Chance: 1.01 must be within 0..1"},
        {"7,1,1,0,-0.1,0", "row 7, column Chance: -0.1 must be within 0..1"},
        {"8,x,1,0,0,0", "row 8, column Count: \"x\" is not valid (an int)"},
    };
    // The cases go into one table, so a single check has to report each broken row without
    // stopping at the first.
    std::string text = "ID,Count,Health,Gain,Chance,Offset\r\n";
    for (const Case& c : cases)
        text += std::string(c.row) + "\r\n";
    RangedTable table;
    // Loading looks at the form of the table only. The "x" in row 8 is accepted here and reported
    // by CheckColumns.
    ASSERT_TRUE(table.InitDataFromText(text, "Data/RangedTable"));
    std::vector<std::string> problems;
    table.CheckColumns(problems);
    for (const Case& c : cases) {
        // Rows without a problem are covered by the total below: a false report on row 1 or 2
        // would raise it above 6.
        if (c.problem) {
            EXPECT_TRUE(test::Mentions(problems, c.problem)) << c.problem << "\nin:\n" << test::Join(problems);
        }
    }
    // One line per broken cell, and a cell that is no number is not held to the range as well.
    EXPECT_EQ(problems.size(), 6u) << test::Join(problems);
}

}  // namespace
}  // namespace hl
