#pragma once
// The device quality class, decided once: Low without a hardware-accelerated renderer; otherwise High
// when graphics memory exceeds 180 MB, system memory exceeds 1024 MB and there is more than one
// processor; else Middle. `--quality` forces a level.
namespace hl {

enum class DeviceQualityLevel { High = 0, Middle = 1, Low = 2 };

class QualitySetting {
  public:
    static DeviceQualityLevel Level();
    static DeviceQualityLevel Decide(bool accelerated, int graphicsMemoryMB, int systemMemoryMB,
                                     int processors);
    static void Force(DeviceQualityLevel level);
    static void Reset();  // decide again on the next read (tests)
};

}  // namespace hl
