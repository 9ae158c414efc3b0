#include "data/LevelContentParser.h"

#include "data/ConvertTool.h"
#include "data/PropItemData.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Log.h"
#include "streaming/ItemOtherInfo.h"

namespace hl {

namespace {

// Written out by the level editor for "not turned" and "not resized".
constexpr std::string_view kIdentityRotation = "0.0*0.0*0.0*1.0";
constexpr std::string_view kUnitScale = "1.0*1.0*1.0";

// Where a content string came from and where its problems go.
class Reporter {
  public:
    Reporter(const std::string& source, bool* ok, std::vector<std::string>* problems)
        : source_(source), ok_(ok), problems_(problems) {}

    void Fail(std::string_view entry, const std::string& what) const {
        std::string line = fmt::format("{}: entry \"{}\": {}", source_, entry, what);
        Log::Error("{}", line);
        if (ok_) *ok_ = false;
        if (problems_) problems_->push_back(std::move(line));
    }

  private:
    const std::string& source_;
    bool* ok_;
    std::vector<std::string>* problems_;
};

// Exactly `count` floats separated by "*"; false when the count differs or a piece is not a number.
bool ParseFloats(std::string_view text, size_t count, float* out) {
    std::vector<std::string> pieces = ConvertTool::Split(text, '*');
    if (pieces.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!ConvertTool::TryParse(pieces[i], out[i])) return false;
    }
    return true;
}

bool ParseVector(std::string_view text, glm::vec3& out) {
    float v[3];
    if (!ParseFloats(text, 3, v)) return false;
    out = glm::vec3(v[0], v[1], v[2]);
    return true;
}

// The four numbers are the quaternion's x, y, z, w (not angles). Written-out quaternions are rounded,
// so one that is not of unit length is brought to it; a zero one names no rotation at all and fails.
// `problem` says why it failed.
bool ParseRotation(std::string_view text, glm::quat& out, std::string& problem) {
    if (text.empty() || text == kIdentityRotation) {
        out = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return true;
    }
    float v[4];
    if (!ParseFloats(text, 4, v)) {
        problem = "is not a rotation x*y*z*w";
        return false;
    }
    const glm::quat q(v[3], v[0], v[1], v[2]);
    const float length = glm::length(q);
    if (!(length > 1e-6f)) {
        problem = "is a zero rotation";
        return false;
    }
    out = q / length;
    return true;
}

// A scale has to be above 0 on every axis: a zero one leaves nothing to see or hit, and a negative one
// turns the item inside out.
bool ParseScale(std::string_view text, glm::vec3& out, std::string& problem) {
    if (text.empty() || text == kUnitScale) {
        out = glm::vec3(1.0f);
        return true;
    }
    if (!ParseVector(text, out)) {
        problem = "is not a scale x*y*z";
        return false;
    }
    if (!(out.x > 0.0f && out.y > 0.0f && out.z > 0.0f)) {
        problem = "is not a scale above 0 on every axis";
        return false;
    }
    return true;
}

std::optional<PositionType> PositionTypeFromName(std::string_view name) {
    if (name == "PlayerPosition") return PositionType::PlayerPosition;
    if (name == "CameraPosition") return PositionType::CameraPosition;
    if (name == "RoadPosition") return PositionType::RoadPosition;
    return std::nullopt;
}

// The template of an enemy or prop id; "" (reported) when the id is not a number or not a row of its table.
template <typename Table>
std::string ResolvePrefab(const std::string& idText, const char* tableName, std::string_view entry,
                          const Reporter& report) {
    int id = 0;
    if (!ConvertTool::TryParse(idText, id)) {
        report.Fail(entry, "field 0: \"" + idText + "\" is not an id");
        return {};
    }
    std::string prefab = Table::Instance().GetPrefableName(id);
    if (prefab.empty()) {
        report.Fail(entry,
                    "field 0: " + std::string(tableName) + " has no row " + idText + " with a PrefableName");
    }
    return prefab;
}

// The fields enemies and props share, from the position field on; false (reported)
// on the first field that does not parse.
template <typename Stru>
bool ParseCommonFields(const std::vector<std::string>& fields, size_t positionField, size_t rotationField,
                       Stru& out, std::string_view entry, const Reporter& report) {
    if (!ParseVector(fields[positionField], out.position)) {
        report.Fail(entry, fmt::format("field {}: \"{}\" is not a position x*y*z", positionField,
                                       fields[positionField]));
        return false;
    }
    std::string problem;
    if (!ParseRotation(fields[rotationField], out.rotation, problem)) {
        report.Fail(entry, fmt::format("field {}: \"{}\" {}", rotationField, fields[rotationField], problem));
        return false;
    }
    const size_t scaleField = rotationField + 1;
    if (fields.size() > scaleField && !ParseScale(fields[scaleField], out.scale, problem)) {
        report.Fail(entry, fmt::format("field {}: \"{}\" {}", scaleField, fields[scaleField], problem));
        return false;
    }
    // Other info is kept exactly as written, even when empty; applying an empty text does nothing.
    const size_t otherField = scaleField + 1;
    if (fields.size() > otherField) out.otherInfo = fields[otherField];
    // A timing the obstacle cannot use is reported here, once for its row, and left out: the obstacle
    // keeps its template's timing.
    if (out.otherInfo && !out.otherInfo->empty() && ItemOtherInfo::TemplateReadsOtherInfo(out.prefabName)) {
        int id = 0;
        float delay = 0.0f;
        float use = 0.0f;
        const char* broken = nullptr;
        if (!ItemOtherInfo::ParseTiming(*out.otherInfo, id, delay, use))
            broken = "is not <id>&<delay>&<rise time>";
        else if (delay < 0.0f || use < 0.0f)
            broken = "has a time below 0";
        if (broken) {
            report.Fail(entry, fmt::format("field {}: other info \"{}\" {}; the template's timing is kept", otherField,
                                           *out.otherInfo, broken));
            out.otherInfo.reset();
        }
    }
    // Most likely a "^" too many or a field in the wrong place; what is there is used, the rest reported.
    if (fields.size() > otherField + 1) {
        const size_t extra = fields.size() - otherField - 1;
        report.Fail(entry, fmt::format("{} {} after the last (other info, field {}) not read", extra,
                                       extra == 1 ? "field" : "fields", otherField));
    }
    return true;
}

}  // namespace

std::vector<std::string> LevelContentParser::Split(std::string_view text, char separator) {
    return ConvertTool::Split(text, separator);
}

std::vector<SectionStru> LevelContentParser::Section(const std::string& content, const std::string& source,
                                                     bool* ok, std::vector<std::string>* problems) {
    const Reporter report(source, ok, problems);
    std::vector<SectionStru> result;
    for (const std::string& entry : Split(content, '|')) {
        std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() != 2) {
            report.Fail(entry, "not a kind:id pair");
            continue;
        }
        SectionStru stru;
        stru.prefabName = parts[0];
        if (stru.prefabName.empty()) {
            report.Fail(entry, "the kind is empty");
            continue;
        }
        if (!ConvertTool::TryParse(parts[1], stru.itemId)) {
            report.Fail(entry, "\"" + parts[1] + "\" is not an id");
            continue;
        }
        if (stru.itemId < 0) {
            report.Fail(entry, "the id " + parts[1] + " is below 0");
            continue;
        }
        result.push_back(std::move(stru));
    }
    return result;
}

std::optional<RoadStru> LevelContentParser::Road(const std::string& content, const std::string& source,
                                                 bool* ok, std::vector<std::string>* problems) {
    const Reporter report(source, ok, problems);
    std::vector<std::string> parts = Split(content, ':');
    if (parts.size() != 2) {
        report.Fail(content, "not a template:length pair");
        return std::nullopt;
    }
    RoadStru road;
    road.prefabName = parts[0];
    if (road.prefabName.empty()) {
        report.Fail(content, "the template name is empty");
        return std::nullopt;
    }
    if (!ConvertTool::TryParse(parts[1], road.roadLength)) {
        report.Fail(content, "\"" + parts[1] + "\" is not a length");
        return std::nullopt;
    }
    // The next section starts at the end of this one; a stretch without length would stack them.
    if (!(road.roadLength > 0.0f)) {
        report.Fail(content, "the length " + parts[1] + " is not above 0");
        return std::nullopt;
    }
    return road;
}

std::vector<ZombieWaveStru> LevelContentParser::ZombieGroup(const std::string& content,
                                                            const std::string& source, bool* ok,
                                                            std::vector<std::string>* problems) {
    const Reporter report(source, ok, problems);
    std::vector<ZombieWaveStru> waves;
    for (const std::string& wave : Split(content, '|')) {
        // Only the first ":" ends the wait time; the enemy list has no ":" of its own.
        const size_t colon = wave.find(':');
        if (colon == std::string::npos) {
            report.Fail(wave, "not a wait:enemies pair");
            continue;
        }
        ZombieWaveStru stru;
        const std::string wait = wave.substr(0, colon);
        if (!ConvertTool::TryParse(wait, stru.waitTime)) {
            report.Fail(wave, "\"" + wait + "\" is not a wait time");
            continue;
        }
        // A wait below 0 could put the release time on the "not started" 0 of the group's timer; the wave
        // keeps its place and goes out at once.
        if (stru.waitTime < 0.0f) {
            report.Fail(wave, "the wait " + wait + " is below 0; taken as 0");
            stru.waitTime = 0.0f;
        }
        // A wave keeps its place (and its wait) even when some of its enemies are broken, so the later
        // waves still come at their written times.
        stru.zombieDataList = ZombieList(wave.substr(colon + 1), source, ok, problems);
        waves.push_back(std::move(stru));
    }
    return waves;
}

std::vector<ZombieItemStru> LevelContentParser::ZombieList(const std::string& content,
                                                           const std::string& source, bool* ok,
                                                           std::vector<std::string>* problems) {
    const Reporter report(source, ok, problems);
    std::vector<ZombieItemStru> result;
    for (const std::string& entry : Split(content, '#')) {
        std::vector<std::string> fields = Split(entry, '^');
        if (fields.size() < 5) {
            report.Fail(entry, fmt::format("{} fields, an enemy needs at least 5", fields.size()));
            continue;
        }
        ZombieItemStru stru;
        stru.itemId = fields[0];
        stru.prefabName = ResolvePrefab<ZombieItemData>(fields[0], "ZombieItemData", entry, report);
        if (stru.prefabName.empty()) continue;
        auto anchor = PositionTypeFromName(fields[3]);
        if (!anchor) {
            report.Fail(entry, "field 3: \"" + fields[3] + "\" is not a PositionType name");
            continue;
        }
        stru.positionType = *anchor;
        if (!ParseCommonFields(fields, 2, 4, stru, entry, report)) continue;
        result.push_back(std::move(stru));
    }
    return result;
}

std::vector<PropItemStru> LevelContentParser::PropList(const std::string& content, const std::string& source,
                                                       bool* ok, std::vector<std::string>* problems) {
    const Reporter report(source, ok, problems);
    std::vector<PropItemStru> result;
    for (const std::string& entry : Split(content, '|')) {
        std::vector<std::string> fields = Split(entry, '^');
        if (fields.size() < 4) {
            report.Fail(entry, fmt::format("{} fields, a prop needs at least 4", fields.size()));
            continue;
        }
        PropItemStru stru;
        stru.itemId = fields[0];
        stru.prefabName = ResolvePrefab<PropItemData>(fields[0], "PropItemData", entry, report);
        if (stru.prefabName.empty()) continue;
        if (!ParseCommonFields(fields, 2, 3, stru, entry, report)) continue;
        result.push_back(std::move(stru));
    }
    return result;
}

}  // namespace hl
