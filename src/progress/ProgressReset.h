#pragma once
// Starting the game over from the settings screen: the current save is first copied, as readable JSON,
// to a dated file in the data folder (PlayerData-backup-2027-01-01-0930.json, the time from GameClock),
// then the save data goes back to the shipped defaults and is saved. The music and sound settings are
// kept: they are the player's settings, not progress. A backup that cannot be written stops the reset
// before anything changes; a fresh save that cannot be written puts the old data back.
#include <string>

namespace hl {

class PlayerData;

class ProgressReset {
  public:
    struct Result {
        bool ok = false;
        std::string backupFile;  // file name in the data folder, when one was written
        std::string error;       // what the settings screen shows when not ok
    };
    static Result Run(PlayerData& save);
    // "PlayerData-backup-2027-01-01-0930.json" for the save file's name and a time in GameClock ticks.
    static std::string BackupName(const std::string& saveName, long long ticks);
};

}  // namespace hl
