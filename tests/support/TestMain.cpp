// The test program's entry: every test run gets a data folder of its own, so nothing a test saves can
// touch a player's real progress, and the console shows only errors.
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

int main(int argc, char** argv) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("hordeline-tests-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    ::setenv("HORDELINE_DATA_DIR", dir.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    hl::DataFolder::Set(dir);
    hl::Log::Init({}, std::getenv("HL_TEST_LOG") == nullptr);
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
