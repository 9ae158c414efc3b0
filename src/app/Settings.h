#pragma once
// Player settings kept in settings.json in the data folder: window size and fullscreen. (The music and
// sound volumes live in the save data, where the audio reads them and the settings screen writes them.)
#include "platform/engine/JsonStore.h"

namespace hl {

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

  private:
    float Number(const char* group, const char* key, float fallback, float lo, float hi) const;
    void Put(const char* group, const char* key, const JsonStore::Json& value);
    JsonStore store_;
};

}  // namespace hl
