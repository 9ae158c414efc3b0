/*
 * Builds a section's props from a prop group id. The id is looked up in a shared table of parsed
 * lists, filled on first use, and each entry is then spawned from the item pool, placed and given
 * its data. An entry that fails is logged and skipped, so the rest of the group still appears.
 */
#include "streaming/PropGroup.h"

#include "combat/ItemBase.h"
#include "data/ConvertTool.h"
#include "data/LevelContentParser.h"
#include "data/PropGroupData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Transform.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/ItemOtherInfo.h"

namespace hl {

std::vector<PropItemStru> PropGroup::ExplainPropListContentStr(const std::string& strContent,
                                                               const std::string& source) {
    return LevelContentParser::PropList(strContent, source);
}

void PropGroup::Init() {
    itemPool = PoolManager::Get("ItemPool");
    createFlag = false;
    propList.reset();
}

std::shared_ptr<const std::vector<PropItemStru>> PropGroup::ParsedProps(int Id) {
    auto& cache = CreateSectionManager::propCacheTable;
    auto it = cache.find(Id);
    // An empty result is stored as well, so a row with nothing to place is parsed and logged once,
    // not each time a section uses it.
    if (it == cache.end()) {
        const std::string source = "Data/PropGroupData row " + std::to_string(Id) + ", column Content";
        auto parsed = ExplainPropListContentStr(PropGroupData::Instance().GetContent(Id), source);
        if (parsed.empty()) Log::Error("Data Error: {}: the prop group has no item that can be placed", source);
        it = cache.emplace(Id, std::make_shared<const std::vector<PropItemStru>>(std::move(parsed))).first;
    }
    return it->second;
}

void PropGroup::CreatePropGroupById(int Id) {
    propList = ParsedProps(Id);
    for (const PropItemStru& entry : *propList)
        CreatePrefab(entry);
}

GameObject* PropGroup::CreatePrefab(const PropItemStru& itemStru) {
    // Covers a call made before Init has fetched the pool.
    if (!itemPool) itemPool = PoolManager::Get("ItemPool");
    GameObject* go =
        itemPool->Spawn(itemStru.prefabName, transform()->position(), transform()->rotation(), transform());
    if (!go) {
        Log::Error("Data Error: {}: prop template \"{}\" cannot be spawned", gameObject()->name,
                   itemStru.prefabName);
        return nullptr;
    }
    auto* item = go->GetComponent<ItemBase>();
    int id = 0;
    if (!item || !ConvertTool::TryParse(itemStru.itemId, id)) {
        Log::Error("Data Error: {}: prop \"{}\" ({}) cannot be set up: {}", gameObject()->name,
                   itemStru.itemId, itemStru.prefabName,
                   item ? "its id is not a number" : "the template carries no ItemBase");
        // The object has already been taken from the pool and put under the group, so it has to be
        // handed back before giving up.
        itemPool->Despawn(go);
        return nullptr;
    }
    // The spawn used the group's own pose; the entry's values are relative to the group and
    // replace it. An entry position of (0, 0, 0) therefore sits exactly on the group's origin.
    go->transform()->SetLocalPosition(itemStru.position);
    go->transform()->SetLocalRotation(itemStru.rotation);
    go->transform()->SetLocalScale(itemStru.scale);
    // The three calls keep this order so that the id and timing from the text are in place after
    // Init and before SetData runs.
    item->Init();
    ItemOtherInfo::Instance().SetOtherInfoOfTrans(go, itemStru.otherInfo);
    item->SetData(id);
    return go;
}

}  // namespace hl
