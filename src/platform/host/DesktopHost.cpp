/*
 * Stands in for the host by appending each call to an event file and answering through
 * HostMessenger. Both kinds of call go through Record, which formats the line, logs it and writes
 * it, throwing when the file fails. When the settings receiver reports ready, the settings file is
 * read afresh and its values are sent as text messages, first the fixed settings in table order
 * and then the buttons in file order.
 */
#include "platform/host/DesktopHost.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"
#include "platform/host/HostButtonVisibility.h"
#include "platform/host/HostMessenger.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <stdexcept>

namespace hl {

namespace {

using Json = nlohmann::ordered_json;

// Ties a key in the settings file to the message that delivers it. The last field tells whether
// "false" is sent when the file gives no usable value; otherwise the receiver is left as it was.
struct SettingKey {
    const char* key;
    const char* setter;
    bool pushWhenAbsent;
};

constexpr std::array<SettingKey, 4> kSettings{{
    {"IsAdPayVersion", "SetIsAdPayVersion", true},
    {"PlayFingerGuideState", "SetPlayFingerGuideState", true},
    {"PlayBreathingEffectState", "SetPlayBreathingEffectState", true},
    {"GameMusicEnable", "SetGameMusicEnable", false},
}};

// The object of side-screen buttons the hub may show: {"Activity": true, ...}.
constexpr const char* kButtonsKey = "ButtonVisible";

// The settings file's object; empty (and logged) when the file is absent or broken.
Json ReadSettings(const std::filesystem::path& path) {
    // The error code overload keeps a failed check from throwing. An absent file returns here
    // without a log line, as the file is optional.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Json::object();
    auto text = SafeFile::ReadAll(path);
    if (!text) {
        Log::Error("{}: cannot be read; host settings taken as false", path.string());
        return Json::object();
    }
    std::string why;
    auto parsed = JsonReader::Parse<Json>(*text, &why);
    if (!parsed) {
        Log::Error("{}: not valid JSON ({}); host settings taken as false", path.string(), why);
        return Json::object();
    }
    Json doc = std::move(*parsed);
    if (!doc.is_object()) {
        Log::Error("{}: expected an object of settings; host settings taken as false", path.string());
        return Json::object();
    }
    // Unknown keys are only warned about, which exposes a misspelt setting; the rest of the file
    // still applies.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        bool known = it.key() == kButtonsKey;
        for (const auto& s : kSettings)
            known = known || it.key() == s.key;
        if (!known) Log::Warning("{}: unknown setting '{}' ignored", path.string(), it.key());
    }
    return doc;
}

}  // namespace

std::string DesktopHost::EventLine(const std::string& method, bool isStatic,
                                   const std::vector<std::string>& args) {
    // The ordered JSON type keeps keys as inserted, so a static call reads
    // {"method":...,"static":true,"args":[...]} and an instance call has no "static" key. Line
    // breaks inside arguments are escaped, so an event stays on one line.
    Json line = Json::object();
    line["method"] = method;
    if (isStatic) line["static"] = true;
    line["args"] = args;
    // Arguments may carry text from tables or the save file; bad UTF-8 must not lose the line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DesktopHost::Record(const std::string& method, bool isStatic, const std::vector<std::string>& args) {
    const std::string line = EventLine(method, isStatic, args);
    // Logged before the file is touched, so the call still shows in the debug log if writing
    // fails.
    Log::Info("host: {}", line);
    const auto path = DataFolder::File(kEventsFile);
    // Opened in append mode for each call, so earlier events are kept and the file is closed again
    // between calls.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("cannot open " + path.string());
    out << line << '\n';
    // Flushed before the check so that a failed write shows up here, not unnoticed when the stream
    // closes.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void DesktopHost::Call(const std::string& method, const std::vector<std::string>& args) {
    Record(method, false, args);
}

void DesktopHost::CallStatic(const std::string& method, const std::vector<std::string>& args) {
    Record(method, true, args);
    // The answer is handed over before this call returns, so the caller must be ready for it when
    // it asks. Only the static form of the call is answered.
    if (method == "AD_Video") HostMessenger::Send("SDK", "ADCallBackCS", "0");
}

void DesktopHost::SettingsReceiverReady() {
    const auto path = DataFolder::File(kSettingsFile);
    const Json doc = ReadSettings(path);
    for (const auto& s : kSettings) {
        auto it = doc.find(s.key);
        bool value = false;
        if (it == doc.end()) {
            // With no key, IsAdPayVersion is still sent as "false" while GameMusicEnable sends
            // nothing.
            if (!s.pushWhenAbsent) continue;
        } else if (it->is_boolean()) {
            value = it->get<bool>();
        } else {
            Log::Error("{}: setting '{}' must be true or false; taken as false", path.string(), s.key);
            // A value such as "yes" is logged and then handled like an absent key.
            if (!s.pushWhenAbsent) continue;
        }
        HostMessenger::Send("PlatformSetting", s.setter, value ? "true" : "false");
    }
    // Each side-screen button stays hidden unless the file shows it.
    auto buttons = doc.find(kButtonsKey);
    if (buttons == doc.end()) return;
    if (!buttons->is_object()) {
        Log::Error("{}: '{}' must be an object of button names and true or false; every button stays hidden",
                   path.string(), kButtonsKey);
        return;
    }
    // Each entry is judged alone, so a bad one does not stop the others. "Activity": true is sent
    // as "Activity:true", and false is sent too, not skipped.
    for (auto it = buttons->begin(); it != buttons->end(); ++it) {
        if (!HostButtonVisibility::IsKnown(it.key())) {
            Log::Warning("{}: '{}' has no button '{}'; ignored", path.string(), kButtonsKey, it.key());
        } else if (!it->is_boolean()) {
            Log::Error("{}: button '{}' in '{}' must be true or false; it stays hidden", path.string(), it.key(),
                       kButtonsKey);
        } else {
            HostMessenger::Send("PlatformSetting", "SetButtonVisible",
                                it.key() + (it->get<bool>() ? ":true" : ":false"));
        }
    }
}

}  // namespace hl
