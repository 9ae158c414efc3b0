/*
 * Spends the save's coins and jewels before a level by pressing the game's own upgrade screens.
 * Step is meant to be called repeatedly: it returns true after a purchase, and the first call that
 * buys nothing closes the visit, records what is owned and sets ready_. Started clears ready_ for
 * the next visit, and RunStarted moves the run count that ties visits to runs. All of this state
 * is static and lasts until Reset.
 */
#include "app/CampaignShopper.h"

#include "data/IDTool.h"
#include "frontend/CharacterDetailControllor.h"
#include "frontend/UIManager.h"
#include "frontend/WeaponDetailControl.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

namespace hl {

// `enabled` is left as it is, being a setting and not part of a visit.
void CampaignShopper::Reset() {
    ready_ = false;
    open_ = false;
    runsStarted_ = 0;
    boughtThisTime_ = false;
    reopen_ = false;
    visits_.clear();
}

CampaignShopper::Owned CampaignShopper::OwnedNow() {
    PlayerData& save = PlayerData::Instance();
    Owned out;
    for (int id : save.GetModelState())
        if (IDTool::GetModelLevel(id) > 0) out.heroes.push_back(id);
    for (int id : save.GetWeaponState())
        if (IDTool::GetModelLevel(id) > 0) out.weapons.push_back(id);
    return out;
}

bool CampaignShopper::Step(int level) {
    PlayerData& save = PlayerData::Instance();
    if (!open_) {
        // A new entry is added only if a run has started since the last one. A start that led into
        // no run therefore goes on with the same entry, and visit i keeps matching run i.
        if (visits_.empty() || visits_.back().beforeRun != runsStarted_)
            visits_.push_back(Visit{level, runsStarted_, 0, 0, 0, {}});
        open_ = true;
    }
    Visit& visit = visits_.back();
    const std::vector<int> weaponList =
        WeaponDetailControl::Instance ? WeaponDetailControl::Instance->weaponAllState : std::vector<int>{};
    // The played hero as owned now (the selected id may name an earlier level of it).
    int hero = save.GetSelectedModel();
    for (int id : save.GetModelState())
        if (IDTool::GetModelType(id) == IDTool::GetModelType(hero)) hero = id;
    const auto offers = UpgradePolicy::Offers(weaponList, save.GetEquipWeaponState(), hero);
    const int coins = save.GetItemNum(PlayerData::ItemType::Coin);
    const int jewels = save.GetItemNum(PlayerData::ItemType::Jewel);
    const auto choice = UpgradePolicy::ShopsBefore(level) ? UpgradePolicy::Choose(offers, coins, jewels)
                                                          : std::optional<UpgradePolicy::Offer>{};
    bool bought = false;
    if (choice) {
        bought = Buy(*choice);
        if (!bought)
            Log::Warning("bot: the {} of {} did not go through; no more shopping before level {}",
                         UpgradePolicy::KindName(choice->kind), choice->id, level);
    }
    // Measured from the balances after Buy, so it is what was really charged: 500 coins before and
    // 380 after give 120.
    const int spentCoins = coins - save.GetItemNum(PlayerData::ItemType::Coin);
    const int spentJewels = jewels - save.GetItemNum(PlayerData::ItemType::Jewel);
    if (bought) {
        Log::Info("bot: {} of {} for {} {}", UpgradePolicy::KindName(choice->kind), choice->id, choice->cost,
                  choice->costType);
        visit.coinsSpent += spentCoins;
        visit.jewelsSpent += spentJewels;
        ++visit.purchases;
        boughtThisTime_ = true;
        return true;
    }
    visit.owned = OwnedNow();
    // Must be taken before boughtThisTime_ is cleared, or the bot would never be asked to open the
    // level information afresh.
    reopen_ = boughtThisTime_;
    boughtThisTime_ = false;
    open_ = false;
    ready_ = true;
    return false;
}

// Success is judged by whether the owned heroes or weapons changed, not by the clicks themselves.
// A missing manager, screen or module gives false before anything is pressed.
bool CampaignShopper::Buy(const UpgradePolicy::Offer& offer) {
    using T = UISceneModuleType;
    UIManager* ui = UIManager::Instance;
    if (!ui) return false;
    PlayerData& save = PlayerData::Instance();
    const std::vector<int> heroesBefore = save.GetModelState();
    const std::vector<int> weaponsBefore = save.GetWeaponState();
    if (offer.kind == UpgradePolicy::Kind::HeroUpgrade) {
        CharacterDetailControllor* screen = CharacterDetailControllor::Instance;
        if (!screen || !ui->Module(T::CharacterDetail)) return false;
        screen->SetModelIndex(screen->IndexOfModel(offer.id));
        ui->ShowModule(T::CharacterDetail);
        screen->UpgradeOnClick();
        screen->BackOnClick();
    } else {
        WeaponDetailControl* screen = WeaponDetailControl::Instance;
        if (!screen || !ui->Module(T::WeaponDetail)) return false;
        ui->ShowModule(T::WeaponDetail);
        screen->ShowSelectItem(offer.id);
        if (offer.kind == UpgradePolicy::Kind::WeaponUnlock) screen->ZhaohuanOnClick();
        else screen->UpgradeOnClick();
        screen->BackOnClick();
    }
    return save.GetModelState() != heroesBefore || save.GetWeaponState() != weaponsBefore;
}

}  // namespace hl
