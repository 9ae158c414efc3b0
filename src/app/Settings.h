#pragma once
// Player settings kept in settings.json in the data folder: window size and fullscreen, the camera shake
// ("game" → "screenShake") and the run's keys ("controls" → action name → key name). (The music and
// sound volumes live in the save data, where the audio reads them and the settings screen writes them.)
#include "platform/engine/JsonStore.h"

namespace hl {

class GameOptions;

class Settings {
  public:
    void Open();  // from the data folder
    int windowWidth() const;
    int windowHeight() const;
    bool fullscreen() const;
    void SetWindowSize(int w, int h);
    void SetFullscreen(bool on);
    // The player has been through the intro once: it may be skipped at once from then on.
    bool introSeen() const;
    void SetIntroSeen();
    bool Save() { return store_.SaveIfDirty(); }

    // Fills the options from the file. A key name SDL does not know, or a key the game keeps for
    // itself, is logged with the file and the action, and that action keeps its key; two actions naming
    // one key swap as on the settings screen (the later one keeps it).
    void LoadOptions(GameOptions& options) const;
    // Writes the options into the file's data (Save writes the file).
    void StoreOptions(const GameOptions& options);

  private:
    float Number(const char* group, const char* key, float fallback, float lo, float hi) const;
    void Put(const char* group, const char* key, const JsonStore::Json& value);
    JsonStore store_;
};

}  // namespace hl
