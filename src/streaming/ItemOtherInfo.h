#pragma once
// Applies the free "other info" text of an enemy or prop entry to the spawned item, after its Init and
// before its SetData. Only the knife and nail obstacles read it: "<id>&<moveDelayTime>&<moveUseTime>".
// Every other item ignores the text.
#include "data/SingletonBase.h"

#include <optional>
#include <string>

namespace hl {

class GameObject;

class ItemOtherInfo : public SingletonBase<ItemOtherInfo> {
  public:
    void SetOtherInfoOfTrans(GameObject* item, const std::optional<std::string>& info) const;
    void SetOtherInfoOfTrans(GameObject* item, const std::string& info) const;
};

}  // namespace hl
