/*
 * Runs ValidateTables over whole asset folders: the shipped one, which must raise no problem, and
 * a temporary one holding a damaged copy of the model table and nothing else.
 */
#include "data/TableValidator.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(TableValidatorTest, ShippedTablesHaveNoProblems) {
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
    std::vector<std::string> problems;
    EXPECT_TRUE(ValidateTables(problems)) << Join(problems);
}

TEST(TableValidatorTest, ReportsBrokenCellsAndMissingTablesByRowAndColumn) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    // Opening a file for writing does not create its folder, so the folder has to exist first.
    std::filesystem::create_directories(dir.path() / "Data");
    // The shipped model table with one health cell emptied, one level dipping and one cost type wrong.
    std::ifstream in(std::filesystem::path(HL_SOURCE_ASSETS) / "Data" / "ModelData.csv", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finds a row by the line break before its id, so the id cannot match inside another cell.
    // Columns count from 0, the id itself: for column 9 it steps past nine commas, then replaces
    // up to the next comma or line end. A failed ASSERT_NE leaves only this lambda, not the test.
    auto replaceRow = [&text](const std::string& id, int column, const std::string& value) {
        size_t at = text.find("\r\n" + id + ",");
        ASSERT_NE(at, std::string::npos);
        size_t cell = at + 2;
        for (int i = 0; i < column; ++i)
            cell = text.find(',', cell) + 1;
        text.replace(cell, text.find_first_of(",\r", cell) - cell, value);
    };
    replaceRow("205", 9, "");      // HP
    replaceRow("310", 10, "1");    // Speed below level 9
    replaceRow("402", 5, "Gold");  // UpgradeCostType
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tables are read.
    std::ofstream(dir.path() / "Data" / "ModelData.csv", std::ios::binary) << text;

    Log::Capture capture;
    std::vector<std::string> problems;
    EXPECT_FALSE(ValidateTables(problems));
    EXPECT_TRUE(Mentions(problems, "Data/ModelData row 205, column HP")) << Join(problems);
    EXPECT_TRUE(Mentions(problems, "Data/ModelData row 310, column Speed: lower than at level 9"))
        << Join(problems);
    EXPECT_TRUE(Mentions(problems, "Data/ModelData row 402, column UpgradeCostType")) << Join(problems);
    // An absent table does not stop the check: the faults in the model table are reported in the
    // same run.
    EXPECT_TRUE(Mentions(problems, "Data/PlayerSkillData: resource not found")) << Join(problems);
}

}  // namespace
}  // namespace hl
