#pragma once
// The box that shows what a sign-in claim paid: one icon and amount per reward of the day and a line
// naming them all. InitData both fills it and hands the rewards over (items, or a character or weapon
// the player does not hold yet, else its substitute); closing it closes the sign-in dialog too.
#include "data/SignInData.h"
#include "frontend/UIBoxBase.h"
#include "progress/PlayerData.h"

#include <string>
#include <vector>

namespace hl {

class GameObject;
class UiLabel;
class UiSprite;

class SignInRewardControllor : public UIBoxBase {
  public:
    static inline SignInRewardControllor* Instance = nullptr;
    static constexpr const char* kHintStart = "恭喜获得：";

    // What one reward slot shows and grants for a player holding these characters and weapons.
    struct Shown {
        enum class Grant { Item, Model, Weapon };
        Grant grant = Grant::Item;
        std::string icon;
        std::string countText;  // "+500", or "+1" for a character or weapon
        std::string name;       // for the hint line
        PlayerData::ItemType item = PlayerData::ItemType::Coin;
        int count = 0;
        int id = 0;  // the reward id, or the character or weapon id
    };
    static Shown Resolve(const SignInData::Reward& reward, const std::vector<int>& models,
                         const std::vector<int>& weapons);
    // Whether the list holds an owned id (level above 0) of the type of `id`.
    static bool Holds(const std::vector<int>& ids, int id);
    // Coins and jewels keep the slot's size; a portrait is drawn a little larger and a weapon (wide
    // art) wide and low, so none is squeezed.
    static void PlaceIcon(UiSprite* icon, const Shown& shown);

    std::vector<GameObject*> Contents;
    std::vector<UiSprite*> iconImages;
    std::vector<UiLabel*> countTexts;
    UiLabel* textRewardHint = nullptr;
    std::vector<std::string> rewardIdArr;
    std::vector<int> rewardCountArr;
    std::vector<std::string> rewardTypeArr;
    std::vector<int> modelState;
    std::vector<int> weaponState;
    int index = 0;

    void Init() override;
    // Grants the rewards of day `day` and says what each slot paid.
    static std::vector<Shown> Pay(int day);
    // Fills the box with day `day` and grants its rewards.
    void InitData(int day);
    void Show() override;
    void Hide() override;
    void Back() override {}
    // The get button: closes the box and the dialog; pressing it again does nothing.
    void GetOnClick();
    bool shown() const { return shown_; }

    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace hl
