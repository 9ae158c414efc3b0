#pragma once
// The 32 named layers of the game. Layer i is bit i of a mask; names are project settings, shared by
// every scene. Layers without a name are still usable by index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAll = 0xFFFFFFFFu;
    static constexpr uint32_t kNone = 0u;

    // The layer index of a name; -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers. Unknown names are logged and left out.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static uint32_t GetMask(const std::vector<std::string>& names);
    // The mask of one layer index (0 when out of range).
    static uint32_t Bit(int layer);

    // Names a layer (an empty name clears it). False, with a logged error, when the index is out of range.
    static bool Define(int layer, std::string name);
    // Back to the built-in names only (tests that define layers restore them with this).
    static void ResetToDefaults();

  private:
    static uint32_t AddName(uint32_t mask, std::string_view name);
};

}  // namespace hl
