#pragma once
// The prize-exchange event's settings that the road needs: whether the event is on and how likely a
// colour egg is to show. The desktop has no such event: both come from "prize-exchange.json" in the data
// folder ({"enabled": true, "eggProbability": 0.2}) and are off when the file is absent, so eggs never
// show unless switched on. Read once per process; a broken file is logged and leaves the event off.
#include <filesystem>

namespace hl {

class PrizeExchangeSetting {
  public:
    static constexpr const char* kFileName = "prize-exchange.json";

    // Read from the data folder on first use.
    static PrizeExchangeSetting& Instance();

    bool enabled() const { return enabled_; }
    // Between 0 and 1.
    float eggProbability() const { return eggProbability_; }

    // Reads the settings from `path`; off when the file is absent or broken.
    void Load(const std::filesystem::path& path);
    // For tests and tools.
    void Set(bool enabled, float eggProbability);

  private:
    bool enabled_ = false;
    float eggProbability_ = 0.0f;
};

}  // namespace hl
