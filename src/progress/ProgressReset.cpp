/*
 * Swaps the document inside the given PlayerData for a copy of its shipped defaults. Run writes
 * the backup before it changes anything in memory, and holds the old document until SaveData has
 * succeeded, so that a failed write can be undone. The Result shows how far it got: backupFile is
 * set once the backup is written, ok only after the new save is.
 */
#include "progress/ProgressReset.h"

#include "platform/engine/Log.h"
#include "progress/FileTool.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"

#include <fmt/format.h>

#include <array>

namespace hl {

namespace {

// Settings that live in the save data but are not progress.
constexpr std::array<const char*, 4> kKeptKeys{"MusicVolume", "SoundVolume", "MusicState", "SoundState"};

}  // namespace

std::string ProgressReset::BackupName(const std::string& saveName, long long ticks) {
    const GameClock::Date d = GameClock::ToDate(ticks);
    return fmt::format("{}-backup-{:04}-{:02}-{:02}-{:02}{:02}.json", saveName, d.year, d.month, d.day, d.hour,
                       d.minute);
}

ProgressReset::Result ProgressReset::Run(PlayerData& save) {
    Result r;
    const std::string base = BackupName(save.DataFileName, GameClock::NowTicks());
    // A second reset within the same minute keeps the first backup.
    std::string name = base;
    // The last five characters of base are ".json", so "x-0930.json" becomes "x-0930-2.json". Each
    // try starts from base again, so the numbers do not pile up.
    for (int n = 2; FileTool::IsFileExists(name) && n < 100; ++n)
        name = base.substr(0, base.size() - 5) + "-" + std::to_string(n) + ".json";
    // Broken UTF-8 in the save is written as U+FFFD; the default handler would throw here instead.
    const std::string text =
        save.miniJsonData.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!FileTool::createORwriteFile(name, text)) {
        r.error = "无法写入备份文件，进度没有重置";
        Log::Error("progress reset: the backup {} could not be written; nothing was reset",
                   FileTool::FullPath(name).string());
        return r;
    }
    r.backupFile = name;

    PlayerData::Json previous = save.miniJsonData;
    PlayerData::Json fresh = save.miniOriginalFileJsonData;
    // A key the old save lacks keeps its shipped default.
    for (const char* key : kKeptKeys)
        if (auto it = previous.find(key); it != previous.end()) fresh[key] = *it;
    save.miniJsonData = std::move(fresh);
    if (!save.SaveData()) {
        save.miniJsonData = std::move(previous);
        r.error = "无法保存新的进度，进度没有重置";
        Log::Error("progress reset: the fresh save could not be written; the previous data stays (backup {})",
                   FileTool::FullPath(name).string());
        return r;
    }
    Log::Info("progress reset: the previous save is kept as {}", FileTool::FullPath(name).string());
    r.ok = true;
    return r;
}

}  // namespace hl
