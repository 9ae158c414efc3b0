#pragma once
// One section of the run: a holder object for up to three groups named by the section's content — the
// road group (the walkable stretch with its two triggers), the zombie group (the waves) and the prop
// group (pickups and obstacles). The section is built at the world origin and then moved into place by
// the manager; its groups move with it. It goes away once it has no groups left: its holder object, like
// those of its zombie and prop groups, goes back to the manager for a later section.
#include "data/RoadStru.h"
#include "data/SectionStru.h"
#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hl {

class Pool;
class PropGroup;
class RoadGroup;
class ZombieGroup;

class ZombieSection : public Component {
  public:
    Pool* itemPool = nullptr;
    ZombieGroup* zombieGroupScr = nullptr;
    RoadGroup* roadGroupScr = nullptr;
    PropGroup* propGroupScr = nullptr;
    bool IsAddxMin = false;
    bool IsPlayerEnter = false;
    bool IsLastSection = false;
    bool IsHasBoss = false;
    int tableIndex = 0;

    void Init(int tableIndex);
    int GetTableIndex() const { return tableIndex; }
    // Builds the groups the section's content names, in written order. An unknown kind logs
    // "Data Error" and ends the loop; the groups built before it stay.
    void CreateSectionById(int Id);
    // The section's groups, parsed once per process (problems logged then) and shared.
    static std::shared_ptr<const std::vector<SectionStru>> ParsedSection(int Id);
    // The road group row, parsed once per process; nullptr (logged once) when it cannot be read.
    static const RoadStru* ParsedRoad(int Id);
    void CreateZombieGroupById(int Id);
    void CreateRoadGroupById(int Id);
    void CreatePropGroupById(int Id);
    void RecycleRoadGroup();
    void RecyclePropGroup();
    void RecycleZombieGroup();

    static std::vector<SectionStru> ExplainSectionContentStr(const std::string& strContent,
                                                             const std::string& source = "section content");
    static std::optional<RoadStru> ExplainRoadContentStr(const std::string& strContent,
                                                         const std::string& source = "road group content");

    void OnDestroy() override;

  private:
    // Forgets the section and gives its holder back once no group is left under it.
    void DestroyIfEmpty();
    bool destroyed_ = false;
};

}  // namespace hl
