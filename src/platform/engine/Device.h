#pragma once
// What the game knows about the machine: graphics interface, memory and processors (from SDL), and
// a stable device identifier.
#include <string>

namespace hl {

class Device {
  public:
    // The display reports its renderer once it exists; headless runs report a software renderer.
    static void SetGraphics(const std::string& rendererName, bool accelerated, int graphicsMemoryMB);
    static const std::string& graphicsDeviceName();
    static bool graphicsAccelerated();
    // SDL cannot tell video memory; an accelerated renderer is assumed to share half the system memory.
    static int graphicsMemorySize();
    static int systemMemorySize();
    static int processorCount();
    // /etc/machine-id, or a random identifier kept in the preferences where that is missing.
    static const std::string& deviceUniqueIdentifier();
};

}  // namespace hl
