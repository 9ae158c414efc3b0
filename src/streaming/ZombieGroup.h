#pragma once
// The enemy waves of one section. Each wave waits its own time after the previous one (the first after
// the group starts) and then queues all its enemies; the queue is spawned one enemy at a time, deltaTime
// apart. The group runs only while armed: the previous group has released all its waves (PreFlag) and
// the hero has reached this section's road (RoadFlag; always set in the endless mode). A group beyond
// the hero's next section waits for him even when armed. Once its last wave is out it arms the next
// section's group; once its queue is empty too it asks to be removed.
//
// Release runs per frame and spawning per fixed step; both hold still while the game is paused or the
// live-enemy cap is reached. The wait of a wave stands still during a pause.
#include "data/ZombieWaveStru.h"
#include "platform/engine/Component.h"
#include "streaming/SpawnQueue.h"

#include <memory>
#include <string>
#include <vector>

namespace hl {

class Pool;
class ZombieSection;

class ZombieGroup : public Component {
  public:
    Pool* itemPool = nullptr;
    float nextSpawnTime = 0.0f;
    // Shared with the parse cache; never modified.
    std::shared_ptr<const std::vector<ZombieWaveStru>> waveList;
    int waveIndex = 0;
    int waveCount = 0;
    // The spawn queue, oldest first; entries point into waveList.
    SpawnQueue<const ZombieItemStru*> zombieList;
    bool createFlag = false;
    bool recycleFlag = false;
    int tableIndex = 0;
    float nextCreateTime = 0.0f;
    float deltaTime = 0.0f;
    ZombieSection* zombieSection = nullptr;

    bool PreFlag() const { return preFlag; }
    void PreFlag(bool value) { preFlag = value; }
    bool RoadFlag() const { return roadFlag; }
    void RoadFlag(bool value) { roadFlag = value; }

    void Init(int tableIndex);
    // Loads the waves and the spacing of group Id and marks the owning section when it holds a boss.
    void CreateZombieGroupById(int Id);
    // The group's waves, parsed once per process (problems logged then) and shared.
    static std::shared_ptr<const std::vector<ZombieWaveStru>> ParsedWaves(int Id);
    bool CheckHasBoss() const;
    // Adds the number of enemies of all waves to the section manager's count.
    void AddZombieCount();
    // Spawns one enemy and hands it to the section manager; nullptr when it cannot be set up.
    GameObject* CreatePrefab(const ZombieItemStru& itemStru);
    // Enemies of all waves.
    int TotalZombieCount() const;

    static std::vector<ZombieWaveStru> ExplainZombieGroupContentStr(
        const std::string& strContent, const std::string& source = "zombie group content");
    static std::vector<ZombieItemStru> ExplainZombieListContentStr(
        const std::string& strContent, const std::string& source = "zombie list content");

    // The per-frame wave release and the per-fixed-step spawning. A group of a live section is stepped
    // by the section manager, in section order; a group on its own steps itself.
    void ReleaseWaves();
    void SpawnQueued();
    // Still the zombie group of a live section (not taken away and given back as a holder).
    bool IsLive() const;

    void Update() override;
    void FixedUpdate() override;

  private:
    // Stepped by the section manager rather than by itself.
    bool IsManaged() const;
    bool preFlag = false;
    bool roadFlag = false;
};

}  // namespace hl
