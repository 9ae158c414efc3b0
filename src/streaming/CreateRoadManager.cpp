#include "streaming/CreateRoadManager.h"

#include "core/CameraFollow.h"
#include "data/EnvironmentItemData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "progress/PlayerData.h"
#include "streaming/Road.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace hl {

namespace {

// Spaces and tabs around the number are dropped and the rest must be a number to its last
// character. "12b" is refused although from_chars has by then stored 12, so out means something
// only when this returns true.
bool ParseId(std::string_view text, int& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void CreateRoadManager::Awake() {
    instance_ = this;
}

void CreateRoadManager::OnDestroy() {
    // The test keeps a manager that is destroyed late from clearing the pointer of a newer one
    // whose Awake has already run.
    if (instance_ == this) instance_ = nullptr;
}

void CreateRoadManager::Init() {
    roadTable.clear();
    roadPool = PoolManager::Get("RoadPool");
    PlayerData& player = PlayerData::Instance();
    levelId = player.IsWuJinGameMode() ? kEndlessLevelId : player.GetSelectedLevel();
    roadIdList = ZombieRoadData::Instance().GetRoadIdList(levelId);
    if (roadIdList.size() < 2) {
        Log::Error("最少两段道路");
        roadCount = 0;
        return;
    }
    roadCount = static_cast<int>(roadIdList.size());
    roadIndex = tableIndex = recycleTableIndex = 0;
    PrewarmRoadPieces();

    GameObject* first = CreateRoad();
    if (!first) {
        Log::Error("Data/ZombieRoadData row {}: the first road piece cannot be built; the run has no road",
                   levelId);
        roadCount = 0;
        return;
    }
    first->transform()->SetPosition(glm::vec3(0.0f));
    CreateNextRoad();
    // The tutorial hero starts further ahead, so one more piece is laid before it.
    if (player.GetNewPlayerState()) CreateNextRoad();
}

void CreateRoadManager::PrewarmRoadPieces() {
    // The pool holds enough of each piece for any few pieces in a row of the list (laid ahead of the
    // hero and not yet recycled behind), so that the road builds nothing during play.
    if (!roadPool) return;
    std::vector<std::string> names;
    names.reserve(roadIdList.size());
    for (const std::string& idText : roadIdList) {
        int id = 0;
        names.push_back(ParseId(idText, id) ? EnvironmentItemData::Instance().GetPrefableName(id) : std::string());
    }
    std::unordered_map<std::string, int> wanted, inWindow;
    // The road goes round its list again when it runs out, so the windows run on across the end.
    const size_t n = names.size();
    for (size_t first = 0; first < n; ++first) {
        inWindow.clear();
        for (size_t k = 0; k < kPrewarmRoadWindow && k < n; ++k)
            if (const std::string& name = names[(first + k) % n]; !name.empty()) ++inWindow[name];
        for (const auto& [name, count] : inWindow) wanted[name] = std::max(wanted[name], count);
    }
    for (const auto& [name, count] : wanted)
        if (Templates::Has(name) && roadPool->BuiltCount(name) < count) roadPool->Prewarm(name, count);
}

GameObject* CreateRoadManager::CreateRoad() {
    if (!roadPool || roadIndex < 0 || roadIndex >= roadCount) return nullptr;
    const std::string& idText = roadIdList[static_cast<size_t>(roadIndex)];
    int id = 0;
    if (!ParseId(idText, id)) {
        Log::Error("Data/ZombieRoadData row {}, column Content: entry \"{}\" is not a road piece id", levelId,
                   idText);
        return nullptr;
    }
    std::string templateName = EnvironmentItemData::Instance().GetPrefableName(id);
    if (templateName.empty()) {
        Log::Error("Data/EnvironmentItemData row {}, column PrefableName: no template for road piece {}", id,
                   id);
        return nullptr;
    }
    GameObject* go =
        roadPool->Spawn(templateName, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
    if (!go) return nullptr;
    Road* road = go->GetComponent<Road>();
    if (!road) {
        Log::Error("road piece template '{}' (Data/EnvironmentItemData row {}) has no Road component",
                   templateName, id);
        // The piece is already spawned but not in roadTable, so RecycleFrontRoad would never reach
        // it. It has to go back to the pool here.
        roadPool->Despawn(go);
        return nullptr;
    }
    // Built into the name's own room: a pooled piece keeps it from its earlier uses.
    go->name.assign(templateName).append("-Id:").append(std::to_string(id)).append("-Index:").append(
        std::to_string(tableIndex));
    road->Init(tableIndex);
    roadTable[tableIndex] = road;
    Log::Info("road piece created: {}", go->name);
    return go;
}

void CreateRoadManager::CreateNextRoad() {
    if (roadCount < 2) return;
    auto prev = roadTable.find(tableIndex);
    if (prev == roadTable.end()) return;  // the newest piece is always kept, so this means no road was built
    // With three ids the list position runs 0, 1, 2, 0 while tableIndex runs 0, 1, 2, 3.
    roadIndex = roadIndex < roadCount - 1 ? roadIndex + 1 : 0;
    ++tableIndex;
    GameObject* go = CreateRoad();
    if (!go) {
        // A broken id takes no sequence number: the road goes on with the next id at the next trigger.
        --tableIndex;
        return;
    }
    Road* before = prev->second;
    Road* road = roadTable[tableIndex];
    // Both offsets are distances from the piece's own origin, whatever the sign of the marker's x;
    // a missing marker counts as 0. A piece at x 100 whose end is at 30, followed by one whose
    // start is at -20, puts the new one at 150.
    float prevEnd = before->EndPostion ? std::fabs(before->EndPostion->localPosition().x) : 0.0f;
    float newStart = road->StartPostion ? std::fabs(road->StartPostion->localPosition().x) : 0.0f;
    go->transform()->SetPosition(before->transform()->position() + glm::vec3(prevEnd + newStart, 0.0f, 0.0f));
}

bool CreateRoadManager::CheckRoadCreateById(int Id) const {
    return roadTable.count(Id) > 0;
}

bool CreateRoadManager::CheckFrontRoadRecycle() const {
    return roadTable.count(recycleTableIndex) == 0;
}

void CreateRoadManager::RecycleFrontRoad() {
    auto it = roadTable.find(recycleTableIndex);
    if (it == roadTable.end()) return;
    // The newest piece stays: the next one is placed against it.
    if (recycleTableIndex >= tableIndex) return;
    CameraFollow* camera = CameraFollow::Instance();
    if (!camera) return;
    Road* road = it->second;
    // Without an end marker the piece's own position stands in for its end.
    Transform* end = road->EndPostion ? road->EndPostion : road->transform();
    // A piece ending at x 50 stays until the camera's left bound reaches 65.
    if (camera->xMin - end->position().x < kRecycleDistance) return;
    GameObject* go = road->gameObject();
    Log::Info("road piece recycled: {}", go->name);
    roadPool->Despawn(go);
    // The entry goes together with the piece, since the pool may hand the same object out again
    // under another number.
    roadTable.erase(it);
    ++recycleTableIndex;
}

}  // namespace hl
