// Replays each fuzz target's committed corpus (fuzz/corpus/<target>/) through its entry function in the
// normal build, so an input that once broke a loader fails the tests if the fault comes back.
#include "FuzzTargets.h"

#include "platform/engine/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace hl {
namespace {
namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const uint8_t*, size_t);
};

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryInputRunsClean) {
    const fs::path dir = fs::path(HL_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> inputs;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    EXPECT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        auto bytes = SafeFile::ReadAll(input);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(GetParam().entry(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"table_loader", fuzz::TableLoader},
                                           Target{"level_content", fuzz::LevelContent},
                                           Target{"template_loader", fuzz::TemplateLoader},
                                           Target{"save_loader", fuzz::SaveLoader}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hl
