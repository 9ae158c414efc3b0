#pragma once
// Everything an enemy throws off when it dies or is hit, and the floating words: picks fruit and pickups
// from an enemy's drop lists, spawns the floating objects from "DropItemPool" and starts their flights
// from the enemy's place on screen to the HUD counter they belong to. Plain process-wide object; Init at
// every game scene start looks the scene's cameras, pools and overlay holder up again.
#include "core/OrderedItemCounts.h"
#include "progress/PlayerData.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hl {

class Camera;
class GameObject;
class Pool;
class Transform;

class DropItemManage {
  public:
    static DropItemManage& Instance();

    // What dropped since the last Init (the run report).
    struct DropCounts {
        OrderedItemCounts fruit;  // by the fruit's item type
        int pickups = 0;
        int orbs = 0;
        int coinTokens = 0;
        int jewelTokens = 0;
        int hurtNumbers = 0;
        int words = 0;
        int labels = 0;
    };

    static constexpr const char* kDropPoolName = "DropItemPool";
    static constexpr const char* kPropPoolName = "ItemPool";
    // The scene object the floating objects are drawn under: in the UI camera's space, above the HUD
    // and below the dialogs.
    static constexpr const char* kHolderName = "DropHolder";

    Pool* dropItemPool = nullptr;
    Pool* propItemPool = nullptr;
    float radius = 60.0f;  // burst radius of fruit and orbs, HUD units
    float angle = 0.0f;    // burst angle of the last fruit or orb, degrees
    Camera* mainCamera = nullptr;
    Camera* uiCamera = nullptr;
    int dropIndex = -1;
    std::vector<int> dropIdArr;
    std::vector<float> dropRateArr;

    // At every game scene start: cameras, pools, holder, a fresh tally, and enough floating objects
    // built ahead that a busy fight builds no more.
    void Init();

    // Draws from a drop list ("11|12" with "0.2|0.3"): the index of the id that drops, or -1 for none
    // (also for a list that is empty or cannot be read).
    int GetDropIndex(const std::string& dropIdArrStr, const std::string& dropRateArrStr);
    // The index a roll of 1..100 picks from idCount ids with these rates (a missing rate adds nothing),
    // or -1 when their sum stays below the roll.
    static int IndexForRoll(const std::vector<float>& rates, size_t idCount, int roll);

    void DropFruit(const glm::vec3& worldPos, const std::string& dropFruitArr, const std::string& dropFruitRateArr);
    void DropProp(const glm::vec3& worldPos, const std::string& dropPropArr, const std::string& dropPropRateArr);
    void DropPower(const glm::vec3& worldPos);
    void DropItem(PlayerData::ItemType itemType, const glm::vec3& worldPos, int itemCount);
    void DropHurtValue(const glm::vec3& worldPos, int hurtvalue, bool isCritical);
    void DropText(const std::string& textName);
    void ShowLabel(const std::string& str);
    // Back to "DropItemPool" (anything it did not spawn is left alone).
    void Recycle(GameObject* item);

    // A world point seen through the main camera, as a point of the UI camera's space (z = 0). The origin
    // when either camera is missing.
    glm::vec3 HudPosition(const glm::vec3& worldPos);

    // Where each flight ends, in UI space: the HUD's own counters when the HUD is up, else where our HUD
    // layout puts them.
    glm::vec3 CoinTarget() const;
    glm::vec3 TopBarTarget() const;
    glm::vec3 EnergyTarget() const;

    const DropCounts& counts() const { return counts_; }

    // Dropped pickups lie under a holder in "ItemPool" until taken; one left this far behind the hero, or
    // the oldest when this many lie about, goes back to the pool at the next pickup drop.
    static constexpr float kLeftBehindDistance = 20.0f;
    static constexpr int kMaxDroppedProps = 4;
    // How many of this pickup template the item pool keeps for enemies' drops (0 when none drops it).
    int DroppedPropReserve(const std::string& templateName) const;
    // The height above the road at which a dropped pickup lies (the road's own pickups lie at 1 to 1.9).
    static constexpr float kDroppedPropHeight = 1.1f;
    static constexpr const char* kDroppedPropsName = "DroppedProps";

    // Floating objects built ahead per template at Init.
    static constexpr int kPrewarmHurtNumbers = 24;
    static constexpr int kPrewarmTokens = 8;
    static constexpr int kPrewarmOrbs = 8;
    static constexpr int kPrewarmFruit = 2;

  private:
    Pool* DropPool();
    Pool* PropPool();
    // Spawned under the holder and put at a local position in UI space; nullptr when the pool has none.
    GameObject* SpawnOverlay(const std::string& templateName, const glm::vec3& localPos);
    Camera* CameraNamed(std::string_view name);
    Transform* DroppedProps(Pool* pool);
    void SweepDroppedProps(Pool* pool, Transform* holder);
    glm::vec3 HudTarget(const char* objectName, glm::vec3 fallback) const;

    DropCounts counts_;
    std::string scratchName_;  // template names looked up per drop, kept to avoid allocating
    // The template of each pickup id the enemies can drop, read once at Init.
    std::vector<std::pair<int, std::string>> propTemplates_;
};

}  // namespace hl
