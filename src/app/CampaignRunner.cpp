/*
 * Plays a campaign by starting this same program again for each seed, one after the other, and
 * merges the JSON the children print into one report. Run locks the data folder, gives each seed
 * an emptied folder of its own and hands the arguments to CampaignRunChild, which returns the
 * child's output and exit code. FirstLevelNotWon then tells from the child's level entries whether
 * the seed got through. Summarize builds entries of that shape from runs and shopping visits; Run
 * does not call it. The merged report is printed once, after the last seed.
 */
#include "app/CampaignRunner.h"

#include "data/MissionReachValidator.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/Resources.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace hl {

namespace {

// Starts out as a failure: a missing pipe or a failed fork returns exit code 1 and no output,
// which Run then treats as a run without a report.
struct CampaignChildResult {
    int exitCode = 1;
    std::string out;
};

// Runs this program with `args`, its standard output collected (the console log stays on stderr).
CampaignChildResult CampaignRunChild(const std::vector<std::string>& args) {
    CampaignChildResult result;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "hordeline: --campaign: cannot find the program itself: %s\n", ec.message().c_str());
        return result;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        std::fprintf(stderr, "hordeline: --campaign: no pipe: %s\n", std::strerror(errno));
        return result;
    }
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::fprintf(stderr, "hordeline: --campaign: cannot start a run: %s\n", std::strerror(errno));
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // argv holds bare pointers into `program` and `copy`, so neither may change once they are
        // taken. The copy is needed because execv wants writable char pointers and `args` is
        // const.
        std::vector<char*> argv;
        std::string program = self.string();
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails, since on success it does not return. _exit then skips the
        // exit handlers inherited from the parent.
        std::fprintf(stderr, "hordeline: --campaign: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The output is drained before waitpid: a child that writes more than the pipe holds would
    // block while the parent waits for it to end. The parent's own write end has to be closed by
    // now, or read would never report the end of the stream.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
        if (n > 0) result.out.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal gets 128 plus the signal number, as in a shell, so signal 9 gives
    // 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return result;
}

}  // namespace

int CampaignRunner::DefaultUntilLevel() {
    return MissionReachValidator::kCampaignLevels + 1;
}

// `until` itself is not checked: 5 looks at levels 1 to 4, and 1 looks at none and returns 0. One
// entry with the result "won" is enough for a level. If `levels` is not an array, nothing counts
// as won.
int CampaignRunner::FirstLevelNotWon(const nlohmann::ordered_json& levels, int until) {
    const int last = std::min(until - 1, MissionReachValidator::kCampaignLevels);
    for (int level = 1; level <= last; ++level) {
        bool won = false;
        if (levels.is_array())
            for (const auto& e : levels)
                if (e.value("level", 0) == level && e.value("result", std::string()) == "won") won = true;
        if (!won) return level;
    }
    return 0;
}

// Returns 2 when the folder is in use, 1 when it cannot be locked, a seed's folder cannot be made
// or a seed failed, and 0 otherwise. A seed folder that cannot be made ends the whole campaign
// without JSON, while a failed child lets the other seeds go on.
int CampaignRunner::Run(const Options& options) {
    namespace fs = std::filesystem;
    const fs::path base = options.dataDir.empty() ? DataFolder::Path() : fs::path(options.dataDir);
    std::error_code made;
    fs::create_directories(base, made);
    // The seeds' folders are emptied first: not while another game or campaign uses this data folder.
    DataFolderLock lock;
    if (!lock.Acquire(base)) {
        std::fprintf(stderr, "hordeline: %s\n", lock.error().c_str());
        return lock.inUse() ? 2 : 1;
    }
    const int until = options.untilLevel.value_or(DefaultUntilLevel());
    std::vector<unsigned long long> seeds = options.seeds;
    if (seeds.empty()) seeds.push_back(options.seed.value_or(1));
    nlohmann::ordered_json out;
    out["campaign"]["seeds"] = seeds;
    out["campaign"]["untilLevel"] = until;
    out["campaign"]["runs"] = nlohmann::ordered_json::array();
    out["levels"] = nlohmann::ordered_json::array();
    int errors = 0;
    int exitCode = 0;
    for (unsigned long long seed : seeds) {
        const fs::path folder = base / ("campaign-seed-" + std::to_string(seed));
        std::error_code ec;
        fs::remove_all(folder, ec);  // a fresh save for every seed
        fs::create_directories(folder, ec);
        if (ec) {
            std::fprintf(stderr, "hordeline: --campaign: the data folder %s cannot be made: %s\n", folder.c_str(),
                         ec.message().c_str());
            return 1;
        }
        // The child is told `until` even when it is the default, so both processes use the same
        // stop level. Optional settings are added only when they were given.
        std::vector<std::string> args = {"--campaign-play", "--report", "json", "--seed", std::to_string(seed),
                                          "--data-dir", folder.string(), "--until", "level", std::to_string(until)};
        if (!options.assetsDir.empty()) args.insert(args.end(), {"--assets", options.assetsDir});
        if (!options.clock.empty()) args.insert(args.end(), {"--clock", options.clock});
        if (!options.quality.empty()) args.insert(args.end(), {"--quality", options.quality});
        const CampaignChildResult child = CampaignRunChild(args);
        nlohmann::ordered_json run;
        run["seed"] = seed;
        run["exitCode"] = child.exitCode;
        // With exceptions off, broken or empty output becomes a discarded value instead of a
        // throw. The run entry of such a seed keeps just its seed and exit code.
        nlohmann::ordered_json report = nlohmann::ordered_json::parse(child.out, nullptr, false);
        if (report.is_discarded() || !report.is_object()) {
            std::fprintf(stderr, "hordeline: --campaign: the run of seed %llu printed no report (exit code %d)\n",
                         seed, child.exitCode);
            exitCode = 1;
            out["campaign"]["runs"].push_back(run);
            continue;
        }
        if (child.exitCode != 0) exitCode = 1;
        run["seconds"] = report.value("seconds", 0.0);
        run["reachedLevel"] = report.contains("campaignReached") ? report["campaignReached"] : nlohmann::ordered_json(0);
        errors += report.value("errors", 0);
        const nlohmann::ordered_json seedLevels =
            report.contains("campaignLevels") ? report["campaignLevels"] : nlohmann::ordered_json::array();
        for (const auto& entry : seedLevels) out["levels"].push_back(entry);
        // A seed that did not get through is a failed run, not a shorter campaign.
        const int notWon = FirstLevelNotWon(seedLevels, until);
        run["finished"] = notWon == 0;
        if (notWon != 0) {
            std::fprintf(stderr, "hordeline: --campaign: the run of seed %llu stopped without winning level %d\n",
                         seed, notWon);
            exitCode = 1;
        }
        out["campaign"]["runs"].push_back(run);
    }
    out["errors"] = errors;
    std::printf("%s\n", out.dump().c_str());
    return exitCode;
}

// Neighbouring runs of one level form one entry; the same level played again later gets another.
// As visit i precedes run i, the shopping after run k is visit k + 1. With runs of levels 1, 1, 2
// and four visits, level 1 has two tries and the spending of visits 1 and 2, level 2 has that of
// visit 3, and visit 0 counts in no entry.
nlohmann::ordered_json CampaignRunner::Summarize(const nlohmann::ordered_json& runs,
                                                 const std::vector<CampaignShopper::Visit>& visits,
                                                 unsigned long long seed, const CampaignShopper::Owned& ownedNow) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    const size_t n = runs.is_array() ? runs.size() : 0;
    size_t i = 0;
    while (i < n) {
        const int level = runs[i].value("level", 0);
        size_t last = i;
        while (last + 1 < n && runs[last + 1].value("level", 0) == level) ++last;
        int earned = 0, spentCoins = 0, spentJewels = 0;
        CampaignShopper::Owned upgrades = ownedNow;
        for (size_t k = i; k <= last; ++k) {
            earned += runs[k].value("coins", 0);
            if (k + 1 < visits.size()) {
                spentCoins += visits[k + 1].coinsSpent;
                spentJewels += visits[k + 1].jewelsSpent;
            }
        }
        if (last + 1 < visits.size()) upgrades = visits[last + 1].owned;
        const auto& final = runs[last];
        nlohmann::ordered_json entry;
        entry["seed"] = seed;
        entry["level"] = level;
        entry["result"] = final.value("result", std::string("none"));
        entry["tries"] = static_cast<int>(last - i + 1);
        entry["seconds"] = final.value("seconds", 0.0);
        entry["hpLeft"] = final.value("hpLeft", 0.0);
        entry["stars"] = final.value("stars", 0);
        entry["coinsEarned"] = earned;
        entry["coinsSpent"] = spentCoins;
        entry["jewelsSpent"] = spentJewels;
        entry["upgrades"] = {{"heroes", upgrades.heroes}, {"weapons", upgrades.weapons}};
        out.push_back(std::move(entry));
        i = last + 1;
    }
    return out;
}

}  // namespace hl
