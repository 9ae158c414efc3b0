/*
 * Maps layer indices to names, and names to mask bits, through one table shared by the whole
 * process. Name lookups scan that table from index 0 up, and both GetMask forms fold their names
 * through AddName, which leaves the mask as it was when a name is not found.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Log.h"

#include <array>

namespace hl {
namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    // What stops beams (and, by its tag "Wall", bullets and missiles).
    n[8] = "Wall";
    n[9] = "Guide";
    return n;
}

// The table is built on first use, so it is ready even for a call made while other statics are
// still being initialised.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

const std::string kEmpty;

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // If two layers share a name, the lower index wins.
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return kEmpty;
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::Bit(int layer) {
    if (layer < 0 || layer >= kLayerCount) return 0u;
    return 1u << static_cast<unsigned>(layer);
}

uint32_t LayerMask::AddName(uint32_t mask, std::string_view name) {
    int layer = NameToLayer(name);
    if (layer < 0) {
        Log::Error("layer mask: no layer is named '{}'", name);
        return mask;
    }
    // With the default names, adding "Wall" to mask 1 finds layer 8 and gives 0x101.
    return mask | Bit(layer);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names)
        mask = AddName(mask, n);
    return mask;
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const std::string& n : names)
        mask = AddName(mask, n);
    return mask;
}

bool LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("layer {} cannot be named '{}': layers are 0 to {}", layer, name, kLayerCount - 1);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetToDefaults() {
    Names() = DefaultNames();
}

}  // namespace hl
