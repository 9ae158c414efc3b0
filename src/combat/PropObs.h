#pragma once
// The base of every pickup on the road. The hero runs into its "Item" collider; Collect shows the
// sparkle on the hero, counts the pickup for the run and returns it to its pool, and the kind then
// applies its effect. A pickup taken once, one already back in its pool, or one touched when the run has
// ended (won, or the hero's health gone) applies nothing.
#include "combat/ItemBase.h"

namespace hl {

class Fields;

// The kinds of pickups, in the order the run report lists them.
enum class PropKind { Coin, Blood, Shield, BulletTime, FlyBomb, Weapon, Badge, ColorEgg, DamageDouble, None };
inline constexpr int kPropKindCount = static_cast<int>(PropKind::None);
// The kind's name as the run report shows it ("coin", "healthBottle", ...).
const char* PropKindName(PropKind kind);

class PropObs : public ItemBase {
  public:
    static constexpr const char* kCollectEffect = "FX_daoju02";
    static constexpr float kCollectEffectTime = 1.0f;

    PropObs() = default;

    PropKind kind() const { return kind_; }

    void Init() override;
    // The pickup's id is the one its template gives; the group's row id does not change it.
    void SetData(int id) override { (void)id; }
    void Reset() override {}
    void GetItem() override { Collect(); }

    // The template may give the pickup's id (a weapon pickup names its gun).
    void Load(const Fields& fields) override;

  protected:
    explicit PropObs(PropKind kind) : kind_(kind) {}
    // The steps every pickup shares; false when the pickup must apply nothing.
    bool Collect();

  private:
    PropKind kind_ = PropKind::None;
};

}  // namespace hl
