/*
 * Rolls what an enemy drops and shows drops, hit numbers and messages. A roll leaves its result in
 * dropIdArr and dropIndex, which DropFruit and DropProp read at once. HUD overlays are spawned by
 * SpawnOverlay into the drop pool, placed in the holder's space, and come back through Recycle.
 * Pickups instead lie in the world, come from the prop pool and hang under a holder of their own,
 * which is swept to keep their number bounded. Init prepares both pools and must run once the
 * scene's cameras and drop holder exist.
 */
#include "combat/DropItemManage.h"

#include "combat/DropFruit.h"
#include "combat/DropItem.h"
#include "combat/DropPower.h"
#include "combat/DropText.h"
#include "combat/HurtShowItem.h"
#include "combat/ItemBase.h"
#include "combat/ShowLabel.h"
#include "combat/ToolController.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/HeroLocator.h"
#include "data/ConvertTool.h"
#include "data/PropItemData.h"
#include "data/RewardData.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace hl {

namespace {

// Where our HUD layout (GamePlayerUI) puts the counters, for a scene without the HUD.
constexpr glm::vec3 kCoinCounter(140.0f, 206.0f, 0.0f);
constexpr glm::vec3 kPortrait(-352.0f, 198.0f, 0.0f);
constexpr glm::vec3 kEnergyBar(-205.0f, 183.0f, 0.0f);
// The HUD objects the flights aim at.
constexpr const char* kCoinCounterName = "CoinIcon";
constexpr const char* kPortraitName = "IconSprite";
constexpr const char* kEnergyBarName = "mpProgress";

const std::string kPowerTemplate = "PowerPS";
const std::string kItemTemplate = "DropItem";
const std::string kHurtTemplate = "HurtShowItem";
const std::string kLabelTemplate = "ShowLabel";

// Rates are fractions read as floats: 0.29 reads as 0.28999999, whose hundredfold must still reach 29.
constexpr double kRateSlack = 1e-4;

// Splits at '|' and parses each piece into out; false when a piece cannot be read. Reuses out's storage.
template <typename T>
bool ParseList(std::string_view text, std::vector<T>& out) {
    // For "3|12" the first bar is at 1, which gives the piece "3" and the next start 2; no bar
    // follows, so "12" is the last piece.
    out.clear();
    if (text.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        const std::string_view piece = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        T value{};
        // The pieces read so far stay in out, so callers must go by the result and not by the size
        // of the list.
        if (!ConvertTool::TryParse(piece, value)) return false;
        out.push_back(value);
        if (bar == std::string_view::npos) return true;
        start = bar + 1;
    }
}

// Looks at a root's own name before searching below it; the first match in root order wins, and
// nullptr means there is none.
GameObject* FindInScene(std::string_view name) {
    for (GameObject* root : Engine::Get().roots()) {
        if (root->name == name) return root;
        if (GameObject* found = root->FindDeep(name)) return found;
    }
    return nullptr;
}

}  // namespace

DropItemManage& DropItemManage::Instance() {
    static DropItemManage instance;
    return instance;
}

// Besides finding the scene's objects, this clears the roll state and the drop tallies, so calling
// it in the middle of a run loses the counts.
void DropItemManage::Init() {
    mainCamera = CameraNamed("MainCamera");
    uiCamera = CameraNamed("UICamera");
    dropItemPool = PoolManager::Get(kDropPoolName);
    propItemPool = PoolManager::Get(kPropPoolName);
    angle = 0.0f;
    dropIndex = -1;
    // Room made ahead, so that short lists and names need no allocation during play.
    dropIdArr.reserve(8);
    dropRateArr.reserve(8);
    scratchName_.reserve(32);
    counts_ = DropCounts{};
    propTemplates_.clear();
    // The pool sits in the holder, so what it spawns is drawn by the UI camera in the holder's place.
    if (GameObject* holder = FindInScene(kHolderName)) {
        Transform* t = dropItemPool->transform();
        // A pool already in the holder is left as it is, so a repeated Init changes nothing here.
        if (t->parent() != holder->transform()) {
            t->SetParent(holder->transform(), false);
            t->SetLocalPosition(glm::vec3(0.0f));
        }
    }
    Pool* pool = dropItemPool;
    // Skips templates that do not exist and those with enough objects built already.
    auto prewarm = [pool](const std::string& name, int count) {
        if (Templates::Has(name) && pool->BuiltCount(name) < count) pool->Prewarm(name, count);
    };
    prewarm(kHurtTemplate, kPrewarmHurtNumbers);
    prewarm(kItemTemplate, kPrewarmTokens);
    prewarm(kPowerTemplate, kPrewarmOrbs);
    prewarm("ViolentText", 1);
    prewarm(kLabelTemplate, 2);
    // The pickups enemies can drop: as many as may lie about at once, and as many again for the same
    // pickups the prop groups have out at that moment, so that drops never make the pool build in play.
    const ZombieItemData& enemies = ZombieItemData::Instance();
    const PropItemData& props = PropItemData::Instance();
    for (const std::string& row : enemies.GetRowIds()) {
        int enemy = 0;
        // dropIdArr serves as scratch space here; rows without a readable id or drop list are
        // passed over.
        if (!ConvertTool::TryParse(row, enemy) || !ParseList(enemies.GetDropPropArr(enemy), dropIdArr)) continue;
        for (int id : dropIdArr) {
            const std::string name = props.GetPrefableName(id);
            bool known = false;
            for (const auto& entry : propTemplates_)
                known = known || entry.first == id;
            // Several enemies may drop the same pickup, so an id is entered once. DropProp later
            // takes the name from this list instead of asking the table.
            if (!known) propTemplates_.emplace_back(id, name);
            if (Templates::Has(name) && propItemPool->BuiltCount(name) < 2 * kMaxDroppedProps)
                propItemPool->Prewarm(name, 2 * kMaxDroppedProps);
        }
    }
    dropIdArr.clear();
    const RewardData& rewards = RewardData::Instance();
    for (const std::string& id : rewards.GetRowIds()) {
        int row = 0;
        // A reward without an icon template is skipped; its tally entry then appears at the first
        // drop.
        if (!ConvertTool::TryParse(id, row) || !Templates::Has(rewards.GetIconName(row))) continue;
        prewarm(rewards.GetIconName(row), kPrewarmFruit);
        counts_.fruit[rewards.GetItemType(row)] = 0;  // the tally's entries made ahead
    }
}

Camera* DropItemManage::CameraNamed(std::string_view name) {
    for (Camera* camera : Camera::allCameras()) {
        if (camera->gameObject()->name == name) return camera;
    }
    return nullptr;
}

// Looked up at each use, because a scene reload brings a new pool and the stored pointer would
// still name the old one.
Pool* DropItemManage::DropPool() {
    Pool* current = PoolManager::Find(kDropPoolName);
    dropItemPool = current ? current : PoolManager::Get(kDropPoolName);
    return dropItemPool;
}

// The same fresh lookup as DropPool, for the pickups.
Pool* DropItemManage::PropPool() {
    Pool* current = PoolManager::Find(kPropPoolName);
    propItemPool = current ? current : PoolManager::Get(kPropPoolName);
    return propItemPool;
}

glm::vec3 DropItemManage::HudPosition(const glm::vec3& worldPos) {
    // The cameras of the scene running now (a scene reload makes new ones).
    mainCamera = CameraNamed("MainCamera");
    uiCamera = CameraNamed("UICamera");
    // Without both cameras the point cannot be converted, so overlays start from the origin of the
    // UI space.
    if (!mainCamera || !uiCamera) return glm::vec3(0.0f);
    const glm::vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    // The way goes from world to screen pixels and from there into the UI camera's world; z is
    // dropped so that overlays lie in one plane.
    const glm::vec3 ui = uiCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
    return glm::vec3(ui.x, ui.y, 0.0f);
}

// Reads the counter's place at the time of the drop, so a moved HUD element is still hit; the
// fallback serves when the HUD or the object is absent.
glm::vec3 DropItemManage::HudTarget(const char* objectName, glm::vec3 fallback) const {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    if (!hud) return fallback;
    GameObject* target = hud->gameObject()->FindDeep(objectName);
    if (!target) return fallback;
    const glm::vec3 p = target->transform()->position();
    return glm::vec3(p.x, p.y, 0.0f);
}

glm::vec3 DropItemManage::CoinTarget() const {
    return HudTarget(kCoinCounterName, kCoinCounter);
}

glm::vec3 DropItemManage::TopBarTarget() const {
    return HudTarget(kPortraitName, kPortrait);
}

glm::vec3 DropItemManage::EnergyTarget() const {
    return HudTarget(kEnergyBarName, kEnergyBar);
}

int DropItemManage::GetDropIndex(const std::string& dropIdArrStr, const std::string& dropRateArrStr) {
    dropIndex = -1;
    // An unreadable list ends here before a random number is drawn, with dropIndex left at -1 for
    // no drop.
    if (!ParseList(dropIdArrStr, dropIdArr) || !ParseList(dropRateArrStr, dropRateArr)) return dropIndex;
    dropIndex = IndexForRoll(dropRateArr, dropIdArr.size(), Random::Range(1, 101));
    return dropIndex;
}

// The rates share out one roll of 1 to 100. Rates of 0.2 and 0.3 give the running sums 20 and 50:
// a roll of 20 picks index 0, 21 picks index 1, and 51 picks nothing and returns -1.
int DropItemManage::IndexForRoll(const std::vector<float>& rates, size_t idCount, int roll) {
    double sum = 0.0;
    for (size_t i = 0; i < idCount; ++i) {
        // An id without a rate adds nothing to the sum, so it cannot be picked; rates beyond the
        // last id are ignored.
        if (i < rates.size()) sum += static_cast<double>(rates[i]) * 100.0;
        if (static_cast<double>(roll) <= sum + kRateSlack) return static_cast<int>(i);
    }
    return -1;
}

GameObject* DropItemManage::SpawnOverlay(const std::string& templateName, const glm::vec3& localPos) {
    Pool* pool = DropPool();
    if (!pool) return nullptr;
    GameObject* go = pool->Spawn(templateName);
    if (!go) return nullptr;
    // The position is local to the pool, which Init has put at the holder's origin, so callers
    // give UI coordinates.
    go->transform()->SetLocalPosition(localPos);
    return go;
}

void DropItemManage::DropFruit(const glm::vec3& worldPos, const std::string& dropFruitArr,
                               const std::string& dropFruitRateArr) {
    if (GetDropIndex(dropFruitArr, dropFruitRateArr) < 0) return;
    // Valid until the next roll, which overwrites both the list and the index.
    const int id = dropIdArr[static_cast<size_t>(dropIndex)];
    const RewardData& rewards = RewardData::Instance();
    if (!rewards.HasReward(id)) {
        Log::Error("Data/ZombieItemData: fruit {} is no row of Data/RewardData; nothing drops", id);
        return;
    }
    // The fruit counts whether or not its icon can fly.
    if (GameData* data = GameData::Instance()) data->RewardDictionary[rewards.GetItemType(id)] += 1;
    counts_.fruit[rewards.GetItemType(id)] += 1;
    scratchName_ = rewards.GetIconName(id);
    // Starts 60 units above the enemy's point on the HUD.
    const glm::vec3 o = HudPosition(worldPos) + glm::vec3(0.0f, 60.0f, 0.0f);
    GameObject* go = SpawnOverlay(scratchName_, o);
    if (!go) return;
    auto* fruit = go->GetComponent<hl::DropFruit>();
    if (!fruit) {
        Log::Error("Templates: fruit template '{}' has no DropFruit component", scratchName_);
        Recycle(go);
        return;
    }
    // 135 is 180 - 45, the same burst mirrored for a hero facing left.
    angle = HeroLocator::FacesRight() ? 45.0f : 135.0f;
    const glm::vec3 burst = ToolController::GetDropPosition(o, radius, angle);
    // The icon's name decides the counter, so a template whose name contains "coin" in lower case
    // flies to the coins and the others to the portrait.
    const bool coin = scratchName_.find("coin") != std::string::npos;
    fruit->Move(o, burst, coin ? CoinTarget() : TopBarTarget());
}

void DropItemManage::DropProp(const glm::vec3& worldPos, const std::string& dropPropArr,
                              const std::string& dropPropRateArr) {
    if (GetDropIndex(dropPropArr, dropPropRateArr) < 0) return;
    const int id = dropIdArr[static_cast<size_t>(dropIndex)];
    scratchName_.clear();
    for (const auto& [propId, name] : propTemplates_) {
        if (propId == id) scratchName_ = name;
    }
    // An id that Init did not list is still looked up in the table.
    if (scratchName_.empty()) scratchName_ = PropItemData::Instance().GetPrefableName(id);
    if (scratchName_.empty()) {
        Log::Error("Data/ZombieItemData: pickup {} has no template in Data/PropItemData; nothing drops", id);
        return;
    }
    Pool* pool = PropPool();
    if (!pool) return;
    Transform* holder = DroppedProps(pool);
    // Sweeping before the spawn makes room, so the new pickup keeps the holder within its limit.
    SweepDroppedProps(pool, holder);
    // An enemy stands with its feet on the road; its pickup lies at the height the road's own pickups
    // are laid at, where the hero's trigger passes through it.
    const glm::vec3 lying(worldPos.x, std::max(worldPos.y, kDroppedPropHeight), worldPos.z);
    GameObject* go = pool->Spawn(scratchName_, lying, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), holder);
    if (!go) return;
    go->transform()->SetPosition(lying);
    // Activation has to come before Init, because an Init may switch the object off again, as
    // ColorEggProp's does.
    if (!go->activeSelf()) go->SetActive(true);
    ++counts_.pickups;
    if (auto* item = go->GetComponent<ItemBase>()) {
        item->Init();
        item->SetData(id);
    }
}

// Tells how many objects of a template Init sets aside for drops; 0 for one that no enemy drops.
int DropItemManage::DroppedPropReserve(const std::string& templateName) const {
    for (const auto& entry : propTemplates_)
        if (entry.second == templateName) return 2 * kMaxDroppedProps;
    return 0;
}

// The holder is a child of the pool object, so it lives and goes with the scene's pool.
Transform* DropItemManage::DroppedProps(Pool* pool) {
    if (GameObject* holder = pool->gameObject()->Find(kDroppedPropsName)) return holder->transform();
    return GameObject::Create(kDroppedPropsName, pool->transform())->transform();
}

// A pickup still under the holder is one of ours that nobody took: taken ones went back to the pool,
// which parented them back under itself, and a prop group that spawns them again takes them under its own.
void DropItemManage::SweepDroppedProps(Pool* pool, Transform* holder) {
    const Transform* hero = HeroLocator::Get();
    // With no hero the limit lies so far left that no pickup counts as left behind.
    const float behind = hero ? hero->position().x - kLeftBehindDistance : -1e30f;
    // Counts down because a pickup taken out of the holder shifts the ones after it.
    for (int i = holder->childCount() - 1; i >= 0; --i) {
        GameObject* go = holder->GetChild(i)->gameObject();
        if (!pool->IsSpawned(go)) {
            // Already returned but still hanging here: it is moved under the pool, or it would
            // count against the limit below.
            go->transform()->SetParent(pool->transform(), false);
        } else if (go->transform()->position().x < behind) {
            pool->Despawn(go);
        }
    }
    // Children are appended, so the first is the oldest. The loop stops at one below the limit,
    // which leaves a place for a pickup about to be spawned. It ends because both branches take
    // the child out of the holder.
    while (holder->childCount() >= kMaxDroppedProps) {
        GameObject* oldest = holder->GetChild(0)->gameObject();
        if (pool->IsSpawned(oldest))
            pool->Despawn(oldest);
        else
            oldest->transform()->SetParent(pool->transform(), false);
    }
}

void DropItemManage::DropPower(const glm::vec3& worldPos) {
    const glm::vec3 o = HudPosition(worldPos) + glm::vec3(0.0f, 60.0f, 0.0f);
    GameObject* go = SpawnOverlay(kPowerTemplate, o);
    if (!go) return;
    auto* orb = go->GetComponent<hl::DropPower>();
    if (!orb) {
        Log::Error("Templates: '{}' has no DropPower component", kPowerTemplate);
        Recycle(go);
        return;
    }
    // Counted after the component check, so an orb that never flies is not in the tally.
    ++counts_.orbs;
    // Mirrored as for fruit, 180 - 60 = 120, but steeper, so orbs and fruit from one enemy burst
    // apart.
    angle = HeroLocator::FacesRight() ? 60.0f : 120.0f;
    orb->Move(o, ToolController::GetDropPosition(o, radius, angle), EnergyTarget());
}

void DropItemManage::DropItem(PlayerData::ItemType itemType, const glm::vec3& worldPos, int itemCount) {
    GameObject* go = SpawnOverlay(kItemTemplate, HudPosition(worldPos) + glm::vec3(0.0f, 60.0f, 0.0f));
    if (!go) return;
    auto* token = go->GetComponent<hl::DropItem>();
    if (!token) {
        Log::Error("Templates: '{}' has no DropItem component", kItemTemplate);
        Recycle(go);
        return;
    }
    // Other item types are tallied and aimed as jewels, matching the sprite that Show picks.
    const bool coin = itemType == PlayerData::ItemType::Coin;
    ++(coin ? counts_.coinTokens : counts_.jewelTokens);
    // Must come before Show, which fixes the end of the flight when it builds the sequence.
    token->targetPos = coin ? CoinTarget() : TopBarTarget();
    token->Show(itemType, itemCount);
}

void DropItemManage::DropHurtValue(const glm::vec3& worldPos, int hurtvalue, bool isCritical) {
    // Hits come often during a fight: a good moment to take back pickups nobody will reach any more.
    if (Pool* props = PoolManager::Find(kPropPoolName)) {
        // Find creates nothing: when no pickup has been dropped in this scene there is no holder
        // and nothing to sweep.
        if (GameObject* holder = props->gameObject()->Find(kDroppedPropsName))
            SweepDroppedProps(props, holder->transform());
    }
    const glm::vec3 hud = HudPosition(worldPos);
    GameObject* go = SpawnOverlay(kHurtTemplate, glm::vec3(hud.x, hud.y + 50.0f, 0.0f));
    if (!go) return;
    auto* number = go->GetComponent<HurtShowItem>();
    if (!number) {
        Log::Error("Templates: '{}' has no HurtShowItem component", kHurtTemplate);
        Recycle(go);
        return;
    }
    ++counts_.hurtNumbers;
    number->Show(hurtvalue, isCritical);
}

// textName is the template itself, such as "ViolentText", so a new word needs a template and no
// code; it appears at a fixed place, 100 above the holder's origin.
void DropItemManage::DropText(const std::string& textName) {
    GameObject* go = SpawnOverlay(textName, glm::vec3(0.0f, 100.0f, 0.0f));
    if (!go) return;
    auto* word = go->GetComponent<hl::DropText>();
    if (!word) {
        Log::Error("Templates: word template '{}' has no DropText component", textName);
        Recycle(go);
        return;
    }
    ++counts_.words;
    word->Show();
}

void DropItemManage::ShowLabel(const std::string& str) {
    // Labels begin 600 units left of the holder's origin, whatever the text; Show takes over from
    // there.
    GameObject* go = SpawnOverlay(kLabelTemplate, glm::vec3(-600.0f, 0.0f, 0.0f));
    if (!go) return;
    auto* label = go->GetComponent<hl::ShowLabel>();
    if (!label) {
        Log::Error("Templates: '{}' has no ShowLabel component", kLabelTemplate);
        Recycle(go);
        return;
    }
    ++counts_.labels;
    label->Show(str);
}

void DropItemManage::Recycle(GameObject* item) {
    if (!item) return;
    Pool* pool = DropPool();
    // Flights end here, and so do overlays found without their component. The IsSpawned test lets
    // an object be handed in twice without harm.
    if (pool && pool->IsSpawned(item)) pool->Despawn(item);
}

}  // namespace hl
