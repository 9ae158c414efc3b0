#pragma once
// What a headless run prints with --report json: the run's outcome plus what the streaming built and
// took back, and how many instances each pool ever built, sampled at each quarter of the run so that a
// reader can see the counts stop growing after warm-up.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace hl {

class RunReport {
  public:
    // `planned` is the run's length in seconds (0 when unknown: only the end is sampled).
    void Sample(double seconds, double planned);
    // Adds the scene's figures at the end of the run to `out`. When the game scene has been left (the
    // result screen leads back to the menus or into a fresh run), the last run as it stood then.
    void Fill(nlohmann::ordered_json& out, double seconds);
    // Keeps the run's figures as they stand; called just before the game scene is left.
    // Also adds the run to the `levels` list: level, result, stars, coins granted, its seconds and the
    // health left.
    void KeepRun(double seconds);
    // A game scene has started at `seconds` (the start of the next run's seconds).
    void RunStarted(double seconds) { runStartedAt_ = seconds; }
    const nlohmann::ordered_json& levels() const { return levels_; }

  private:
    void FillRun(nlohmann::ordered_json& out, double seconds);
    void TakeSample(double seconds);
    nlohmann::ordered_json kept_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json levels_ = nlohmann::ordered_json::array();
    double runStartedAt_ = 0.0;
    int runsLeft_ = 0;
    int nextQuarter_ = 1;
    std::vector<double> sampleTimes_;
    std::map<std::string, std::vector<int>> poolBuilt_;
};

}  // namespace hl
