#pragma once
// Scratch folders for the fuzz targets, one per name and process, removed when the process ends.
#include <filesystem>

namespace hl::fuzz {

const std::filesystem::path& ScratchDir(const char* name);

}  // namespace hl::fuzz
