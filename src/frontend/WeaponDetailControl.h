#pragma once
// The weapon screen: a scrolling column of cards, one per weapon type of the game, beside a detail panel
// with the shown weapon's name and level, its text, its bullets granted and three bars (damage, shots per
// second and critical chance against the type's top level), and one button that unlocks the weapon or
// takes it a level up. Tapping an owned card equips that weapon as the hero's second weapon (the pistols
// are always carried); the arrows only change what the detail panel shows.
//
// Prices are paid in coins when the price names "Coin" and in jewels otherwise; with too little in stock
// nothing changes at all. Every unlock or upgrade, payment and weapon together, goes out in one save.
#include "frontend/UIBoxBase.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hl {

class GameObject;
class PagePoint;
class ParticleSystem;
class Pool;
class Transform;
class UiLabel;
class UiScrollArea;
class UiSprite;
class WeaponItem;

class WeaponDetailControl : public UIBoxBase {
  public:
    static inline WeaponDetailControl* Instance = nullptr;
    static constexpr float kItemStep = 120.0f;       // card pitch in the list
    static constexpr float kVisibleLength = 360.0f;  // the list's window
    static constexpr glm::vec3 kLeftShowPos{-190.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kRightShowPos{190.0f, 0.0f, 0.0f};

    std::vector<int> weaponState, weaponEquipState;
    std::vector<int> weaponAllState;  // per listed type t: the owned id, or t x 100
    int weaponCount = 0;
    int weaponIndex = 0, weaponId = 0;
    int weaponType = 0, weaponLevel = 0, maxLevel = 0, showWeaponId = 0;
    std::string upgradeType;
    int upgradeCount = 0;
    std::vector<WeaponItem*> itemList;

    Transform* LeftContent = nullptr;
    Transform* RightContent = nullptr;
    UiScrollArea* scrollArea = nullptr;
    Transform* itemContainer = nullptr;
    PagePoint* pagePoint = nullptr;
    GameObject* unlockButton = nullptr;   // "ZhaohuanButton"
    GameObject* upgradeContent = nullptr; // "UpgradeContent" with "UpgradeButton"
    GameObject* maxLevelBadge = nullptr;  // "MaxLevel"
    GameObject* coinPrice = nullptr;      // "CoinPrice" with "Count"
    GameObject* jewelPrice = nullptr;     // "JewelPrice" with "Count"
    UiLabel* upgradeBadgeText = nullptr;  // "UpgradeBadge" / "Count"
    UiLabel* unlockBadgeText = nullptr;   // "UnlockBadge" / "Count"
    UiLabel* titleText = nullptr;
    UiLabel* descText = nullptr;
    UiSprite* weaponImage = nullptr;
    UiLabel* bulletText = nullptr;
    UiLabel* damageText = nullptr;
    UiLabel* speedText = nullptr;
    UiLabel* criticalText = nullptr;
    UiSprite* damageBar = nullptr;
    UiSprite* speedBar = nullptr;
    UiSprite* criticalBar = nullptr;
    ParticleSystem* clickEffect = nullptr;    // "ClickFX", played at the upgrade button
    ParticleSystem* upgradeEffect = nullptr;  // "UpgradeFX", played on the upgraded card

    // A bar's fill: value against the top level's, clamped to 0..1; full when the top is not above 0.
    static float BarRatio(float value, float top);
    // The texts of the numbers: damage in general form (up to 7 significant digits), shots per second
    // with two decimals, the critical chance followed by "%".
    static std::string DamageText(float damage);
    static std::string SpeedText(float shotsPerSecond);
    static std::string CriticalText(float critical);

    void Init() override;
    void Show() override;
    void Hide() override;
    // ButtonClick, then Hide.
    void Back() override;

    void ZhaohuanOnClick();
    void UpgradeOnClick();
    void LeftOnClick() { TurnToLeft(); }
    void RightOnClick() { TurnToRight(); }
    void BackOnClick() { Back(); }

    void ShowSelectItem(int weaponId);
    void UpdateWeapon(int weaponId);
    void UpdateWeaponEquip(int lastId);

    void SetWeaponInfo(int id);
    void SetButtonData();
    void UpdateItemList();
    void TurnToLeft();
    void TurnToRight();
    void UpgradeWeapon();
    void Zhaohuan();

    void OnDestroy() override;

  private:
    void FindParts();
    void BuildList();
    void ReadOwnership();
    void ShowEntry(int index);
    void ScrollToShown();
    void SetBadges(int count);
    void ShowPrice(const std::string& type, int count);
    // Takes `count` from the currency the price names; false (nothing taken) when the stock is short.
    static bool Pay(const std::string& type, int count);
    static bool HasRow(int id);
    void PlayAt(ParticleSystem* effect, const Transform* at);
    void MovePanel(Transform* panel, const glm::vec3& to, bool animated, bool deactivateOnArrival);

    Pool* itemPool_ = nullptr;
    bool shown_ = false;
    int missingReported_ = -1;
};

}  // namespace hl
