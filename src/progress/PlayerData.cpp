/*
 * Keeps the player's progress as one JSON document in memory, with the shipped defaults as a
 * second document behind it. InitData fills both and decides whether play starts from the save
 * file, its backup or the defaults; SaveData enciphers the whole document and writes it. In
 * between, typed getters go through Read and ReadWith, which fall back to the default when a
 * stored value cannot be converted. Setters change the document in memory, and some then raise an
 * event or call a hook in links(). They write nothing to disk themselves, so a change lasts only
 * once SaveData succeeds.
 */
#include "progress/PlayerData.h"

#include "data/ConvertTool.h"
#include "data/IDTool.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "progress/DesCode.h"
#include "progress/FileTool.h"
#include "progress/SaveJsonWriter.h"
#include "progress/SaveValue.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace hl {
namespace fs = std::filesystem;

namespace {

// The position of a name is the numeric value of its ItemType, because the two lookups below cast
// between them. The names are also the keys under "Item" in the save file, so changing one would
// cut existing saves off from that count.
constexpr std::array<const char*, 20> kItemTypeNames = {
    "Score",   "Coin",       "Jewel",      "Strength",    "DoubleCoin", "Magnet",  "ProtectShield",
    "FlyBomb", "BulletTime", "ExtraPower", "RoleRelay",   "Apple",      "Pear",    "Banana",
    "Grape",   "Ginseng",    "Ganoderma",  "BulletCount", "Weapon",     "ColorEgg"};

// Achievement types the save data reports (the achievement table's CheckType values).
constexpr int kWeaponCount = 7;
constexpr int kFullLevelWeaponCount = 8;
constexpr int kTotalStarsCount = 11;

// An id carries both a type and a level, so an upgraded hero or weapon has a different id of the
// same type. The update methods below therefore match entries by type and not by whole id.
int IdType(int id) {
    return IDTool::GetModelType(id);
}
int IdLevel(int id) {
    return IDTool::GetModelLevel(id);
}

std::vector<std::string> SplitText(const std::string& text, char split) {
    return ConvertTool::Split(text, split);
}

template <typename T>
std::string JoinList(const std::vector<T>& list, const std::string& split) {
    return ConvertTool::AnyTypeArrayToString(list, split);
}
// Progress values can pass ten million (cumulative scores); seven digits would round them, so floats
// are written in their shortest exact form.
template <>
std::string JoinList<float>(const std::vector<float>& list, const std::string& split) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += split;
        out += SaveJsonWriter::FloatText(list[i]);
    }
    return out;
}

// Text such as "[1]" or "5" is valid JSON but has no keys, and the rest of the class looks values
// up by key, so anything except an object is refused here.
std::optional<PlayerData::Json> ParseObject(const std::string& text, std::string* why = nullptr) {
    auto doc = JsonReader::Parse<PlayerData::Json>(text, why);
    if (doc && !doc->is_object()) {
        if (why) *why = "not a JSON object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace

// ---- names and the singleton ----

std::string PlayerData::ItemTypeName(ItemType type) {
    // A negative value becomes a huge unsigned one, so it fails the bounds test like a value past
    // the end. Both come back as the number's text, which keeps log lines readable.
    const auto i = static_cast<size_t>(type);
    return i < kItemTypeNames.size() ? kItemTypeNames[i] : std::to_string(static_cast<int>(type));
}

std::optional<PlayerData::ItemType> PlayerData::ItemTypeFromName(const std::string& name) {
    for (size_t i = 0; i < kItemTypeNames.size(); ++i) {
        if (name == kItemTypeNames[i]) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}

std::string PlayerData::GameModeName(GameMode mode) {
    return mode == GameMode::WuJin ? "WuJin" : "Level";
}

// One set of hooks serves all PlayerData objects. It is created on first use, so it can be filled
// before any player data is loaded. The code here tests a hook before calling it, so each may be
// left empty.
PlayerData::Links& PlayerData::links() {
    static Links l;
    return l;
}

PlayerData::PlayerData(const std::string& fileName) {
    InitData(fileName);
}

void PlayerData::ClearChangeEvents() {
    CoinChangeEvent.Clear();
    JewelChangeEvent.Clear();
    StrengthChangeEvent.Clear();
    ProtectSheildChangeEvent.Clear();
    FlyBombChangeEvent.Clear();
    BulletTimeChangeEvent.Clear();
    EggChangeEvent.Clear();
    UpdateModelChangeEvent.Clear();
    UpdateWeaponChangeEvent.Clear();
    UpdateWeaponEquipChangeEvent.Clear();
}

// ---- loading and saving ----

std::string PlayerData::SavePath() const {
    return FileTool::FullPath(DataFileName).string();
}

// Only the first line is deciphered, because the file ends in a line break that is not part of the
// cipher text. A wrong key can by chance leave acceptable padding, so the check for a JSON object
// is a second test of the key.
std::optional<PlayerData::Json> PlayerData::DecodeSave(const std::string& contents, const std::string& password,
                                                       std::string* why) const {
    const auto plain = DesCode::DecryptDES(FileTool::FirstLine(contents), password);
    if (!plain) {
        if (why) *why = "not enciphered with this installation's key, or damaged";
        return std::nullopt;
    }
    return ParseObject(*plain, why);
}

// Loads in a fixed order: the defaults, the check for a first start, then the save file or its
// backup. The defaults must come first because every way out of a failed load copies them.
// Clearing reported_ lets problems be logged again for the newly loaded file.
void PlayerData::InitData(const std::string& fileName) {
    DataFileName = fileName;
    reported_.clear();
    const std::string resource = "Data/" + fileName;
    const std::string defaultsText = Resources::LoadText(resource);
    if (auto defaults = ParseObject(defaultsText)) {
        miniOriginalFileJsonData = std::move(*defaults);
    } else {
        miniOriginalFileJsonData = Json::object();
        if (!defaultsText.empty()) Log::Error("{}: the default player data is not a JSON object", resource);
    }

    const fs::path path = FileTool::FullPath(fileName);
    const fs::path bak = SafeFile::BackupPath(path);
    saveBlocked_ = false;
    SafeFile::RemoveLeftovers(path);
    std::error_code ec;
    std::error_code bakEc;
    const bool exists = fs::exists(fs::status(path, ec));
    const bool bakExists = fs::exists(fs::status(bak, bakEc));
    // A folder that may not be searched hides whether there is a save: that is not a first start.
    const bool unknown = (ec && SafeFile::IsAccessDenied(ec.value())) ||
                         (bakEc && SafeFile::IsAccessDenied(bakEc.value()));
    // A backup on its own is enough to rule out a first start; treating it as one would write the
    // defaults while the player's progress still sits in the backup.
    if (!exists && !bakExists && !unknown) {
        // First start: the defaults become the save file at once, as shipped.
        loadSource_ = LoadSource::FirstStart;
        miniJsonData = miniOriginalFileJsonData;
        if (miniOriginalFileJsonData.empty()) return;  // nothing worth writing; logged above
        const auto cipher = DesCode::EncryptDES(defaultsText, DesCode::PassWord());
        if (!cipher || !FileTool::createORwriteFile(fileName, *cipher))
            Log::Error("{}: could not create the save file", path.string());
        return;
    }

    const std::string password = DesCode::PassWord();
    Json parsed;
    // Given to SafeFile::Load as the test of a copy. It also keeps the document it has just
    // parsed, so the accepted contents need not be deciphered a second time. A refused copy leaves
    // parsed untouched.
    const auto valid = [&](const std::string& contents) {
        std::string why;
        auto doc = DecodeSave(contents, password, &why);
        if (!doc) {
            Log::Error("{}: {}", path.string(), why);
            return false;
        }
        parsed = std::move(*doc);
        return true;
    };
    SafeFile::Loaded loaded = SafeFile::Load(path, valid);
    if (loaded.denied) {
        // Not damage: the player's progress is most likely there, behind the file's permissions.
        Log::Error("{}: the save file cannot be opened ({}); it is left untouched, play starts from the "
                   "default player data and nothing will be saved until the file can be read",
                   path.string(), loaded.deniedReason);
        loadSource_ = LoadSource::SaveFileNotOpened;
        // Makes SaveData refuse to write. Without it the first save of this session would put the
        // defaults in place of progress that merely could not be opened.
        saveBlocked_ = true;
        miniJsonData = miniOriginalFileJsonData;
        return;
    }
    if (loaded.source != SafeFile::Source::None) {
        loadSource_ = loaded.source == SafeFile::Source::Primary ? LoadSource::SaveFile : LoadSource::Backup;
        if (loadSource_ == LoadSource::Backup)
            Log::Warning("{}: loaded from the previous copy {}", path.string(), bak.string());
        // The document comes from the last copy the test accepted, whichever of the two files that
        // was.
        miniJsonData = std::move(parsed);
        return;
    }

    // Neither the save file nor its backup can be read (another device's key, damage, a foreign file).
    // Both are kept aside for a later rescue, and play starts over from a copy of the defaults.
    if (fs::exists(bak, ec)) SafeFile::SetAside(bak);
    Log::Error("{}: the save file could not be read{}; play starts from the default player data",
               path.string(), loaded.setAside.empty() ? "" : " (kept as " + loaded.setAside.string() + ")");
    // Unlike a first start, nothing is written here. Saving is not blocked, so the next SaveData
    // creates the new file.
    loadSource_ = LoadSource::DefaultsAfterUnreadableSave;
    miniJsonData = miniOriginalFileJsonData;
}

// The beforeSave hook runs first so that whatever it stores is part of this save; it runs even
// when saving turns out to be blocked. The whole document is written each time, never a part of
// it. False means the file on disk does not hold the current state.
bool PlayerData::SaveData() {
    if (links().beforeSave) links().beforeSave();
    if (saveBlocked_) {
        // Shares the set used by LogOnce. The leading line break keeps this entry apart from the
        // others, which begin with a key name.
        if (reported_.insert("\nsave blocked").second)
            Log::Error("{}: not saved: the save file could not be opened at start, so it is not replaced",
                       SavePath());
        return false;
    }
    const auto cipher = DesCode::EncryptDES(SaveJsonWriter::Write(miniJsonData), DesCode::PassWord());
    if (!cipher) {
        Log::Error("{}: not saved: the key text (preference \"KeyString\") is not usable", SavePath());
        return false;
    }
    return FileTool::createORwriteFile(DataFileName, *cipher);
}

// ---- raw access ----

std::string PlayerData::KeyText(const Key& key) const {
    return key.second.empty() ? "\"" + key.first + "\"" : "\"" + key.first + "\" -> \"" + key.second + "\"";
}

// The line break between the two names keeps pairs apart that would otherwise join to the same
// text, such as "ab" with "c" and "a" with "bc".
void PlayerData::LogOnce(const Key& key, const std::string& problem) {
    // A HUD may read a value every frame; one line per key and process is enough.
    if (!reported_.insert(key.first + '\n' + key.second).second) return;
    Log::Error("{}: {} {}", SavePath(), KeyText(key), problem);
}

// Returns a copy, so changing the result does not change the save. A value found only in the
// defaults is returned without being added to the save document, unlike in the two-key form below.
// A key found in neither gives null, which the typed readers turn into their last-resort value.
PlayerData::Json PlayerData::GetProperty(const std::string& keyName) {
    if (auto it = miniJsonData.find(keyName); it != miniJsonData.end()) return *it;
    if (auto it = miniOriginalFileJsonData.find(keyName); it != miniOriginalFileJsonData.end()) return *it;
    LogOnce({keyName, ""}, "is in neither the save file nor the default player data");
    return Json();
}

// Reading can change the document: a key missing from the save is filled in from the defaults. A
// group found in neither document gives null and leaves both as they were.
PlayerData::Json PlayerData::GetProperty(const std::string& keyName, const std::string& secondKeyName) {
    if (auto it = miniJsonData.find(keyName); it != miniJsonData.end() && it->is_object()) {
        if (auto inner = it->find(secondKeyName); inner != it->end()) return *inner;
    }
    auto dit = miniOriginalFileJsonData.find(keyName);
    if (dit == miniOriginalFileJsonData.end() || !dit->is_object()) {
        LogOnce({keyName, secondKeyName}, "is in neither the save file nor the default player data");
        return Json();
    }
    // A key that older saves lack is copied in from the defaults, so it is saved from now on.
    Json& defaults = *dit;
    // A key that even the default group lacks is added to both documents as empty text, so the
    // next read finds it in the save.
    if (!defaults.contains(secondKeyName)) defaults[secondKeyName] = "";
    Json v = defaults[secondKeyName];
    // Three cases: a missing group is copied whole from the defaults, an existing one gains only
    // the missing key and keeps its other values, and a value that is not an object is replaced by
    // the default group.
    auto it = miniJsonData.find(keyName);
    if (it == miniJsonData.end()) {
        miniJsonData[keyName] = defaults;
    } else if (it->is_object()) {
        (*it)[secondKeyName] = v;
    } else {
        LogOnce({keyName, ""}, "is not an object; replaced by the default");
        *it = defaults;
    }
    return v;
}

void PlayerData::SetProperty(const std::string& keyName, Json value) {
    miniJsonData[keyName] = std::move(value);
}

// A missing or unusable group is first filled from the defaults, so setting one value does not
// lose its neighbours. Setting "Coin" in a save without "Item", for instance, also brings in the
// default counts of the other items.
void PlayerData::SetProperty(const std::string& keyName, const std::string& secondKeyName, Json value) {
    auto it = miniJsonData.find(keyName);
    if (it == miniJsonData.end() || !it->is_object()) {
        auto dit = miniOriginalFileJsonData.find(keyName);
        miniJsonData[keyName] =
            dit != miniOriginalFileJsonData.end() && dit->is_object() ? *dit : Json::object();
    }
    miniJsonData[keyName][secondKeyName] = std::move(value);
}

// An empty second name marks a top-level key; Store and DefaultAt follow the same convention.
PlayerData::Json PlayerData::Read(const Key& key) {
    return key.second.empty() ? GetProperty(key.first) : GetProperty(key.first, key.second);
}

// Looks only at the defaults, logs nothing and adds nothing. The pointer leads into the default
// document itself, so it is meant for immediate use and not for keeping across another load. Null
// means there is no default.
const PlayerData::Json* PlayerData::DefaultAt(const Key& key) const {
    auto it = miniOriginalFileJsonData.find(key.first);
    if (it == miniOriginalFileJsonData.end()) return nullptr;
    if (key.second.empty()) return &*it;
    if (!it->is_object()) return nullptr;
    auto inner = it->find(key.second);
    return inner == it->end() ? nullptr : &*inner;
}

void PlayerData::Store(const Key& key, Json value) {
    if (key.second.empty())
        SetProperty(key.first, std::move(value));
    else
        SetProperty(key.first, key.second, std::move(value));
}

// ---- typed reads ----

namespace {
// Tries the stored value, then the default, then `otherwise`, running the same conversion on the
// first two. A default of the wrong kind is therefore passed over as well. The stored value is
// left as it is: the fallback affects the result and not the save.
template <typename T, typename Conv>
T ReadWith(const PlayerData::Json& v, const PlayerData::Json* fallback, Conv conv, T otherwise,
           const std::function<void(const std::string&)>& report, const char* kind) {
    if (auto r = conv(v)) return *r;
    std::optional<T> d = fallback ? conv(*fallback) : std::nullopt;
    // A missing key arrives here as null and has already been logged by GetProperty, so a second
    // line is avoided.
    if (!v.is_null()) {
        report("holds " + SaveValue::Describe(v) + ", not " + kind + "; " +
               (d ? "using the default" : "using " + SaveValue::Describe(PlayerData::Json(otherwise))));
    }
    return d ? *d : otherwise;
}
}  // namespace

// A whole number outside the 32-bit range is clamped before the ordinary conversion is tried.
// Otherwise that conversion would fail, and a player with a very large count would drop to the
// default one.
int PlayerData::ExactInt(const Key& key) {
    Json v = Read(key);
    if (auto clamped = SaveValue::ClampedWhole(v)) {
        LogOnce(key, "holds " + SaveValue::Describe(v) + ", beyond the 32-bit range; read as " +
                         std::to_string(*clamped));
        return *clamped;
    }
    return ReadWith<int>(
        v, DefaultAt(key), [](const Json& j) { return SaveValue::ExactInt(j); }, 0,
        [&](const std::string& p) { LogOnce(key, p); }, "a whole number");
}

bool PlayerData::ExactBool(const Key& key) {
    return ReadWith<bool>(
        Read(key), DefaultAt(key), [](const Json& v) { return SaveValue::ExactBool(v); }, false,
        [&](const std::string& p) { LogOnce(key, p); }, "true or false");
}

// Converts by way of text, so a number and the same number written as a string are both accepted,
// where ExactInt hands the JSON value itself to the conversion. The range check comes first, as in
// ExactInt, with one variant for strings and one for numbers.
int PlayerData::ParsedInt(const Key& key) {
    Json v = Read(key);
    if (auto text = SaveValue::TextForm(v)) {
        auto clamped = v.is_string() ? SaveValue::ClampedWholeText(*text) : SaveValue::ClampedWhole(v);
        if (clamped) {
            LogOnce(key, "holds " + SaveValue::Describe(v) + ", beyond the 32-bit range; read as " +
                             std::to_string(*clamped));
            return *clamped;
        }
    }
    const auto conv = [](const Json& j) -> std::optional<int> {
        auto t = SaveValue::TextForm(j);
        return t ? SaveValue::ParseInt(*t) : std::nullopt;
    };
    return ReadWith<int>(
        v, DefaultAt(key), conv, 0, [&](const std::string& p) { LogOnce(key, p); }, "a whole number");
}

// Has no clamping step: a value that does not convert goes straight to the default, then to 0.
int64_t PlayerData::ParsedLong(const Key& key) {
    const auto conv = [](const Json& v) -> std::optional<int64_t> {
        auto t = SaveValue::TextForm(v);
        return t ? SaveValue::ParseLong(*t) : std::nullopt;
    };
    return ReadWith<int64_t>(
        Read(key), DefaultAt(key), conv, 0, [&](const std::string& p) { LogOnce(key, p); }, "a whole number");
}

float PlayerData::ParsedFloat(const Key& key) {
    const auto conv = [](const Json& v) -> std::optional<float> {
        auto t = SaveValue::TextForm(v);
        return t ? SaveValue::ParseFloat(*t) : std::nullopt;
    };
    return ReadWith<float>(
        Read(key), DefaultAt(key), conv, 0.0f, [&](const std::string& p) { LogOnce(key, p); }, "a number");
}

// The setters that pair with this reader store a real true or false, while a save may also hold
// the word as text; going through the text form covers both.
bool PlayerData::ParsedBool(const Key& key) {
    const auto conv = [](const Json& v) -> std::optional<bool> {
        auto t = SaveValue::TextForm(v);
        return t ? SaveValue::ParseBool(*t) : std::nullopt;
    };
    return ReadWith<bool>(
        Read(key), DefaultAt(key), conv, false, [&](const std::string& p) { LogOnce(key, p); },
        "True or False");
}

std::string PlayerData::Text(const Key& key) {
    return ReadWith<std::string>(
        Read(key), DefaultAt(key), [](const Json& v) { return SaveValue::TextForm(v); }, std::string(),
        [&](const std::string& p) { LogOnce(key, p); }, "text");
}

// Empty text means an empty list and is a valid value, so it does not bring back the default list.
// When the conversion yields nothing, the whole default list is used, never a mixture of the two.
template <typename T>
std::vector<T> PlayerData::List(const Key& key, char split) {
    const auto conv = [split](const Json& v) -> std::optional<std::vector<T>> {
        auto t = SaveValue::TextForm(v);
        if (!t) return std::nullopt;
        if (t->empty()) return std::vector<T>();  // no list
        return ConvertTool::TryStringToAnyTypeArray<T>(*t, split);
    };
    return ReadWith<std::vector<T>>(
        Read(key), DefaultAt(key), conv, {}, [&](const std::string& p) { LogOnce(key, p); }, "a list");
}

// A list is kept as a single text joined with "|", so 3, 0 and 2 become "3|0|2". Elements that are
// texts themselves must not contain that character, or they would be read back as several entries.
template <typename T>
void PlayerData::StoreList(const Key& key, const std::vector<T>& list) {
    Store(key, JoinList(list, "|"));
}

// ---- items ----

std::optional<PlayerData::ItemType> PlayerData::CountedItem(ItemType type) {
    const int v = static_cast<int>(type);
    // Weapon has a name in the table but no count under "Item"; weapons are held as ids in
    // "WeaponState". Casting the size to int keeps the comparison signed.
    if (type == ItemType::Weapon || v < 0 || v >= static_cast<int>(kItemTypeNames.size())) {
        Log::Error("Error Type : {}", ItemTypeName(type));
        return std::nullopt;
    }
    return type;
}

// Listeners receive the new total and not the difference. Item types without an event of their own
// pass through silently.
void PlayerData::RaiseItemEvent(ItemType type, int num) {
    switch (type) {
        case ItemType::Coin:
            CoinChangeEvent.Invoke(num);
            break;
        case ItemType::Jewel:
            JewelChangeEvent.Invoke(num);
            break;
        case ItemType::Strength:
            StrengthChangeEvent.Invoke(num);
            break;
        case ItemType::ProtectShield:
            ProtectSheildChangeEvent.Invoke(num);
            break;
        case ItemType::FlyBomb:
            FlyBombChangeEvent.Invoke(num);
            break;
        case ItemType::BulletTime:
            BulletTimeChangeEvent.Invoke(num);
            break;
        case ItemType::ColorEgg:
            EggChangeEvent.Invoke(num);
            break;
        default:
            break;
    }
}

int PlayerData::GetItemNum(ItemType type) {
    if (!CountedItem(type)) return 0;
    return ExactInt({"Item", ItemTypeName(type)});
}

// The count is stored before the event goes out, so a listener that reads it back sees the new
// number. The event is raised even when the number is the same as before.
void PlayerData::SetItemNum(ItemType type, int num) {
    if (!CountedItem(type)) return;
    SetProperty("Item", ItemTypeName(type), num);
    RaiseItemEvent(type, num);
}

namespace {
// Counts stay within 32 bits: a sum that would pass the limit stops at it instead of wrapping round.
int ClampedSum(int a, int64_t b) {
    // Adding in 64 bits cannot overflow for the values passed here: 2147483000 + 1000 gives
    // 2147484000, which is then cut to 2147483647. The limits are those of int, not zero.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// The type is tested here although the get and set calls test it too; stopping early means a wrong
// type is logged once and not by each of them.
void PlayerData::AddItemNum(ItemType type, int num) {
    if (!CountedItem(type)) return;
    SetItemNum(type, ClampedSum(GetItemNum(type), num));
}

// The amount is widened before the sign is turned, because the lowest int has no positive
// counterpart in 32 bits.
void PlayerData::ReduceItemNum(ItemType type, int num) {
    if (!CountedItem(type)) return;
    SetItemNum(type, ClampedSum(GetItemNum(type), -static_cast<int64_t>(num)));
}

namespace {
// Names must match the table exactly, including upper and lower case. "Weapon" is found here and
// is refused afterwards by CountedItem, so it ends in the same way as an unknown name.
std::optional<PlayerData::ItemType> NamedItem(const std::string& name) {
    auto t = PlayerData::ItemTypeFromName(name);
    if (!t) Log::Error("Error Type : {}", name);
    return t;
}
}  // namespace

int PlayerData::GetItemNum(const std::string& typeName) {
    auto t = NamedItem(typeName);
    return t ? GetItemNum(*t) : 0;
}
void PlayerData::SetItemNum(const std::string& typeName, int num) {
    if (auto t = NamedItem(typeName)) SetItemNum(*t, num);
}
void PlayerData::AddItemNum(const std::string& typeName, int num) {
    if (auto t = NamedItem(typeName)) AddItemNum(*t, num);
}
void PlayerData::ReduceItemNum(const std::string& typeName, int num) {
    if (auto t = NamedItem(typeName)) ReduceItemNum(*t, num);
}

// ---- heroes and weapons ----

int PlayerData::GetSelectedModel() {
    return ExactInt({"SelectedModel", ""});
}
void PlayerData::SetSelectedModel(int modelId) {
    SetProperty("SelectedModel", modelId);
}
std::vector<int> PlayerData::GetModelState() {
    return List<int>({"ModelState", ""});
}
void PlayerData::SetModelState(const std::vector<int>& ids) {
    StoreList<int>({"ModelState", ""}, ids);
}

// Replaces the first entry of the same type, so an upgrade takes the place of the old level; a
// type not yet in the list is appended. The event follows the store, so listeners already find the
// new id. The selected hero is not changed here.
void PlayerData::UpdateModelState(int modelId) {
    std::vector<int> ids = GetModelState();
    bool replaced = false;
    for (int& id : ids) {
        if (IdType(id) == IdType(modelId)) {
            id = modelId;
            replaced = true;
            break;
        }
    }
    if (!replaced) ids.push_back(modelId);
    SetModelState(ids);
    UpdateModelChangeEvent.Invoke(modelId);
}

int PlayerData::GetSelectWeapon() {
    return ExactInt({"SelectWeapon", ""});
}
void PlayerData::SetSelectWeapon(int weaponId) {
    SetProperty("SelectWeapon", weaponId);
}
std::vector<int> PlayerData::GetWeaponState() {
    return List<int>({"WeaponState", ""});
}

// Every change to the weapon list should pass through here, since this is where the achievement
// counts and the equipped weapons are brought into line with it.
void PlayerData::SetWeaponState(const std::vector<int>& ids) {
    StoreList<int>({"WeaponState", ""}, ids);
    int owned = 0;
    int full = 0;
    for (int id : ids) {
        // An entry at level 0 is in the list but not yet owned, so it counts for neither
        // achievement.
        if (IdLevel(id) <= 0) continue;
        ++owned;
        // Without the hook the maximum is 0, and the test below then counts no weapon as fully
        // upgraded.
        const int max = links().weaponMaxLevel ? links().weaponMaxLevel(id) : 0;
        if (max > 0 && IdLevel(id) >= max) ++full;
    }
    if (links().achievementCheck) {
        links().achievementCheck(kFullLevelWeaponCount, full);
        links().achievementCheck(kWeaponCount, owned);
    }
    // Must come after the list has been stored, because it reads the list back to find the current
    // levels.
    UpdateEquipWeaponState();
}

// Replacing a type already in the list also selects that weapon, while a newly added type leaves
// the selection alone. SetWeaponState raises the equip event on its way, so listeners hear of the
// equipped weapons before they hear of this weapon.
void PlayerData::UpdateWeaponState(int weaponId) {
    std::vector<int> ids = GetWeaponState();
    bool replaced = false;
    for (int& id : ids) {
        if (IdType(id) == IdType(weaponId)) {
            id = weaponId;
            replaced = true;
            break;
        }
    }
    if (replaced)
        SetSelectWeapon(weaponId);
    else
        ids.push_back(weaponId);
    SetWeaponState(ids);
    UpdateWeaponChangeEvent.Invoke(weaponId);
}

std::vector<int> PlayerData::GetEquipWeaponState() {
    return List<int>({"EquipWeapon", ""});
}

// The event carries the last entry, which is the second slot once two weapons are equipped. An
// empty list is stored without an event, as there is no id to send.
void PlayerData::SetEquipWeaponState(const std::vector<int>& ids) {
    StoreList<int>({"EquipWeapon", ""}, ids);
    if (!ids.empty()) UpdateWeaponEquipChangeEvent.Invoke(ids.back());
}

// Weapons of type 1 and weapons still at level 0 are ignored without a log line. With two weapons
// equipped the second is replaced and the first stays; with fewer, the new one is appended.
void PlayerData::ChangeEquipWeapon(int weaponId) {
    if (IdType(weaponId) == 1 || IdLevel(weaponId) == 0) return;
    std::vector<int> ids = GetEquipWeaponState();
    if (ids.size() < 2)
        ids.push_back(weaponId);
    else
        ids[1] = weaponId;
    SetEquipWeaponState(ids);
}

// Compares types only, so any level of an equipped weapon counts as equipped.
bool PlayerData::IsEquipWeapon(int weaponId) {
    for (int id : GetEquipWeaponState()) {
        if (IdType(id) == IdType(weaponId)) return true;
    }
    return false;
}

// Swaps each equipped id for the owned id of the same type, which carries an upgrade over to the
// slot. An equipped weapon with no match keeps its id. The result is stored and the event raised
// even when nothing changed.
void PlayerData::UpdateEquipWeaponState() {
    std::vector<int> equipped = GetEquipWeaponState();
    const std::vector<int> owned = GetWeaponState();
    for (int& e : equipped) {
        for (int o : owned) {
            if (IdType(o) == IdType(e)) {
                e = o;
                break;
            }
        }
    }
    SetEquipWeaponState(equipped);
}

// ---- mode and levels ----

std::string PlayerData::GetGameMode() {
    return Text({"GameMode", ""});
}
// Any other text is ignored, so the mode already stored stays. A save can still hold something
// else, in which case both mode tests below answer false.
void PlayerData::SetGameMode(const std::string& mode) {
    if (mode == "WuJin" || mode == "Level") SetProperty("GameMode", mode);
}
bool PlayerData::IsWuJinGameMode() {
    return GetGameMode() == "WuJin";
}
bool PlayerData::IsLevelGameMode() {
    return GetGameMode() == "Level";
}

int PlayerData::GetSelectedLevel() {
    return ExactInt({"SelectedLevel", ""});
}
void PlayerData::SetSelectedLevel(int levelId) {
    SetProperty("SelectedLevel", levelId);
}
int PlayerData::GetCurrentChallengeLevel() {
    return ExactInt({"CurrentChallengeLevel", ""});
}
void PlayerData::SetCurrentChallengeLevel(int levelId) {
    SetProperty("CurrentChallengeLevel", levelId);
}
int PlayerData::GetPassedLevel() {
    return ExactInt({"PassedLevel", ""});
}
void PlayerData::SetPassedLevel(int levelId) {
    SetProperty("PassedLevel", levelId);
}

std::vector<int> PlayerData::GetLevelStarState() {
    return List<int>({"LevelStarState", ""});
}

// Levels count from 1 and the list from 0, so level 3 reads index 2. A level beyond the end of the
// list has no stars yet and gives 0, without a log line.
int PlayerData::GetLevelStarState(int level) {
    const std::vector<int> stars = GetLevelStarState();
    if (level < 1 || stars.size() < static_cast<size_t>(level)) return 0;
    return stars[static_cast<size_t>(level) - 1];
}

// The achievement receives the sum over the whole list, not the gain: a list of 3, 2 and 1 reports
// 6.
void PlayerData::SetLevelStarState(const std::vector<int>& stars) {
    StoreList<int>({"LevelStarState", ""}, stars);
    if (links().achievementCheck)
        links().achievementCheck(kTotalStarsCount, std::accumulate(stars.begin(), stars.end(), 0));
}

void PlayerData::SetLevelStarState(int level, int starNum) {
    if (level < 1) {
        Log::Error("SetLevelStarState: no level {}", level);
        return;
    }
    std::vector<int> stars = GetLevelStarState();
    if (stars.size() < static_cast<size_t>(level))
        stars.push_back(starNum);
    else
        stars[static_cast<size_t>(level) - 1] = starNum;
    // Storing through the list form is what keeps the star achievement up to date.
    SetLevelStarState(stars);
}

std::vector<std::string> PlayerData::GetLevelMissionState() {
    return List<std::string>({"LevelMissionState", ""});
}

// A level's entry is a text of mission ids joined with "*", such as "1*12". Whole pieces are
// compared, so mission 2 is not found in that entry. A level below 1, one past the end of the list
// or one with an empty entry gives false.
bool PlayerData::GetLevelMissionState(int level, int missionId) {
    const std::vector<std::string> entries = GetLevelMissionState();
    if (level < 1 || entries.size() < static_cast<size_t>(level)) return false;
    const std::string& entry = entries[static_cast<size_t>(level) - 1];
    if (entry.empty()) return false;
    for (const auto& piece : SplitText(entry, '*')) {
        if (piece == std::to_string(missionId)) return true;
    }
    return false;
}

void PlayerData::SetLevelMissionState(const std::vector<std::string>& entries) {
    StoreList<std::string>({"LevelMissionState", ""}, entries);
}

// Adds to what a level already holds and never removes an id: an entry "1*3" given the ids 3 and 5
// becomes "1*3*5". The order of the existing ids is kept.
void PlayerData::SetLevelMissionState(int level, const std::vector<int>& missionIds) {
    if (level < 1) {
        Log::Error("SetLevelMissionState: no level {}", level);
        return;
    }
    const std::string e = JoinList(missionIds, "*");
    std::vector<std::string> entries = GetLevelMissionState();
    if (entries.size() < static_cast<size_t>(level)) {
        entries.push_back(e);
    } else {
        std::string& entry = entries[static_cast<size_t>(level) - 1];
        for (int id : missionIds) {
            const std::string idText = std::to_string(id);
            bool present = false;
            if (!entry.empty()) {
                // The entry is split afresh for each id, so an id added a moment ago is seen and a
                // repeated one is not appended twice.
                for (const auto& piece : SplitText(entry, '*'))
                    present = present || piece == idText;
            }
            if (present) continue;
            entry += entry.empty() ? idText : "*" + idText;
        }
    }
    SetLevelMissionState(entries);
}

// ---- flags ----

void PlayerData::SetIsUnlockWuJinState(bool state) {
    SetProperty("IsUnlockWuJin", state);
}
bool PlayerData::GetIsUnlockWuJinState() {
    return ParsedBool({"IsUnlockWuJin", ""});
}
bool PlayerData::GetNewPlayerState() {
    return ExactBool({"IsNewPlayer", ""});
}
void PlayerData::SetNewPlayerToFalse() {
    SetProperty("IsNewPlayer", false);
}
// Each guide has its own flag under "UIGuide". A flag that the save lacks is copied in from the
// defaults by this very read.
bool PlayerData::GetUIGuideState(UIGuideType type) {
    return ExactBool({"UIGuide", UIGuideTypeName(type)});
}
void PlayerData::SetUIGuideToFalse(UIGuideType type) {
    SetProperty("UIGuide", UIGuideTypeName(type), false);
}

int PlayerData::GetForeverNoLimitBullet() {
    return ParsedInt({"ForeverNoLimitBullet", ""});
}
void PlayerData::SetForeverNoLimitBullet(int state) {
    SetProperty("ForeverNoLimitBullet", state);
}
int PlayerData::GetForeverDoubleCoin() {
    return ParsedInt({"ForeverDoubleCoin", ""});
}
void PlayerData::SetForeverDoubleCoin(int state) {
    SetProperty("ForeverDoubleCoin", state);
}
int PlayerData::GetFreeRebornTimes() {
    return ExactInt({"FreeRebornTimes", ""});
}
void PlayerData::SetFreeRebornTimes(int times) {
    SetProperty("FreeRebornTimes", times);
}
// Reads and stores again in one step, so a save without the key starts from the default count.
void PlayerData::AddFreeRebornTimes() {
    SetFreeRebornTimes(GetFreeRebornTimes() + 1);
}

int PlayerData::GetSignInTimes() {
    return ExactInt({"SignInTimes", ""});
}
void PlayerData::SetSignInTimes(int times) {
    SetProperty("SignInTimes", times);
}
std::string PlayerData::GetLastSignInDate() {
    return Text({"LastSignInDate", ""});
}
void PlayerData::SetLastSignInDate(const std::string& date) {
    SetProperty("LastSignInDate", date);
}
int64_t PlayerData::GetStrengthRecoverLT() {
    return ParsedLong({"StrengthRecoverLT", ""});
}
// Stored as decimal text, which ParsedLong reads back digit for digit. Tick counts such as
// GameClock's are near 6.4e17 for present dates, beyond the 2^53 up to which a double holds every
// whole number.
void PlayerData::SetStrengthRecoverLT(int64_t ticks) {
    SetProperty("StrengthRecoverLT", std::to_string(ticks));
}

bool PlayerData::GetSoundState() {
    return ParsedBool({"SoundState", ""});
}
void PlayerData::SetSoundState(bool on) {
    SetProperty("SoundState", on);
}
bool PlayerData::GetMusicState() {
    return ParsedBool({"MusicState", ""});
}
void PlayerData::SetMusicState(bool on) {
    SetProperty("MusicState", on);
}
float PlayerData::GetSoundVolume() {
    return ParsedFloat({"SoundVolume", ""});
}
// Widening a float to a double is exact, so the stored number is the same value. No range is
// enforced here; the caller's value is kept as given.
void PlayerData::SetSoundVolume(float volume) {
    SetProperty("SoundVolume", static_cast<double>(volume));
}
float PlayerData::GetMusicVolume() {
    return ParsedFloat({"MusicVolume", ""});
}
void PlayerData::SetMusicVolume(float volume) {
    SetProperty("MusicVolume", static_cast<double>(volume));
}
bool PlayerData::GetRoleRelaySkill() {
    return ExactBool({"PlayerSkill", "RoleRelay"});
}

// ---- achievements ----

bool PlayerData::ValidSlot(size_t size, int index) {
    if (index < 0 || static_cast<size_t>(index) >= size) {
        Log::Error("Error Index !");
        return false;
    }
    return true;
}

std::vector<int> PlayerData::GetAchievementIds() {
    return List<int>({"Achievement", "Ids"});
}
// The hook runs after the list is stored, so whatever it reads back is the new list.
void PlayerData::SetAchievementIds(const std::vector<int>& ids) {
    StoreList<int>({"Achievement", "Ids"}, ids);
    if (links().refreshAchievementIds) links().refreshAchievementIds();
}
// A position outside the list is logged and nothing is stored; the list never grows here. Passing
// the changed list to the form above makes the refresh hook run for a single change too.
void PlayerData::SetAchievementIds(int checkIndex, int value) {
    std::vector<int> ids = GetAchievementIds();
    if (!ValidSlot(ids.size(), checkIndex)) return;
    ids[static_cast<size_t>(checkIndex)] = value;
    SetAchievementIds(ids);
}

std::vector<float> PlayerData::GetAchievementCurrentNum() {
    return List<float>({"Achievement", "CurrentNum"});
}
// A position outside the list gives 0 and a log line, so 0 alone does not tell a fresh achievement
// from a wrong index.
float PlayerData::GetAchievementCurrentNum(int checkIndex) {
    const std::vector<float> nums = GetAchievementCurrentNum();
    return ValidSlot(nums.size(), checkIndex) ? nums[static_cast<size_t>(checkIndex)] : 0.0f;
}
void PlayerData::SetAchievementCurrentNum(const std::vector<float>& nums) {
    StoreList<float>({"Achievement", "CurrentNum"}, nums);
}
void PlayerData::SetAchievementCurrentNum(int checkIndex, float value) {
    std::vector<float> nums = GetAchievementCurrentNum();
    if (!ValidSlot(nums.size(), checkIndex)) return;
    nums[static_cast<size_t>(checkIndex)] = value;
    SetAchievementCurrentNum(nums);
}

void PlayerData::SetAchievementState(const std::vector<int>& states) {
    StoreList<int>({"Achievement", "State"}, states);
}

std::vector<int> PlayerData::GetAchievementAreadyIsGet() {
    return List<int>({"Achievement", "AlreadyIsGet"});
}
int PlayerData::GetAchievementAreadyIsGet(int checkIndex) {
    const std::vector<int> ids = GetAchievementAreadyIsGet();
    return ValidSlot(ids.size(), checkIndex) ? ids[static_cast<size_t>(checkIndex)] : 0;
}
// Works as SetAchievementIds does but calls a different hook; storing the current numbers or the
// states calls none.
void PlayerData::SetAchievementAreadyIsGet(const std::vector<int>& ids) {
    StoreList<int>({"Achievement", "AlreadyIsGet"}, ids);
    if (links().refreshAchievementAlreadyDone) links().refreshAchievementAlreadyDone();
}
void PlayerData::SetAchievementAreadyIsGet(int checkIndex, int value) {
    std::vector<int> ids = GetAchievementAreadyIsGet();
    if (!ValidSlot(ids.size(), checkIndex)) return;
    ids[static_cast<size_t>(checkIndex)] = value;
    SetAchievementAreadyIsGet(ids);
}

// ---- daily missions ----

std::vector<int> PlayerData::GetDailyMissionCurNum() {
    return List<int>({"DailyMission", "CurNum"});
}
void PlayerData::SetDailyMissionCurNum(const std::vector<int>& nums) {
    // A list with fewer than two numbers is dropped silently and the stored one stays.
    if (nums.size() < 2) return;
    StoreList<int>({"DailyMission", "CurNum"}, nums);
}
std::vector<int> PlayerData::GetDailyMissionGetState() {
    return List<int>({"DailyMission", "GetState"});
}
void PlayerData::SetDailyMissionGetState(const std::vector<int>& states) {
    StoreList<int>({"DailyMission", "GetState"}, states);
}
std::vector<int> PlayerData::GetDailMissionCurMissionId() {
    return List<int>({"DailyMission", "CurMissionId"});
}
void PlayerData::SetDailyMissionCurMissionId(const std::vector<int>& ids) {
    StoreList<int>({"DailyMission", "CurMissionId"}, ids);
}
std::string PlayerData::GetDailyMissionDateTime() {
    return Text({"DailyMission", "DateTime"});
}
// The text is stored as given, without a check that it is a date.
void PlayerData::SetDailyMissionDateTime(const std::string& dateTime) {
    SetProperty("DailyMission", "DateTime", dateTime);
}

// ---- host settings ----

bool PlayerData::GetIsAdPayVersion() {
    return ParsedBool({"IsAdPayVersion", ""});
}
void PlayerData::SetIsAdPayVersion(bool state) {
    SetProperty("IsAdPayVersion", state);
}
// When the save lacks this key the answer comes from the defaults, and the key enters the save
// only once the setter has run. With no usable value in either place the answer is false.
bool PlayerData::GetPlayFingerGuideState() {
    return ParsedBool({"PlayFingerGuide", ""});
}
void PlayerData::SetPlayFingerGuideState(bool state) {
    SetProperty("PlayFingerGuide", state);
}
bool PlayerData::GetPlayBreathingEffectState() {
    return ParsedBool({"PlayBreathingEffect", ""});
}
void PlayerData::SetPlayBreathingEffectState(bool state) {
    SetProperty("PlayBreathingEffect", state);
}

}  // namespace hl
