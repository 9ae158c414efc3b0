#pragma once
// The command line of the game. Parse returns the options, or an exit code when the program should stop
// (0 after --help, 2 for an unknown or invalid option or a value the game cannot honour, with the
// message already printed).
#include <optional>
#include <string>
#include <vector>

namespace hl {

struct Options {
    // The longest run the game agrees to simulate: about eleven days at 60 frames a second.
    static constexpr double kMaxSeconds = 1.0e6;
    static constexpr long long kMaxFrames = 60'000'000;
    static constexpr int kMaxCampaignSeeds = 100;

    bool headless = false;
    std::string scene;  // empty: the default first scene
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<unsigned long long> seed;
    bool speedMax = false;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    bool reportJson = false;
    std::string quality;  // "", "low", "middle", "high"
    int windowWidth = 0;  // 0: from settings.json
    int windowHeight = 0;
    bool fullscreen = false;
    bool validateContent = false;
    // The run the game scene plays; unset keeps what the save data holds.
    std::optional<int> level;
    std::string mode;  // "", "level", "endless"
    std::optional<int> character;
    bool bot = false;
    // "end": a run stops once its result screen has been shown (after its star animation), or at
    // --frames/--seconds, whichever comes first.
    // "level" with untilLevel: a headless run stops once the level to challenge has reached untilLevel
    // and the menus show its information (or at --frames/--seconds).
    std::string until;
    std::optional<int> untilLevel;
    bool verbose = false;  // the console shows every log line, not only warnings and errors
    std::string clock;     // the --clock text as given (a campaign passes it on to each seed's run)
    // --campaign: the bot plays the campaign from a fresh save per seed (each in its own process and
    // data folder "campaign-seed-N" under the data folder), shopping between levels; --seeds A-B or N.
    bool campaign = false;
    std::vector<unsigned long long> seeds;
    // The run of one seed inside a campaign (set by the campaign for its child runs; not listed).
    bool campaignPlay = false;
};

class CommandLine {
  public:
    struct Result {
        Options options;
        std::optional<int> exitCode;
    };
    // `sceneNames` are the registered scenes; --scene must name one of them.
    static Result Parse(int argc, char** argv, const std::vector<std::string>& sceneNames);
};

}  // namespace hl
