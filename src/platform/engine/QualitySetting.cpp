/*
 * Picks the device quality class on the first read and keeps it in g_level, unless Force has set
 * it before.
 */
#include "platform/engine/QualitySetting.h"

#include "platform/engine/Device.h"

#include <optional>

namespace hl {
namespace {
std::optional<DeviceQualityLevel> g_level;
}

DeviceQualityLevel QualitySetting::Decide(bool accelerated, int graphicsMemoryMB, int systemMemoryMB,
                                          int processors) {
    if (!accelerated) return DeviceQualityLevel::Low;
    // All three limits are exclusive: 181 MB graphics, 1025 MB system memory and 2 processors give
    // High, while 180 MB graphics gives Middle.
    if (graphicsMemoryMB > 180 && systemMemoryMB > 1024 && processors > 1) return DeviceQualityLevel::High;
    return DeviceQualityLevel::Middle;
}

DeviceQualityLevel QualitySetting::Level() {
    if (!g_level) {
        g_level = Decide(Device::graphicsAccelerated(), Device::graphicsMemorySize(),
                         Device::systemMemorySize(), Device::processorCount());
    }
    return *g_level;
}

void QualitySetting::Force(DeviceQualityLevel level) {
    g_level = level;
}
void QualitySetting::Reset() {
    g_level.reset();
}

}  // namespace hl
