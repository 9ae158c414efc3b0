/*
 * Holds an on/off switch and a probability, read from a JSON file when Instance is first called.
 * Load accepts the file as a whole: an invalid known setting leaves the event off with probability
 * 0, whatever the other one says.
 */
#include "combat/PrizeExchangeSetting.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

#include <algorithm>

namespace hl {

PrizeExchangeSetting& PrizeExchangeSetting::Instance() {
    // The initialiser runs once, on the first call. The object is never deleted, so references to
    // it stay valid until the process ends.
    static PrizeExchangeSetting* setting = [] {
        auto* s = new PrizeExchangeSetting();
        s->Load(DataFolder::File(kFileName));
        return s;
    }();
    return *setting;
}

void PrizeExchangeSetting::Set(bool enabled, float eggProbability) {
    enabled_ = enabled;
    eggProbability_ = std::clamp(eggProbability, 0.0f, 1.0f);
}

void PrizeExchangeSetting::Load(const std::filesystem::path& path) {
    // Resetting first means that every early return below leaves the event off, also when Load is
    // called again after a good file.
    Set(false, 0.0f);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const auto text = SafeFile::ReadAll(path);
    if (!text) {
        Log::Error("{}: cannot be read; the prize-exchange event stays off", path.string());
        return;
    }
    std::string why;
    const auto doc = JsonReader::Parse<>(*text, &why);
    if (!doc || !doc->is_object()) {
        Log::Error("{}: {}; the prize-exchange event stays off", path.string(),
                   doc ? "expected an object of settings" : "not valid JSON (" + why + ")");
        return;
    }
    bool enabled = false;
    float probability = 0.0f;
    if (auto it = doc->find("enabled"); it != doc->end()) {
        if (it->is_boolean()) {
            enabled = it->get<bool>();
        } else {
            Log::Error("{}: setting 'enabled' must be true or false; the event stays off", path.string());
            return;
        }
    }
    if (auto it = doc->find("eggProbability"); it != doc->end()) {
        // File values out of range are rejected, while Set clamps: 1.5 here is an error, but
        // passed to Set it becomes 1.
        if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > 1.0) {
            Log::Error("{}: setting 'eggProbability' must be a number from 0 to 1; the event stays off",
                       path.string());
            return;
        }
        probability = it->get<float>();
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it.key() != "enabled" && it.key() != "eggProbability")
            Log::Warning("{}: unknown setting '{}' ignored", path.string(), it.key());
    }
    // A setting left out keeps its default, so {"enabled": true} alone gives an enabled event with
    // probability 0.
    Set(enabled, probability);
}

}  // namespace hl
