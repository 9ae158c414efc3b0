#pragma once
// Cuts the run into sections laid one after another along +x and keeps every enemy on the road.
// Builds the level's sections in order a little ahead of the hero, arms each zombie group once the
// previous one has released all its waves and the hero has reached its road, pushes the camera's left
// bound forward, warns at the last section and takes sections apart behind the hero. The enemy list caps
// the live enemies at maxZombieCount and forwards bullet time, pause, layer changes and mass kills.
//
// The campaign plays its section list once; the endless level (10000) repeats it without end.
#include "data/PropItemStru.h"
#include "data/RoadStru.h"
#include "data/SectionStru.h"
#include "data/ZombieWaveStru.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "streaming/IndexTable.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hl {

class GameObject;
class PropGroup;
class Transform;
class ZombieGroup;
class ZombieSection;

class CreateSectionManager : public Component {
  public:
    static constexpr int kEndlessLevelId = 10000;

    static CreateSectionManager* Instance() { return instance_; }

    // What the run report shows of the streaming; counted from Init.
    struct Stats {
        int sectionsCreated = 0;
        int sectionsDestroyed = 0;
        int liveSections = 0;
        int zombieGroupsArmed = 0;
        int wavesReleased = 0;
        int enemiesSpawned = 0;
        int liveEnemies = 0;
        // The furthest the newest section has been ahead of the hero's section, in sections.
        int maxAheadOfHero = 0;
    };

    // How far ahead of the hero's section a zombie group may start: up to the hero's next section.
    // Further groups wait for the hero, so the endless mode (where the hero's arrival does not arm a
    // group) cannot run sections and their items away ahead of him.
    static constexpr int kMaxGroupLead = 1;

    bool IsTestMode = false;
    int testLevel = 0;
    std::vector<std::string> testSectionIdArr;

    int levelId = 0;
    std::vector<std::string> sectionIdList;
    int sectionCount = 0;
    int sectionIndex = 0;
    int tableIndex = 0;
    IndexTable<ZombieSection*> zombieSectionTable;
    std::vector<GameObject*> zombieList;
    int zombieCount = 0;
    bool showArrowFlag = false;
    int maxZombieCount = 20;
    // The item pool is prewarmed for this many sections in a row.
    static constexpr size_t kPrewarmSectionWindow = 3;
    bool maxZombieCountFlag = false;
    // Once set (a boss has arrived) only the last section's zombie group may still spawn.
    bool stopCreateZombie = false;

    // Parse caches shared by every run of the process. Every id is parsed (and its problems logged) once;
    // content that gave nothing is kept as broken (an empty list, no road) and served as such, so the
    // endless mode's laps over the same ids neither parse nor report it again.
    static inline std::unordered_map<int, std::shared_ptr<const std::vector<SectionStru>>> sectionCacheTable;
    static inline std::unordered_map<int, std::optional<RoadStru>> roadCacheTable;
    static inline std::unordered_map<int, std::shared_ptr<const std::vector<ZombieWaveStru>>>
        zombieCacheTable;
    static inline std::unordered_map<int, std::shared_ptr<const std::vector<PropItemStru>>> propCacheTable;
    // The game never forgets parsed content; tests that load other tables under the same ids do.
    static void ClearParseCaches();

    void Init();
    // Parses the whole level's content into the caches and fills the item pool for it.
    void PrepareLevelContent();
    void CreateNextSection();
    GameObject* CreateSection();
    void ActivePreFlagById(int Id);
    void ActiveRoadFlagById(int Id);
    void AddxMinById(int Id);
    void ShowBossComingById(int Id);
    bool CheckSectionCreateById(int Id) const;
    bool CheckSectionRecycleById(int Id) const;
    void RecycleRoadGroupById(int Id);
    void RecycleZombieGroupById(int Id);
    void RecycleSectionById(int Id);
    // The section with this sequence number, or nullptr.
    ZombieSection* GetSection(int Id) const;
    bool IsEndlessRun() const { return isEndless_; }

    // Holder objects of sections and of their zombie and prop groups. A section taken apart gives its
    // holders back, inactive under the manager, and later sections reuse them: streaming builds no
    // objects once the run has warmed up. A holder comes back at the local origin, active, under
    // `parent`; its component is for the caller to Init.
    ZombieSection* TakeSectionHolder(const std::string& sectionId);
    ZombieGroup* TakeZombieGroupHolder(int Id, Transform* parent);
    PropGroup* TakePropGroupHolder(int Id, Transform* parent);
    void ReturnHolder(ZombieSection* section);
    void ReturnHolder(ZombieGroup* group);
    void ReturnHolder(PropGroup* group);

    // The zombie groups of the live sections take their steps together, in section order, the first time
    // any of them is reached in a frame (or a fixed step). Reused holders sit anywhere in the engine's
    // update order; stepping in section order keeps a group that is armed by the one before it starting
    // in the same frame, and enemies of two groups spawned in one step in the order of their sections.
    void StepZombieGroups();
    void FixedStepZombieGroups();
    // The hero has entered section Id's road; the furthest such section is the hero's section.
    void SetHeroSectionById(int Id);
    int HeroSection() const { return heroTableIndex_; }
    // Whether section Id's zombie group may start now (it is not beyond the hero's next section).
    bool IsWithinGroupLead(int Id) const { return Id <= heroTableIndex_ + kMaxGroupLead; }

    void AddZombieToList(GameObject* zombieTran);
    void RemoveZombieFromList(GameObject* zombieTran);
    void AddZombieCount(int zombieCount);
    void SetZombieBulletTime();
    void StopZombieBulletTime();
    void SetZombiePause(bool isPause);
    void SetAllZombieLayer(int layer);
    void RecycleAllZombie();
    void RecycleAllZombieWithoutBoss();
    GameObject* GetBossTran() const;

    // The counts so far, with the live numbers filled in.
    // What the HUD is told: the go-ahead arrow, and the warning at the last section ("BossComing" or
    // "WaveComing"). Every call is also logged.
    Event<> HudShowArrow;
    Event<> HudHideArrow;
    Event<std::string> HudShowBossComing;

    Stats stats() const;
    // Writes the counts as an object: {"created", "destroyed", "live", "zombieGroupsArmed",
    // "wavesReleased", "enemiesSpawned", "liveEnemies", "aheadOfHero"}; "aheadOfHero" is the largest lead
    // of the newest section over the hero's section so far.
    void FillReport(nlohmann::ordered_json& out) const;
    // For the groups and sections to keep the report's counts.
    void CountZombieGroupArmed() { ++stats_.zombieGroupsArmed; }
    void CountWaveReleased() { ++stats_.wavesReleased; }
    void CountEnemySpawned() { ++stats_.enemiesSpawned; }
    void CountSectionDestroyed();

    // No "go on" arrow until a later group's road is reached: hidden now, and not shown when the enemies
    // still about fall.
    void StopArrow();

    void Load(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

  private:
    bool IsEndless() const;
    void ShowArrow();
    void HideArrow();
    void ShowBossComing(const std::string& text);
    // Where the next section starts: the end of the newest section's road group.
    glm::vec3 nextSectionPosition_{0.0f};
    int heroTableIndex_ = 0;
    // The mode does not change during a run; asking the save data each time would copy its text.
    bool isEndless_ = false;

    template <typename Fn>
    void ForEachListedZombie(Fn&& fn);
    template <typename T>
    T* TakeHolder(std::vector<T*>& free, Transform* parent);
    template <typename T>
    void Return(std::vector<T*>& free, T* holder);
    std::vector<ZombieSection*> freeSections_;
    std::vector<ZombieGroup*> freeZombieGroups_;
    std::vector<PropGroup*> freePropGroups_;

    // Groups of the live sections at the start of a pass; groups added during it wait for the next one,
    // as a new object would.
    std::vector<ZombieGroup*> groupScratch_;
    uint64_t groupPassFrame_ = 0;
    double groupFixedPassTime_ = -1.0;
    // The enemy list as it was when a loop over it began.
    std::vector<GameObject*> zombieScratch_;
    bool iteratingZombies_ = false;

    Stats stats_;
    static inline CreateSectionManager* instance_ = nullptr;
};

}  // namespace hl
