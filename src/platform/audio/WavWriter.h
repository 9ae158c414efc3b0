#pragma once
// Writes mono samples as a 16-bit PCM WAV file, so a rendered sound can be listened to outside the game.
#include <filesystem>
#include <vector>

namespace hl {

class WavWriter {
  public:
    // False (and a logged error naming the file) when the file cannot be written.
    static bool Write(const std::vector<float>& samples, int sampleRate, const std::filesystem::path& path);
};

}  // namespace hl
