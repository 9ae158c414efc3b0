#pragma once
// A designer's catalogue of templates by kind, for building level pieces by hand. Copies made here are
// plain objects, not pooled.
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace hl {

class Transform;

class PrefabsCollection : public Component {
  public:
    std::vector<std::string> zombiePrefabArr;
    std::vector<std::string> propPrefabArr;
    std::vector<std::string> roadprefabArr;
    std::vector<std::string> environmentprefabArr;
    // Editor switches for refreshing the lists; nothing in the running game reads them.
    bool refreshRoadPrefab = false;
    bool refreshZombiePrefab = false;
    bool refreshPropPrefab = false;
    bool refreshEnvironmentPrefab = false;

    // A new copy of the first listed template of that name; nullptr when it is not listed.
    Transform* getZombieTranByName(const std::string& name) const;
    Transform* getPropTranByName(const std::string& name) const;
    Transform* getRoadTranByName(const std::string& name) const;
    Transform* getEnvironmentTranByName(const std::string& name) const;

    void Load(const Fields& fields) override;

  private:
    static Transform* CopyByName(const std::vector<std::string>& list, const std::string& name);
};

}  // namespace hl
