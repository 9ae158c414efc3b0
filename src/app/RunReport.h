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
    // Adds the scene's figures at the end of the run to `out`.
    void Fill(nlohmann::ordered_json& out, double seconds);

  private:
    void TakeSample(double seconds);
    int nextQuarter_ = 1;
    std::vector<double> sampleTimes_;
    std::map<std::string, std::vector<int>> poolBuilt_;
};

}  // namespace hl
