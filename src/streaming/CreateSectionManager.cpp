/*
 * Streams a run as a chain of sections placed end to end along +x and tracks the enemies now on
 * the road. Init chooses the id list, resets the run's state, prepares the content and lays the
 * first sections; after that CreateNextSection moves the indices on and CreateSection builds what
 * they point at. sectionIndex walks the id list and may wrap, while tableIndex climbs by one per
 * section and is the number by which the ById methods look sections up in zombieSectionTable.
 * Sections and their groups sit on holder objects that go round through free lists. Enemies join
 * and leave zombieList one at a time, and each change updates the cap flag or the arrow.
 */
#include "streaming/CreateSectionManager.h"

#include "combat/DropItemManage.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "data/ConvertTool.h"
#include "data/LevelRoadData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "progress/PlayerData.h"
#include "streaming/PropGroup.h"
#include "streaming/RoadGroup.h"
#include "streaming/ZombieGroup.h"
#include "streaming/ZombieSection.h"

#include <algorithm>

namespace hl {

namespace {

// The test ids are laid end to end this many times, so a short list still gives a long run: ids 7
// and 9 become 200 entries, 7, 9, 7, 9 and so on.
constexpr int kTestRepeatCount = 100;

// Bosses are recognised by the object's name alone, with a case-sensitive search for "Boss"
// anywhere in it. Both GetBossTran and the mass kill that spares bosses depend on that text
// staying in the name.
bool NameHasBoss(const GameObject* go) {
    return go->name.find("Boss") != std::string::npos;
}

}  // namespace

// The tables are static, so this empties them for every manager. A list still held through its
// shared_ptr lives on, but roads are stored by value, so a pointer to a cached road dies here.
void CreateSectionManager::ClearParseCaches() {
    sectionCacheTable.clear();
    roadCacheTable.clear();
    zombieCacheTable.clear();
    propCacheTable.clear();
}

void CreateSectionManager::Load(const Fields& fields) {
    fields.Get("IsTestMode", IsTestMode);
    fields.Get("testLevel", testLevel);
    fields.Get("testSectionIdArr", testSectionIdArr);
}

void CreateSectionManager::Awake() {
    instance_ = this;
    // Room for what a run keeps live, so that streaming does not grow these in play.
    zombieList.reserve(static_cast<size_t>(maxZombieCount) * 2);
    // Twice the cap (20 gives 40), because AddZombieToList only raises a flag at the cap and still
    // accepts further enemies.
    zombieScratch_.reserve(static_cast<size_t>(maxZombieCount) * 2);
    groupScratch_.reserve(16);
    freeSections_.reserve(8);
    freeZombieGroups_.reserve(8);
    freePropGroups_.reserve(8);
}

// The pointer is cleared only while it is still this object, so an old manager destroyed after a
// new one has woken does not wipe out the new one.
void CreateSectionManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool CreateSectionManager::IsEndless() const {
    return isEndless_;
}

// The live numbers are read from the containers into a copy on each call, so they cannot drift
// from the real state; stats_ itself carries only the running counts.
CreateSectionManager::Stats CreateSectionManager::stats() const {
    Stats s = stats_;
    s.liveSections = static_cast<int>(zombieSectionTable.size());
    s.liveEnemies = static_cast<int>(zombieList.size());
    return s;
}

void CreateSectionManager::FillReport(nlohmann::ordered_json& out) const {
    const Stats s = stats();
    out["created"] = s.sectionsCreated;
    out["destroyed"] = s.sectionsDestroyed;
    out["live"] = s.liveSections;
    out["zombieGroupsArmed"] = s.zombieGroupsArmed;
    out["wavesReleased"] = s.wavesReleased;
    out["enemiesSpawned"] = s.enemiesSpawned;
    out["liveEnemies"] = s.liveEnemies;
    out["aheadOfHero"] = s.maxAheadOfHero;
}

void CreateSectionManager::CountSectionDestroyed() {
    ++stats_.sectionsDestroyed;
}

// The mode is read first because the choice of level, the pool windows, the last-section mark and
// the arming all depend on it. An empty section list is logged and ends the set-up before anything
// is prewarmed or laid. The free holder lists are not touched, so holders returned earlier serve
// the new run too.
void CreateSectionManager::Init() {
    isEndless_ = PlayerData::Instance().IsWuJinGameMode();
    zombieSectionTable.clear();
    zombieList.clear();
    zombieCount = 0;
    showArrowFlag = false;
    // Reset before PrepareLevelContent runs, since that uses it as the ceiling for the prewarm
    // counts.
    maxZombieCount = 20;
    maxZombieCountFlag = false;
    stopCreateZombie = false;
    stats_ = Stats{};
    heroTableIndex_ = 0;
    nextSectionPosition_ = glm::vec3(-3.0f, 0.0f, 0.0f);

    sectionIdList.clear();
    // In test mode a nonzero testLevel wins over testSectionIdArr. With neither given the list
    // stays empty and the error below reports it.
    if (IsTestMode) {
        levelId = testLevel;
        if (testLevel != 0) {
            levelId = testLevel;
            sectionIdList = LevelRoadData::Instance().GetSectionIDList(testLevel);
        } else if (!testSectionIdArr.empty()) {
            for (int i = 0; i < kTestRepeatCount; ++i)
                sectionIdList.insert(sectionIdList.end(), testSectionIdArr.begin(), testSectionIdArr.end());
        }
    } else {
        levelId = IsEndless() ? kEndlessLevelId : PlayerData::Instance().GetSelectedLevel();
        sectionIdList = LevelRoadData::Instance().GetSectionIDList(levelId);
    }
    sectionCount = static_cast<int>(sectionIdList.size());
    sectionIndex = 0;
    tableIndex = 0;
    if (sectionIdList.empty()) {
        if (IsTestMode && testLevel == 0)
            Log::Error("No SectionId Exist (test mode without a test level or test section ids)");
        else
            Log::Error("No SectionId Exist (Data/LevelRoadData row {}, column Content)", levelId);
        return;
    }
    Log::Info("sections: level {} with {} sections{}", levelId, sectionCount, IsEndless() ? ", endless" : "");
    PrepareLevelContent();

    GameObject* first = CreateSection();
    first->transform()->SetPosition(glm::vec3(-3.0f, 0.0f, 0.0f));
    // This is only the remembered start for the next section. CreateNextSection prefers the end
    // marker of the previous road and falls back on this value when that section or its road is
    // gone.
    if (ZombieSection* s = GetSection(0); s && s->roadGroupScr)
        nextSectionPosition_ =
            first->transform()->position() + glm::vec3(s->roadGroupScr->roadLength, 0.0f, 0.0f);
    // No earlier section exists to set section 0's pre flag, so it is set here. In the campaign
    // that call also raises showArrowFlag, as the road flag is still off; the next call sets the
    // road flag, lowers the arrow again and counts the group as armed. In endless mode the second
    // call returns at once.
    ActivePreFlagById(0);
    ActiveRoadFlagById(0);
    CreateNextSection();
}

// Does nothing once the campaign's last id has been used. With three ids and sectionIndex at 2,
// endless play goes back to id 0 while tableIndex goes on from 2 to 3, so a repeated id still gets
// its own number.
void CreateSectionManager::CreateNextSection() {
    if (sectionIndex < sectionCount - 1) {
        ++sectionIndex;
    } else if (IsEndless() && sectionCount > 0) {
        sectionIndex = 0;
    } else {
        return;
    }
    ++tableIndex;
    GameObject* go = CreateSection();

    // The new section starts where the previous one's road ends.
    glm::vec3 position = nextSectionPosition_;
    // The previous section may already have been taken apart, in which case the remembered
    // position stands. Otherwise the marker's local position is added unrotated and unscaled to
    // the section's position: a section at x = -3 with its marker at 60 puts the next one at 57.
    if (ZombieSection* prev = GetSection(tableIndex - 1); prev && prev->roadGroupScr) {
        Transform* end = prev->roadGroupScr->EndPostion;
        glm::vec3 offset = end ? end->localPosition() : glm::vec3(prev->roadGroupScr->roadLength, 0.0f, 0.0f);
        position = prev->transform()->position() + offset;
    }
    go->transform()->SetPosition(position);
    // The end is remembered now, while the road group still exists. A section without a road group
    // takes up no length, so the next one may start at the same spot.
    if (ZombieSection* s = GetSection(tableIndex); s && s->roadGroupScr)
        nextSectionPosition_ = position + glm::vec3(s->roadGroupScr->roadLength, 0.0f, 0.0f);
    else
        nextSectionPosition_ = position;
}

void CreateSectionManager::PrepareLevelContent() {
    // Every section, group and item list of the level is parsed now, and the item pool holds enough of
    // each enemy, pickup and road group for any few sections in a row (a section's stragglers are still
    // about while the next ones stream in), so that play builds nothing when the waves pile up.
    std::vector<std::unordered_map<std::string, int>> perSection;
    perSection.reserve(sectionIdList.size());
    for (const std::string& sectionId : sectionIdList) {
        // The entry is added before the id is parsed, so a bad id leaves an empty entry and
        // perSection stays in step with sectionIdList.
        std::unordered_map<std::string, int>& inSection = perSection.emplace_back();
        int id = 0;
        if (!ConvertTool::TryParse(sectionId, id)) continue;  // reported when the section is built
        // The parsed lists are dereferenced straight away, so content that cannot be used has to
        // come back as an empty list, not as null. Only a road may be null.
        for (const SectionStru& entry : *ZombieSection::ParsedSection(id)) {
            if (entry.prefabName == "ZombieGroup") {
                for (const ZombieWaveStru& wave : *ZombieGroup::ParsedWaves(entry.itemId))
                    for (const ZombieItemStru& z : wave.zombieDataList) ++inSection[z.prefabName];
            } else if (entry.prefabName == "PropGroup") {
                for (const PropItemStru& p : *PropGroup::ParsedProps(entry.itemId)) ++inSection[p.prefabName];
            } else if (entry.prefabName == "RoadGroup") {
                if (const RoadStru* road = ZombieSection::ParsedRoad(entry.itemId)) ++inSection[road->prefabName];
            }
        }
    }
    std::unordered_map<std::string, int> wanted;
    std::unordered_map<std::string, int> inWindow;
    // Endless play goes round the list again, so its windows run on across the end into the start.
    const size_t n = perSection.size();
    const bool wraps = IsEndless();
    // Each window sums the needs of three neighbouring sections, and each prefab keeps its largest
    // sum. If four sections need 6, 1, 2 and 5 of one enemy, the campaign's windows give 9, 8, 7
    // and 5, so 9 are wanted; in endless play the window 2 + 5 + 6 crosses the end and raises that
    // to 13.
    for (size_t first = 0; first < n; ++first) {
        inWindow.clear();
        // When wrapping, k < n stops a list shorter than the window from counting the same section
        // twice. Without wrapping, the windows near the end simply get shorter.
        for (size_t k = 0; k < kPrewarmSectionWindow && (wraps ? k < n : first + k < n); ++k)
            for (const auto& [prefab, count] : perSection[(first + k) % n]) inWindow[prefab] += count;
        for (const auto& [prefab, count] : inWindow) {
            int& w = wanted[prefab];
            // The ceiling applies to each prefab separately, props and roads included: a window
            // that needs 26 of one asks for 20.
            w = std::max(w, std::min(count, maxZombieCount));
        }
    }
    Pool* pool = PoolManager::Get("ItemPool");
    if (!pool) return;
    // Pickups that enemies also drop need room for those on top of the ones the prop groups lay out.
    const DropItemManage& drops = DropItemManage::Instance();
    for (const auto& [prefab, count] : wanted) {
        // The reserve for drops is added after the ceiling, so the total may pass maxZombieCount:
        // 20 wanted with a reserve of 5 makes 25.
        const int total = count + drops.DroppedPropReserve(prefab);
        // Prefabs without a template are skipped, and so are those of which the pool has already
        // built enough, so a later run over the same level need not fill the pool again.
        if (Templates::Has(prefab) && pool->BuiltCount(prefab) < total) pool->Prewarm(prefab, total);
    }
}

// Builds the section for the current sectionIndex and tableIndex, which the caller must have set
// within range. Placing it is also left to the caller. An id that is not a number is logged but
// still yields an empty, registered section, so the result is not null and the numbering has no
// gap.
GameObject* CreateSectionManager::CreateSection() {
    const std::string& sectionId = sectionIdList[sectionIndex];
    ZombieSection* section = TakeSectionHolder(sectionId);
    GameObject* go = section->gameObject();
    section->Init(tableIndex);
    int id = 0;
    if (ConvertTool::TryParse(sectionId, id)) {
        section->CreateSectionById(id);
    } else {
        Log::Error("Data Error: Data/LevelRoadData row {}, column Content: section id \"{}\" is not a number",
                   levelId, sectionId);
    }
    // The section enters the table only after its content is built, so GetSection does not find it
    // under this number while CreateSectionById runs.
    zombieSectionTable[tableIndex] = section;
    // With five ids the section built at sectionIndex 4 is the last. Endless play has no last
    // section, so the warning in ShowBossComingById stays silent there.
    section->IsLastSection = !IsEndless() && sectionCount == sectionIndex + 1;
    ++stats_.sectionsCreated;
    // Keeps the peak, not the current lead: building section 4 while the hero is in section 2
    // records 2, and a smaller lead later does not lower it.
    stats_.maxAheadOfHero = std::max(stats_.maxAheadOfHero, tableIndex - heroTableIndex_);
    Log::Info("section {} created: {}{}", tableIndex, go->name, section->IsLastSection ? " (last)" : "");
    return go;
}

// A reused holder still has the transform of its last use, so position, rotation and scale are
// reset under the new parent. It is activated last, when it is already in place. The component's
// own fields are left as they were.
template <typename T>
T* CreateSectionManager::TakeHolder(std::vector<T*>& free, Transform* parent) {
    T* holder = nullptr;
    if (free.empty()) {
        holder = GameObject::Create("GameObject", parent)->AddComponent<T>();
    } else {
        holder = free.back();
        free.pop_back();
        Transform* t = holder->transform();
        t->SetParent(parent, false);
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        holder->gameObject()->SetActive(true);
    }
    return holder;
}

// Null and holders already on the list are ignored; a holder listed twice would be handed to two
// owners. Moving it under the manager detaches a group from its section's holder, which may be
// reused elsewhere and would otherwise carry the group along.
template <typename T>
void CreateSectionManager::Return(std::vector<T*>& free, T* holder) {
    if (!holder || std::find(free.begin(), free.end(), holder) != free.end()) return;
    holder->transform()->SetParent(transform(), false);
    holder->gameObject()->SetActive(false);
    free.push_back(holder);
}

ZombieSection* CreateSectionManager::TakeSectionHolder(const std::string& sectionId) {
    ZombieSection* section = TakeHolder(freeSections_, transform());
    // Assigned piece by piece, the name reuses the room the holder's earlier names left.
    section->gameObject()->name.assign("Section:").append(sectionId);
    return section;
}

ZombieGroup* CreateSectionManager::TakeZombieGroupHolder(int Id, Transform* parent) {
    ZombieGroup* group = TakeHolder(freeZombieGroups_, parent);
    group->gameObject()->name.assign("ZombieGroup:").append(std::to_string(Id));
    return group;
}

PropGroup* CreateSectionManager::TakePropGroupHolder(int Id, Transform* parent) {
    PropGroup* group = TakeHolder(freePropGroups_, parent);
    group->gameObject()->name.assign("PropGroup:").append(std::to_string(Id));
    return group;
}

void CreateSectionManager::ReturnHolder(ZombieSection* section) {
    Return(freeSections_, section);
}

void CreateSectionManager::ReturnHolder(ZombieGroup* group) {
    Return(freeZombieGroups_, group);
}

void CreateSectionManager::ReturnHolder(PropGroup* group) {
    Return(freePropGroups_, group);
}

// The first call in a frame does the work for all groups and later calls in that frame return at
// once. The groups are gathered before any is stepped because releasing waves can lead to sections
// being added to or removed from the table. IsLive is asked just before each step, so a change
// made by an earlier group counts.
void CreateSectionManager::StepZombieGroups() {
    if (groupPassFrame_ == Time::frameCount()) return;
    groupPassFrame_ = Time::frameCount();
    groupScratch_.clear();
    for (const auto& [index, section] : zombieSectionTable)
        if (section && section->zombieGroupScr) groupScratch_.push_back(section->zombieGroupScr);
    for (ZombieGroup* group : groupScratch_)
        if (group->IsLive()) group->ReleaseWaves();
}

// Works like StepZombieGroups, but the clock reading marks the pass, so calls at the same reading
// do nothing. The stored time starts at -1, which lets a step at time 0 run. Both passes share
// groupScratch_, so neither may run inside the other.
void CreateSectionManager::FixedStepZombieGroups() {
    if (groupFixedPassTime_ == Time::timeAsDouble()) return;
    groupFixedPassTime_ = Time::timeAsDouble();
    groupScratch_.clear();
    for (const auto& [index, section] : zombieSectionTable)
        if (section && section->zombieGroupScr) groupScratch_.push_back(section->zombieGroupScr);
    for (ZombieGroup* group : groupScratch_)
        if (group->IsLive()) group->SpawnQueued();
}

ZombieSection* CreateSectionManager::GetSection(int Id) const {
    auto it = zombieSectionTable.find(Id);
    return it == zombieSectionTable.end() ? nullptr : it->second;
}

void CreateSectionManager::SetHeroSectionById(int Id) {
    // Walking back over an older section's start does not take the hero's section back.
    heroTableIndex_ = std::max(heroTableIndex_, Id);
}

void CreateSectionManager::ActivePreFlagById(int Id) {
    // At most one section is added, so only the section right after the newest can be built on
    // demand. Past the campaign's end nothing is built, and the null check below ends the call.
    if (!GetSection(Id)) CreateNextSection();
    ZombieSection* section = GetSection(Id);
    if (!section || !section->zombieGroupScr) return;
    ZombieGroup* group = section->zombieGroupScr;
    // A group that has released its waves is done for good; arming it again would count its enemies twice.
    if (group->recycleFlag || group->PreFlag()) return;
    group->PreFlag(true);
    // This only marks the arrow as wanted, since the hero has not yet reached the group's road.
    // RemoveZombieFromList shows it when the last counted enemy falls.
    if (!IsEndless() && !group->RoadFlag()) showArrowFlag = true;
    // In the campaign a group is armed once both flags are set, in either order. Whichever method
    // sets the second flag counts it, so it is counted once.
    if (group->RoadFlag()) {
        CountZombieGroupArmed();
        Log::Info("zombie group of section {} armed", Id);
    }
}

void CreateSectionManager::ActiveRoadFlagById(int Id) {
    if (IsEndless()) return;
    ZombieSection* section = GetSection(Id);
    if (!section || !section->zombieGroupScr) return;
    ZombieGroup* group = section->zombieGroupScr;
    // The hero walking back over the start of a finished group's road must not count its enemies again.
    if (group->RoadFlag() || group->recycleFlag) return;
    group->RoadFlag(true);
    // The group's enemies are counted as the hero arrives, so an enemy list that runs empty while
    // some are still to come does not bring up the arrow.
    group->AddZombieCount();
    StopArrow();
    if (group->PreFlag()) {
        CountZombieGroupArmed();
        Log::Info("zombie group of section {} armed", Id);
    }
}

void CreateSectionManager::AddxMinById(int Id) {
    ZombieSection* section = GetSection(Id);
    if (!section || section->IsAddxMin || !section->roadGroupScr) return;
    if (CameraFollow* camera = CameraFollow::Instance()) {
        // Each section moves the bound on by its length less 20. Those 20 units add up, so on their own
        // the bound would fall 20 units further behind the hero with every section, and the road pieces
        // behind it would never be recycled in a long run. It is therefore also brought up to 20 units
        // behind the end of the section being left.
        RoadGroup* road = section->roadGroupScr;
        float stepped = camera->xMin + road->roadLength - 20.0f;
        float endX = road->EndPostion ? road->EndPostion->position().x
                                      : road->transform()->position().x + road->roadLength;
        // The new bound is the larger of the two candidates, passed on as a difference. With xMin
        // at 10, a road length of 60 and the road's end at x = 117, the step gives 50 and the end
        // gives 97, so the bound moves on by 87.
        camera->AddxMin(std::max(stepped, endX - 20.0f) - camera->xMin);
    }
    // Marked even when there is no camera, so a section gets a single chance to move the bound.
    section->IsAddxMin = true;
}

// Only the first entry into a section counts. The entered mark is set on every section, but the
// warning is sent for the last one alone.
void CreateSectionManager::ShowBossComingById(int Id) {
    ZombieSection* section = GetSection(Id);
    if (!section || section->IsPlayerEnter) return;
    section->IsPlayerEnter = true;
    if (section->IsLastSection) ShowBossComing(section->IsHasBoss ? "BossComing" : "WaveComing");
}

bool CreateSectionManager::CheckSectionCreateById(int Id) const {
    return GetSection(Id) != nullptr;
}

// True both when the section has left the table and when it is still there without a road group,
// so a caller cannot tell the two apart.
bool CreateSectionManager::CheckSectionRecycleById(int Id) const {
    ZombieSection* section = GetSection(Id);
    return !section || !section->roadGroupScr;
}

// Road and props go together, while the section keeps its place in the table and its zombie group
// is left to RecycleZombieGroupById.
void CreateSectionManager::RecycleRoadGroupById(int Id) {
    ZombieSection* section = GetSection(Id);
    if (!section) return;
    section->RecycleRoadGroup();
    section->RecyclePropGroup();
}

void CreateSectionManager::RecycleZombieGroupById(int Id) {
    if (ZombieSection* section = GetSection(Id)) section->RecycleZombieGroup();
}

// Drops the table entry only; the holder goes back separately through ReturnHolder. From here on
// the step passes no longer reach this section's group.
void CreateSectionManager::RecycleSectionById(int Id) {
    zombieSectionTable.erase(Id);
}

void CreateSectionManager::AddZombieToList(GameObject* zombieTran) {
    if (!zombieTran) return;
    if (std::find(zombieList.begin(), zombieList.end(), zombieTran) != zombieList.end()) return;
    GameData* data = GameData::Instance();
    if (data && data->IsBulletTime()) {
        // SetZombieBulletTime reaches only the enemies listed when it is called, so one that joins
        // during bullet time is slowed here.
        if (auto* obs = zombieTran->GetComponent<ZombieObs>()) obs->BeBulletTime();
    }
    zombieList.push_back(zombieTran);
    // The cap is a signal for whoever spawns: the enemy is listed in any case, and the flag goes
    // up with the 20th one.
    if (static_cast<int>(zombieList.size()) >= maxZombieCount) maxZombieCountFlag = true;
}

void CreateSectionManager::RemoveZombieFromList(GameObject* zombieTran) {
    auto it = std::find(zombieList.begin(), zombieList.end(), zombieTran);
    // Only a listed enemy counts down, so a second removal of the same one cannot hide the arrow.
    if (it == zombieList.end()) return;
    zombieList.erase(it);
    --zombieCount;
    // Both tests are needed. If 8 enemies were counted and the 5 that have spawned are gone, the
    // list is empty but zombieCount is 3, and the arrow waits for the rest.
    if (zombieList.empty() && zombieCount == 0 && showArrowFlag) ShowArrow();
    // One removal below the cap is enough to lift the flag: going from 20 to 19 allows spawning
    // again.
    if (static_cast<int>(zombieList.size()) < maxZombieCount) maxZombieCountFlag = false;
}

void CreateSectionManager::AddZombieCount(int count) {
    zombieCount += count;
}

// The enemy operations below never take an enemy off the list at once in the finished game, but the
// loops run over a copy so that one that does cannot upset them. The copy lives in a scratch vector, so it
// costs no allocation once warmed up.
template <typename Fn>
void CreateSectionManager::ForEachListedZombie(Fn&& fn) {
    if (iteratingZombies_) {
        // Reached again from inside a loop: that loop still reads the scratch copy.
        const std::vector<GameObject*> copy(zombieList);
        for (GameObject* z : copy)
            if (auto* obs = z->GetComponent<ZombieObs>()) fn(z, obs);
        return;
    }
    iteratingZombies_ = true;
    zombieScratch_.assign(zombieList.begin(), zombieList.end());
    // The copy holds bare pointers, and an enemy that leaves the list during the loop is still
    // visited. The callback must therefore not destroy any enemy still to come.
    for (GameObject* z : zombieScratch_)
        if (auto* obs = z->GetComponent<ZombieObs>()) fn(z, obs);
    iteratingZombies_ = false;
}

void CreateSectionManager::SetZombieBulletTime() {
    ForEachListedZombie([](GameObject*, ZombieObs* obs) { obs->BeBulletTime(); });
}

void CreateSectionManager::StopZombieBulletTime() {
    ForEachListedZombie([](GameObject*, ZombieObs* obs) { obs->StopBulletTime(); });
}

void CreateSectionManager::SetZombiePause(bool isPause) {
    ForEachListedZombie([isPause](GameObject*, ZombieObs* obs) { obs->Pause(isPause); });
}

void CreateSectionManager::SetAllZombieLayer(int layer) {
    ForEachListedZombie([layer](GameObject*, ZombieObs* obs) { obs->SetZombieLayer(layer); });
}

// The list is not cleared here. Enemies leave it through RemoveZombieFromList, which keeps
// zombieCount, the cap flag and the arrow in step.
void CreateSectionManager::RecycleAllZombie() {
    ForEachListedZombie([](GameObject*, ZombieObs* obs) { obs->Dead(); });
}

void CreateSectionManager::RecycleAllZombieWithoutBoss() {
    ForEachListedZombie([](GameObject* z, ZombieObs* obs) {
        if (!NameHasBoss(z)) obs->Dead();
    });
}

// Searches the listed enemies only and returns the first match in the order they joined, or
// nullptr when no boss is listed.
GameObject* CreateSectionManager::GetBossTran() const {
    for (GameObject* z : zombieList)
        if (NameHasBoss(z)) return z;
    return nullptr;
}

// showArrowFlag stays set after the arrow is shown; StopArrow clears it when the hero reaches the
// next group's road.
void CreateSectionManager::ShowArrow() {
    Log::Info("HUD ShowArrow");
    HudShowArrow.Invoke();
}

// The hide event goes out even if no arrow was showing, so its listeners must accept a hide
// without a show before it.
void CreateSectionManager::StopArrow() {
    showArrowFlag = false;
    HideArrow();
}

void CreateSectionManager::HideArrow() {
    Log::Info("HUD HideArrow");
    HudHideArrow.Invoke();
}

void CreateSectionManager::ShowBossComing(const std::string& text) {
    Log::Info("HUD ShowBossComing {}", text);
    HudShowBossComing.Invoke(text);
}

}  // namespace hl
