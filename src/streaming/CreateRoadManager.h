#pragma once
// Lays the visible road: pieces from the pool "RoadPool" end to end in the order of the level's road list,
// the list repeating for ever. The hero's RoadCheck asks for the next piece as it crosses a piece's end and
// for the oldest piece to go once it is well behind the camera's left bound.
#include "platform/engine/Component.h"
#include "streaming/IndexTable.h"

#include <string>
#include <vector>

namespace hl {

class GameObject;
class Pool;
class Road;

class CreateRoadManager : public Component {
  public:
    // The level id of the endless mode's road.
    static constexpr int kEndlessLevelId = 10000;
    // How far past a piece's end the camera's left bound must be before the piece goes back to the pool.
    static constexpr float kRecycleDistance = 15.0f;

    static CreateRoadManager* Instance() { return instance_; }

    Pool* roadPool = nullptr;
    int levelId = 0;
    std::vector<std::string> roadIdList;
    int roadCount = 0;
    // List position of the newest piece.
    int roadIndex = 0;
    // Sequence number of the newest piece.
    int tableIndex = 0;
    // Sequence number of the oldest piece still on the road.
    int recycleTableIndex = 0;
    IndexTable<Road*> roadTable;

    // Lays the first pieces of the run's road (three in the tutorial run, else two).
    void Init();
    // Spawns the piece for roadIdList[roadIndex] as number tableIndex and registers it; not yet placed.
    // nullptr (logged) when the piece cannot be built.
    GameObject* CreateRoad();
    // Pieces of each kind for this many pieces in a row are built at Init.
    static constexpr size_t kPrewarmRoadWindow = 4;
    // Adds the next piece of the list at the end of the newest one.
    void CreateNextRoad();
    bool CheckRoadCreateById(int Id) const;
    // True when the oldest tracked piece is gone already.
    bool CheckFrontRoadRecycle() const;
    // Returns the oldest piece to the pool once the camera's left bound is far enough past its end.
    void RecycleFrontRoad();

    void Awake() override;
    void OnDestroy() override;

  private:
    void PrewarmRoadPieces();
    static inline CreateRoadManager* instance_ = nullptr;
};

}  // namespace hl
