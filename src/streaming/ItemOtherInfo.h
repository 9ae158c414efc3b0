#pragma once
// Applies the free "other info" text of an enemy or prop entry to the spawned item, after its Init and
// before its SetData. Only the knife and nail obstacles read it: "<id>&<moveDelayTime>&<moveUseTime>".
// Every other item ignores the text. The level tables' timings are checked when their rows are parsed
// (a broken one is reported with its row and left out); a broken text that reaches an obstacle anyway is
// logged once per distinct text, however many placements carry it.
#include "data/SingletonBase.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace hl {

class GameObject;

class ItemOtherInfo : public SingletonBase<ItemOtherInfo> {
  public:
    void SetOtherInfoOfTrans(GameObject* item, const std::optional<std::string>& info) const;
    void SetOtherInfoOfTrans(GameObject* item, const std::string& info) const;

    // The timing an obstacle reads from the text. Nothing is read (true, values untouched) when the text
    // has fewer than three parts; false when one of the three is not a number.
    static bool ParseTiming(std::string_view info, int& id, float& delay, float& use);
    // Whether objects of the template read the text: its root carries a KnifeObs or a NailObs.
    static bool TemplateReadsOtherInfo(const std::string& templateName);

  private:
    template <typename Obstacle>
    void ApplyTiming(Obstacle* obstacle, const std::string& info) const;

    mutable std::unordered_set<std::string> reported_;
};

}  // namespace hl
