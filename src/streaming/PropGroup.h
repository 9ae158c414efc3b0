#pragma once
// The fixed road items of one section (pickups and obstacles), all spawned at once when the section is
// built, as children of the group at offsets from the section's origin. They leave as they are taken or
// destroyed; what is left is returned to the pool when the section is taken apart.
#include "data/PropItemStru.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace hl {

class Pool;

class PropGroup : public Component {
  public:
    Pool* itemPool = nullptr;
    // Shared with the parse cache; never modified.
    std::shared_ptr<const std::vector<PropItemStru>> propList;
    bool createFlag = false;

    void Init();
    void CreatePropGroupById(int Id);
    // The group's items, parsed once per process (problems logged then) and shared.
    static std::shared_ptr<const std::vector<PropItemStru>> ParsedProps(int Id);
    // Spawns one item under the group; nullptr when it cannot be set up.
    GameObject* CreatePrefab(const PropItemStru& itemStru);

    static std::vector<PropItemStru> ExplainPropListContentStr(
        const std::string& strContent, const std::string& source = "prop list content");
};

}  // namespace hl
