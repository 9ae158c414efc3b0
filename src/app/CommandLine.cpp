/*
 * Turns the argument list into Options, or into an exit code with the message already printed.
 * CLI11 does the first pass and checks single values; the code after it checks numbers, ranges and
 * combinations that need more than one option. Several options land in local variables first and
 * are copied to Options once they have passed. The order matters for campaigns: their block sets
 * the speed text before it is turned into speedMax. --clock acts on GameClock during parsing, so
 * parsing also changes state outside the result.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "progress/GameClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace hl {

// Help and version set exit code 0, and a refused command line sets 2. The options may be only
// partly filled then, so they are of use only when no exit code was set.
CommandLine::Result CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& sceneNames) {
    Result r;
    Options& o = r.options;
    CLI::App app{"hordeline: run right, shoot the horde, grow your hero.", "hordeline"};
    app.set_version_flag("--version", "hordeline 0.1");

    // CLI11 keeps references to these locals and writes to them during app.parse, so they have to
    // be declared before it and live until it is done.
    std::string speed;
    std::string window;
    long long frames = 0;
    double seconds = 0;
    std::string seed;

    app.add_flag("--headless", o.headless, "Run without a window, drawing offscreen");
    app.add_option("--scene", o.scene, "Scene to start in")->check(CLI::IsMember(sceneNames));
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames (1 to 60000000)");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Stop after S simulated seconds (up to 1000000)");
    framesOpt->excludes(secondsOpt);
    std::vector<std::string> until;
    // Takes one word or two, as in 'end' or 'level 12'. CLI11 only counts the words; what they say
    // is checked after parsing.
    auto* untilOpt = app.add_option("--until", until,
                                    "'end': stop once the run's result screen has been shown; 'level N': once "
                                    "the level to challenge is N and its information is shown")
                         ->expected(1, 2);
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the game's random source");
    app.add_option("--speed", speed, "'max': headless runs as fast as they can")
        ->check(CLI::IsMember({"max", "real"}));
    app.add_option("--data-dir", o.dataDir, "Folder for the save file, settings, log and screenshots");
    app.add_option("--assets", o.assetsDir, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", o.screenshot, "Write the final frame to this PNG file");
    std::string report;
    app.add_option("--report", report, "'json': print the run's outcome as one JSON object")
        ->check(CLI::IsMember({"json"}));
    app.add_option("--quality", o.quality, "Force the device quality class")
        ->check(CLI::IsMember({"low", "middle", "high"}));
    app.add_option("--window", window, "Window size, e.g. 1280x720");
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
    int level = 0, character = 0;
    auto* levelOpt =
        app.add_option("--level", level, "Campaign level the game scene plays")->check(CLI::Range(1, 9999));
    app.add_option("--mode", o.mode, "'level' (campaign) or 'endless'")
        ->check(CLI::IsMember({"level", "endless"}));
    auto* characterOpt =
        app.add_option("--character", character, "Hero to play, as type x 100 + level (e.g. 101)")
            ->check(CLI::Range(101, 9999));
    app.add_flag("--bot", o.bot, "Let the built-in player drive the hero");
    app.add_flag("--validate-content", o.validateContent,
                 "Check every table and template, report problems, exit");
    std::string clock;
    auto* clockOpt = app.add_option("--clock", clock,
                                    "Move the game's wall clock: +1d, -12h, +90m, +30s, or a local time "
                                    "such as 2027-01-02T09:00:00");
    auto* campaignOpt = app.add_flag("--campaign", o.campaign,
                                     "Let the bot play the whole campaign from a fresh save, upgrading between "
                                     "levels (headless, --speed max, --bot implied); with --report json");
    std::string seeds;
    auto* seedsOpt = app.add_option("--seeds", seeds, "With --campaign: the seeds to play, e.g. 1-5 or 3");
    // The empty group keeps this flag out of the help text. CampaignRunner passes it to the child
    // runs it starts.
    app.add_flag("--campaign-play", o.campaignPlay)->group("");
    app.add_flag("--verbose", o.verbose, "Show every log line on the console, not only warnings and errors");

    try {
        // CLI11 reports help, version and errors by throwing. The help and version exceptions
        // derive from ParseError, so their handlers must come first, or both would end as errors
        // with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        r.exitCode = 0;
        return r;
    } catch (const CLI::CallForVersion&) {
        std::printf("hordeline 0.1\n");
        r.exitCode = 0;
        return r;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hordeline: %s\nRun 'hordeline --help' for the options.\n", e.what());
        r.exitCode = 2;
        return r;
    }
    // Checked here rather than by CLI11: its range checks let NaN through.
    if (*framesOpt && (frames < 1 || frames > Options::kMaxFrames)) {
        // The message quotes the text as it was typed, not the parsed number.
        std::fprintf(stderr, "hordeline: --frames: expected a whole number from 1 to %lld, got '%s'\n",
                     Options::kMaxFrames, framesOpt->as<std::string>().c_str());
        r.exitCode = 2;
        return r;
    }
    // The condition states what is accepted and negates it, so NaN and infinity are refused along
    // with zero, negative and too large values.
    if (*secondsOpt && !(std::isfinite(seconds) && seconds > 0.0 && seconds <= Options::kMaxSeconds)) {
        std::fprintf(stderr, "hordeline: --seconds: expected a number above 0 and at most %.0f, got '%s'\n",
                     Options::kMaxSeconds, secondsOpt->as<std::string>().c_str());
        r.exitCode = 2;
        return r;
    }
    if (*untilOpt) {
        // Starts at 0 because from_chars leaves it untouched when there are no digits or the
        // number does not fit, and n >= 1 then refuses it. Comparing the end pointer refuses
        // trailing text such as '12x'.
        int n = 0;
        const bool end = until.size() == 1 && until[0] == "end";
        const bool level = until.size() == 2 && until[0] == "level" &&
                           std::from_chars(until[1].data(), until[1].data() + until[1].size(), n).ptr ==
                               until[1].data() + until[1].size() &&
                           n >= 1 && n <= 9999;
        if (!end && !level) {
            std::string given;
            for (const auto& u : until) given += (given.empty() ? "" : " ") + u;
            std::fprintf(stderr, "hordeline: --until: expected 'end' or 'level N' (N from 1 to 9999), got '%s'\n",
                         given.c_str());
            r.exitCode = 2;
            return r;
        }
        o.until = until[0];
        // untilLevel stays unset for 'end', so its having a value tells the two forms apart.
        if (level) o.untilLevel = n;
    }
    if (*clockOpt) {
        if (!GameClock::ApplyOption(clock)) {
            std::fprintf(stderr,
                         "hordeline: --clock: expected a shift such as +1d, -12h, +90m or +30s, or a date "
                         "and time such as 2027-01-02T09:00:00, got '%s'\n",
                         clock.c_str());
            r.exitCode = 2;
            return r;
        }
    }
    // The text is kept as well as applied, because CampaignRunner hands it on to each child, which
    // has to shift its own clock.
    if (*clockOpt) o.clock = clock;
    if (*seedsOpt) {
        if (!o.campaign) {
            std::fprintf(stderr, "hordeline: --seeds needs --campaign\n");
            r.exitCode = 2;
            return r;
        }
        if (*seedOpt) {
            std::fprintf(stderr, "hordeline: give either --seed or --seeds, not both\n");
            r.exitCode = 2;
            return r;
        }
        // A lone number is a range of one: '3' gives first and last 3. For '1-5' the first parse
        // stops at the minus sign and the second reads 5 up to the end of the text. Reading *mid
        // is allowed because the branch before it has ruled out the end.
        unsigned long long first = 0, last = 0;
        const char* b = seeds.data();
        const char* e = b + seeds.size();
        auto [mid, ec1] = std::from_chars(b, e, first);
        bool ok = ec1 == std::errc() && mid != b;
        if (ok && mid == e) {
            last = first;
        } else if (ok && *mid == '-') {
            auto [tail, ec2] = std::from_chars(mid + 1, e, last);
            ok = ec2 == std::errc() && tail == e && tail != mid + 1;
        } else {
            ok = false;
        }
        // The order of the tests matters: the numbers are unsigned, so last - first would wrap if
        // last were smaller. The difference is one less than the count, 4 for '1-5', hence >=
        // against the limit.
        if (!ok || last < first || last - first >= Options::kMaxCampaignSeeds) {
            std::fprintf(stderr,
                         "hordeline: --seeds: expected a seed or a range such as 1-5 (at most %d seeds), got '%s'\n",
                         Options::kMaxCampaignSeeds, seeds.c_str());
            r.exitCode = 2;
            return r;
        }
        // Ends on equality instead of testing s <= last, which would always hold if last were the
        // largest value of the type, and the loop would wrap around to 0.
        for (unsigned long long s = first;; ++s) {
            o.seeds.push_back(s);
            if (s == last) break;
        }
    }
    if (o.campaign || o.campaignPlay) {
        // The campaign plays from the menus on its own terms: a run setting of the game scene, a fixed
        // length or a single result has no meaning there.
        const std::pair<CLI::Option*, const char*> refused[] = {
            {app.get_option("--scene"), "--scene"},       {levelOpt, "--level"},
            {app.get_option("--mode"), "--mode"},         {characterOpt, "--character"},
            {app.get_option("--screenshot"), "--screenshot"}, {framesOpt, "--frames"},
            {secondsOpt, "--seconds"},
        };
        // An option converts to true when it was given on the command line, so defaults are not
        // refused. The child runs pass through the same check.
        for (const auto& [opt, name] : refused) {
            if (*opt) {
                std::fprintf(stderr, "hordeline: --campaign cannot be combined with %s\n", name);
                r.exitCode = 2;
                return r;
            }
        }
        // until[0] exists here, since the option takes at least one word.
        if (*untilOpt && until[0] != "level") {
            std::fprintf(stderr, "hordeline: --campaign takes only '--until level N' (stop before level N)\n");
            r.exitCode = 2;
            return r;
        }
        if (o.campaign && !(report == "json")) {
            std::fprintf(stderr, "hordeline: --campaign needs --report json (its figures are its only output)\n");
            r.exitCode = 2;
            return r;
        }
        // These override what was given: even with '--speed real' the text becomes "max", which
        // sets speedMax further down.
        o.headless = true;
        o.bot = true;
        speed = "max";
    }
    (void)campaignOpt;
    // Copied only when given, so that code such as CampaignRunner::Run can tell a missing seed
    // from a chosen one and use its default.
    if (*framesOpt) o.frames = frames;
    if (*secondsOpt) o.seconds = seconds;
    if (*seedOpt) {
        // Digits only: a minus sign would wrap around to a huge seed instead of being refused.
        unsigned long long value = 0;
        auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        // The whole text has to be used up, so '12abc' is refused, and a number too large for the
        // type comes back as an error code.
        if (seed.empty() || ec != std::errc() || end != seed.data() + seed.size()) {
            std::fprintf(stderr, "hordeline: --seed: expected a whole number from 0 to %llu, got '%s'\n",
                         std::numeric_limits<unsigned long long>::max(), seed.c_str());
            r.exitCode = 2;
            return r;
        }
        o.seed = value;
    }
    if (*levelOpt) o.level = level;
    if (*characterOpt) o.character = character;
    o.speedMax = speed == "max";
    o.reportJson = report == "json";
    if (!window.empty()) {
        int w = 0, h = 0;
        char tail = 0;
        // The extra %c catches trailing text: '1280x720' fills two values and passes, '1280x720p'
        // fills three and '1280' only one, and both are refused. Sizes from 320x200 to 8192x8192
        // are accepted, limits included.
        if (std::sscanf(window.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 320 || h < 200 || w > 8192 ||
            h > 8192) {
            std::fprintf(stderr, "hordeline: --window: expected WIDTHxHEIGHT such as 1280x720, got '%s'\n",
                         window.c_str());
            r.exitCode = 2;
            return r;
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    return r;
}

}  // namespace hl
