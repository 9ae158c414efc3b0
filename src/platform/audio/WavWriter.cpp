/*
 * Writes the RIFF header field by field and then the samples as 16-bit integers. Put16 and Put32
 * emit the low byte first, as WAV requires, whatever the machine's own byte order.
 */
#include "platform/audio/WavWriter.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace hl {

namespace {
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(b, 2);
}
}  // namespace

bool WavWriter::Write(const std::vector<float>& samples, int sampleRate, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("cannot write the sound file {}", path.string());
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the result within int16_t: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // Flushing before the check brings out write errors still hidden in the buffer, such as a full
    // disk.
    out.flush();
    if (!out) {
        Log::Error("cannot write the sound file {}", path.string());
        return false;
    }
    return true;
}

}  // namespace hl
