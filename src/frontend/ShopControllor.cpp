/*
 * Sells offers for jewels in two steps: a buy button stores its offer's index in pending and opens
 * the question, and confirming pays for that offer. Init builds the offer list in row order, so
 * one index serves the rows, the button handlers and pending, where -1 means that no question is
 * open. The jewel balance is read from PlayerData whenever it is shown or checked, so the shop
 * holds no copy of it.
 */
#include "frontend/ModuleLookup.h"
#include "frontend/ShopControllor.h"

#include "frontend/GameUIManager.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/AchievementCheckManager.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {

UiTouchable* ButtonOf(GameObject* root, const std::string& name) {
    GameObject* go = root->FindDeep(name);
    auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
    if (!t) Log::Error("Shop: the template has no button '{}'", name);
    return t;
}

}  // namespace

std::string ShopControllor::ItemName(PlayerData::ItemType item) {
    switch (item) {
        case PlayerData::ItemType::Coin: return "金币";
        case PlayerData::ItemType::Strength: return "体力";
        case PlayerData::ItemType::ProtectShield: return "护盾";
        case PlayerData::ItemType::FlyBomb: return "轰炸";
        case PlayerData::ItemType::BulletTime: return "子弹时间";
        // A type without its own name still gets a word, as the result is joined into the row, the
        // question and the hint.
        default: return "道具";
    }
}

void ShopControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    const RunSettings& s = RunSettings::Instance();
    // Emptied first, so that running Init again does not list the offers twice.
    offers.clear();
    // Stamina has its own settings and takes row 0; the configured offers follow from row 1 in
    // their given order.
    offers.push_back({PlayerData::ItemType::Strength, s.strengthBuyCount, s.strengthJewelPrice});
    for (const auto& o : s.shopOffers) offers.push_back({o.item, o.count, o.jewelPrice});
    if (offers.size() > kRows) {
        Log::Error("Shop: {} offers and {} rows; the last {} are not shown", offers.size(), kRows,
                   offers.size() - kRows);
        // Cutting the surplus leaves no offer without a row index.
        offers.resize(kRows);
    }
    textJewel = ModuleLookup::Label(root, "JewelCount", "Shop");
    textHint = ModuleLookup::Label(root, "Hint", "Shop");
    textConfirm = ModuleLookup::Label(root, "ConfirmText", "Shop");
    goConfirm = root->FindDeep("Confirm");
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Row" + std::to_string(i);
        GameObject* go = root->FindDeep(row);
        if (!go) {
            Log::Error("Shop: the template has no '{}'", row);
            continue;
        }
        // Rows beyond the list are hidden. The index into offers below relies on this check.
        if (i >= static_cast<int>(offers.size())) {
            go->SetActive(false);
            continue;
        }
        const Offer& o = offers[i];
        // The rows share child names such as "Name" and "Price", so the lookups start at the row
        // and not at the root.
        if (UiLabel* name = ModuleLookup::Label(go, "Name", "Shop")) name->text = ItemName(o.item) + " ×" + std::to_string(o.count);
        if (UiLabel* price = ModuleLookup::Label(go, "Price", "Shop")) price->text = std::to_string(o.jewelPrice);
        // The row number is captured by value, because i changes with each turn of the loop.
        if (UiTouchable* buy = ButtonOf(go, "BuyButton")) buy->onClick.AddLambda(this, [this, i] { BuyOnClick(i); });
    }
    if (UiTouchable* t = ButtonOf(root, "ConfirmButton")) t->onClick.Add(this, &ShopControllor::ConfirmOnClick);
    if (UiTouchable* t = ButtonOf(root, "CancelButton")) t->onClick.Add(this, &ShopControllor::CancelOnClick);
    if (UiTouchable* t = ButtonOf(root, "CloseButton")) t->onClick.Add(this, &ShopControllor::CloseOnClick);
}

void ShopControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ShopControllor::Show() {
    UIBoxBase::Show();
    PropertyDisplayControllor::ChangeLayer();
    shown_ = true;
    // The shop opens without a question, even if one was left open before.
    pending = -1;
    if (goConfirm) goConfirm->SetActive(false);
    if (textHint) textHint->text = "用钻石购买金币、体力和道具";
    Refresh();
}

void ShopControllor::Hide() {
    shown_ = false;
    pending = -1;
    UIBoxBase::Hide();
    PropertyDisplayControllor::ChangeLayer();
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::Shop);
}

void ShopControllor::Back() {
    // The first press closes an open question, the next one the shop.
    if (pending >= 0) CancelOnClick();
    else CloseOnClick();
}

void ShopControllor::CloseOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::CloseBtClick);
    Hide();
}

void ShopControllor::Refresh() {
    if (textJewel) textJewel->text = std::to_string(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Jewel));
}

void ShopControllor::BuyOnClick(int index) {
    if (!shown_ || index < 0 || index >= static_cast<int>(offers.size())) return;
    AudioManger::Play(SoundName::ButtonClick);
    // Nothing is paid yet. Choosing another row while the question is open replaces the index and
    // the text, so confirming buys the last one chosen.
    pending = index;
    const Offer& o = offers[index];
    if (textConfirm)
        textConfirm->text = "花费" + std::to_string(o.jewelPrice) + "钻石购买" + std::to_string(o.count) +
                            ItemName(o.item) + "？";
    if (goConfirm) goConfirm->SetActive(true);
}

void ShopControllor::CancelOnClick() {
    AudioManger::Play(SoundName::CloseBtClick);
    pending = -1;
    if (goConfirm) goConfirm->SetActive(false);
}

void ShopControllor::ConfirmOnClick() {
    if (!shown_ || pending < 0 || pending >= static_cast<int>(offers.size())) return;
    // Taken before pending is cleared, since the index is gone after that.
    const Offer o = offers[pending];
    // Cleared before paying, so a second click on the confirm button fails the check above and one
    // question leads to at most one purchase.
    pending = -1;
    if (goConfirm) goConfirm->SetActive(false);
    PlayerData& save = PlayerData::Instance();
    // A balance equal to the price is enough: with a price of 50, 50 jewels pass and 49 are
    // refused. This comes before any change, so a refusal leaves the save as it was.
    if (save.GetItemNum(PlayerData::ItemType::Jewel) < o.jewelPrice) {
        AudioManger::Play(SoundName::CloseBtClick);
        if (textHint) textHint->text = "钻石不足，需要" + std::to_string(o.jewelPrice) + "钻石";
        return;
    }
    AudioManger::Play(SoundName::ButtonClick);
    // Both changes go into one write of the save: a crash leaves either both or neither.
    save.ReduceItemNum(PlayerData::ItemType::Jewel, o.jewelPrice);
    save.AddItemNum(o.item, o.count);
    // The checks get amounts, not a number of purchases: 5 stamina for 20 jewels reports 5 here
    // and 20 below, while other items report only the jewels.
    if (o.item == PlayerData::ItemType::Strength)
        AchievementCheckManager::Instance().Check(AchievementType::Buy_Strength, o.count);
    AchievementCheckManager::Instance().Check(AchievementType::Total_BuyJewel, o.jewelPrice);
    // A failed write does not undo the purchase, so the success hint and the new balance are shown
    // either way.
    if (!save.SaveData()) Log::Error("Shop: the purchase could not be saved yet; it is kept for the next save");
    if (textHint) textHint->text = "购买成功：" + ItemName(o.item) + " ×" + std::to_string(o.count);
    Refresh();
}

}  // namespace hl
