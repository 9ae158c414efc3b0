#pragma once
// String, int and float preferences kept in prefs.json in the data folder. Changes are written at the
// end of the frame (or on Save), crash-safely.
#include <string>

namespace hl {

class PlayerPrefs {
  public:
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    static void SaveIfDirty();
    // Forgets the loaded file; the next read opens the data folder's prefs.json again (tests, --data-dir).
    static void Reload();
};

}  // namespace hl
