/*
 * Answers questions about the machine from SDL, from what SetGraphics last stored, and from an
 * identifier that is looked up once and then kept for the life of the process.
 */
#include "platform/engine/Device.h"

#include "platform/engine/PlayerPrefs.h"

#include <SDL_cpuinfo.h>

#include <cctype>
#include <fstream>
#include <random>

namespace hl {
namespace {
std::string g_renderer = "none";
bool g_accelerated = false;
int g_vram = 0;
std::string g_deviceId;

// At least 8 characters, all hex digits or dashes; this turns down an empty or damaged identifier.
bool LooksLikeId(const std::string& s) {
    if (s.size() < 8) return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
    }
    return true;
}
}  // namespace

void Device::SetGraphics(const std::string& rendererName, bool accelerated, int graphicsMemoryMB) {
    g_renderer = rendererName;
    g_accelerated = accelerated;
    g_vram = graphicsMemoryMB;
}
const std::string& Device::graphicsDeviceName() {
    return g_renderer;
}
bool Device::graphicsAccelerated() {
    return g_accelerated;
}
int Device::graphicsMemorySize() {
    // A reported size wins. Otherwise an accelerated renderer on a machine with 16384 MB yields
    // 8192, and a software one 0.
    if (g_vram > 0) return g_vram;
    return g_accelerated ? systemMemorySize() / 2 : 0;
}
int Device::systemMemorySize() {
    return SDL_GetSystemRAM();
}
int Device::processorCount() {
    return SDL_GetCPUCount();
}

const std::string& Device::deviceUniqueIdentifier() {
    if (!g_deviceId.empty()) return g_deviceId;
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in && std::getline(in, id) && LooksLikeId(id)) {
        g_deviceId = id;
        return g_deviceId;
    }
    id = PlayerPrefs::GetString("DeviceId", "");
    // No usable stored identifier, so a new one of 32 hex digits is made, which passes this same
    // check on the next run.
    if (!LooksLikeId(id)) {
        // Not the game's random source: the identifier must not change the run's sequence.
        std::random_device rd;
        static const char* hex = "0123456789abcdef";
        id.clear();
        for (int i = 0; i < 32; ++i)
            id += hex[rd() % 16];
        PlayerPrefs::SetString("DeviceId", id);
        // Saved at once, so the identifier survives even if the game ends abruptly.
        PlayerPrefs::Save();
    }
    g_deviceId = id;
    return g_deviceId;
}

}  // namespace hl
