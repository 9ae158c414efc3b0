/*
 * Holds the guns of one weapon set in two parallel lists, weaponTransList for the objects and
 * weaponList for their Weapon components, matched by index. Load fills the placement table, which
 * SetData needs when it builds the lists, hides the guns and places them by model name. Later
 * commands walk these lists rather than the root's children, because a placed gun may by then hang
 * under a hand. Showing, hiding and layers reach every listed child, while firing commands skip
 * the null entries.
 */
#include "combat/WeaponManage.h"

#include "combat/Weapon.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace hl {

namespace {

void SetLayerRecursively(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

// Places one gun for the hero model and attaches it to its hand, keeping the world placement.
void PlaceGun(Transform* gun, const glm::vec3& pos, const glm::vec3& rotation, const glm::vec3& scale,
              const glm::vec3& firePos, Transform* hand) {
    // Position is set in world space, but rotation and scale are local to the parent the gun has
    // now. All three must therefore precede SetParent, or they would be measured against the hand.
    gun->SetPosition(pos);
    gun->SetLocalEulerAngles(rotation);
    gun->SetLocalScale(scale);
    if (Weapon* weapon = gun->gameObject()->GetComponent<Weapon>()) weapon->firePos = firePos;
    // Without a hand (no mount on the model) the gun stays in the set where it was placed.
    if (hand) gun->SetParent(hand, true);
}

}  // namespace

void WeaponManage::SetData(int weaponId, const std::string& modelName) {
    id = weaponId;
    Transform* root = transform();
    // The children are copied first: attaching guns to the hands takes them out of the set.
    const std::vector<Transform*> children = root->children();
    weaponCount = static_cast<int>(children.size());
    weaponTransList.assign(children.begin(), children.end());
    // Starts with a null for each child, so a child without a Weapon keeps its slot and both lists
    // stay aligned.
    weaponList.assign(children.size(), nullptr);
    for (int k = 0; k < weaponCount; ++k) {
        Transform* child = weaponTransList[static_cast<size_t>(k)];
        child->gameObject()->SetActive(false);
        Weapon* weapon = child->gameObject()->GetComponent<Weapon>();
        if (!weapon) {
            Log::Error("武器：{} 的第 {} 把枪 {} 没有武器组件", gameObject()->name, k,
                       child->gameObject()->name);
            continue;
        }
        weaponList[static_cast<size_t>(k)] = weapon;
        weapon->SetData(weaponId);
        // Counts all children, not just the valid ones: if the middle of three has no Weapon, the
        // others get 0 and 2.
        weapon->weaponIndex = k;
    }

    const WeaponConfig* config = GetWeaponConfig(modelName);
    if (!config) {
        Log::Error("模型：{}的配置缺失！", modelName);
        return;
    }
    // Must precede the placement, since moving the root later would drag along a gun that found no
    // hand.
    root->SetPosition(glm::vec3(0.0f));
    // One gun is enough; only a placement with neither is an error.
    if (!config->leftWeapon && !config->rightWeapon) {
        Log::Error("模型：{}的左右手武器配置缺失！", modelName);
        return;
    }
    if (config->leftWeapon) {
        PlaceGun(config->leftWeapon, config->leftWeaponPos, config->leftWeaponRotation,
                 config->leftWeaponScale, config->leftFirePos, playerLeftHand);
    }
    if (config->rightWeapon) {
        PlaceGun(config->rightWeapon, config->rightWeaponPos, config->rightWeaponRotation,
                 config->rightWeaponScale, config->rightFirePos, playerRightHand);
    }
}

bool WeaponManage::Fire() {
    bool hold = false;
    bool first = true;
    for (Weapon* weapon : weaponList) {
        if (!weapon) continue;
        const bool result = weapon->Fire();
        // Takes the first non-null weapon, which need not be entry 0. Results of false then true
        // return false, yet both guns have fired.
        if (first) hold = result;
        first = false;
    }
    return hold;
}

void WeaponManage::StopFire() {
    for (Weapon* weapon : weaponList)
        if (weapon) weapon->StopFire();
}

void WeaponManage::ResetAllCoolTime() {
    for (Weapon* weapon : weaponList)
        if (weapon) weapon->ResetCoolTime();
}

void WeaponManage::ChangePlayerFace(FaceDirection direction) {
    for (Weapon* weapon : weaponList)
        if (weapon) weapon->ChangePlayerFace(direction);
}

// Each gun is stopped before it is told of the change, and hidden last. Objects are hidden one by
// one because deactivating the root would not reach guns under the hands.
void WeaponManage::RecycleAllWeapon() {
    for (size_t k = 0; k < weaponTransList.size(); ++k) {
        if (Weapon* weapon = weaponList[k]) {
            weapon->StopFire();
            weapon->ChangeToOtherWeapon();
        }
        weaponTransList[k]->gameObject()->SetActive(false);
    }
}

void WeaponManage::SetPlayerWeapon() {
    for (Transform* gun : weaponTransList)
        gun->gameObject()->SetActive(true);
}

void WeaponManage::SetWeaponLayer(int layer) {
    for (Transform* gun : weaponTransList)
        SetLayerRecursively(gun->gameObject(), layer);
}

// The result points into weaponConfigList, so a later Load, which clears that list, leaves it
// dangling.
const WeaponConfig* WeaponManage::GetWeaponConfig(const std::string& name) const {
    for (const WeaponConfig& config : weaponConfigList)
        if (config.name == name) return &config;
    return nullptr;
}

void WeaponManage::Load(const Fields& fields) {
    const Fields::Json* list = fields.Raw("weaponConfigList");
    // A missing key or a value of the wrong type returns before the clear, so the present
    // placements are kept.
    if (!list) return;
    if (!list->is_array()) {
        fields.Error("weaponConfigList", "must be a list of placements");
        return;
    }
    weaponConfigList.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const Fields::Json& node = (*list)[i];
        // Gun paths are written from the set's root, so the top object of the owner's hierarchy is
        // handed over for them.
        const Fields entry(node, fields.context() + " weaponConfigList[" + std::to_string(i) + "]",
                           fields.owner(), fields.owner()->transform()->root()->gameObject());
        if (!node.is_object()) {
            fields.Error("weaponConfigList", "entry " + std::to_string(i) + " is not an object");
            continue;
        }
        WeaponConfig config;
        entry.Get("name", config.name);
        // Absent and null both mean no gun for that hand and are filtered out first, so that
        // GetObject doesn't log them as bad paths.
        auto gun = [&entry](const char* key) -> Transform* {
            const Fields::Json* path = entry.Raw(key);
            if (!path || path->is_null()) return nullptr;
            GameObject* go = entry.GetObject(key);  // logs a path that names nothing
            return go ? go->transform() : nullptr;
        };
        config.leftWeapon = gun("leftWeapon");
        entry.Get("leftWeaponPos", config.leftWeaponPos);
        entry.Get("leftWeaponRotation", config.leftWeaponRotation);
        entry.Get("leftWeaponScale", config.leftWeaponScale);
        entry.Get("leftFirePos", config.leftFirePos);
        config.rightWeapon = gun("rightWeapon");
        entry.Get("rightWeaponPos", config.rightWeaponPos);
        entry.Get("rightWeaponRotation", config.rightWeaponRotation);
        entry.Get("rightWeaponScale", config.rightWeaponScale);
        entry.Get("rightFirePos", config.rightFirePos);
        weaponConfigList.push_back(std::move(config));
    }
}

}  // namespace hl
