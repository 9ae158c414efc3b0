/*
 * Runs the hero unlock dialog, from filling it to paying. InitData must come first: it turns a
 * level-0 id into the level-1 id and keeps the name, currency and price that ZhaohuanZorvan then
 * uses. Show and Hide keep shown_, which the two buttons and Back test before acting. Instance
 * gives other code access to the live dialog.
 */
#include "frontend/ZorvanZhaohuanControllor.h"

#include "data/ModelData.h"
#include "frontend/ModuleLookup.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

namespace hl {

// The two card currencies use their own type name as the sprite name. The empty result tells
// InitData to leave the price icon alone.
std::string ZorvanZhaohuanControllor::CostSprite(const std::string& costType) {
    if (costType == "Coin") return "coin_icon";
    if (costType == "Jewel") return "jewel_icon";
    if (costType == "ZorvMuCard" || costType == "ZorvFuCard") return costType;
    return "";
}

void ZorvanZhaohuanControllor::Load(const Fields& fields) {
    fields.Get("descTextStr", descTextStr);
}

void ZorvanZhaohuanControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    nameText = ModuleLookup::Part<UiLabel>(root, "Name", "ZorvanZhaohuan");
    descText = ModuleLookup::Part<UiLabel>(root, "Desc", "ZorvanZhaohuan");
    priceText = ModuleLookup::Part<UiLabel>(root, "Price", "ZorvanZhaohuan");
    imageZorvIcon = ModuleLookup::Part<UiSprite>(root, "ZorvIcon", "ZorvanZhaohuan");
    imageRoleIcon = ModuleLookup::Part<UiSprite>(root, "RoleIcon", "ZorvanZhaohuan");
    imageCostType = ModuleLookup::Part<UiSprite>(root, "CostIcon", "ZorvanZhaohuan");
    if (auto* t = ModuleLookup::Part<UiTouchable>(root, "ZhaohuanButton", "ZorvanZhaohuan")) t->onClick.Add(this, &ZorvanZhaohuanControllor::ZhaohuanButtonOnClick);
    if (auto* t = ModuleLookup::Part<UiTouchable>(root, "CloseButton", "ZorvanZhaohuan")) t->onClick.Add(this, &ZorvanZhaohuanControllor::CloseButtonOnClick);
}

// Clears the pointer only while it still names this dialog, so destroying an old one does not drop
// a newer one that has since run Init.
void ZorvanZhaohuanControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Ids are type x 100 plus level. For modelId 300 the dialog works with 301, and 301 / 100 gives
// type 3 by integer division.
void ZorvanZhaohuanControllor::InitData(int modelId) {
    const ModelData& table = ModelData::Instance();
    showModelId = modelId + 1;
    modelType = showModelId / 100;
    sZorvanName = table.GetName(showModelId);
    sCostType = table.GetUpgradeCostType(showModelId);
    iCostPrice = table.GetUpgradeCostCount(showModelId);
    if (nameText) nameText->text = sZorvanName;
    if (descText) {
        std::string line = descTextStr;
        // Replaces each "NameStr", 7 characters long, with the hero's name. The search resumes
        // after the inserted name, so a name that itself contained the placeholder could not make
        // the loop run forever.
        for (size_t at = line.find("NameStr"); at != std::string::npos; at = line.find("NameStr", at + sZorvanName.size()))
            line.replace(at, 7, sZorvanName);
        descText->text = line;
    }
    if (imageZorvIcon) imageZorvIcon->sprite.SetName(table.GetPlayerIcon(showModelId));
    if (imageRoleIcon) imageRoleIcon->sprite.SetName(table.GetRoleIcon(showModelId));
    if (priceText) priceText->text = std::to_string(iCostPrice);
    const std::string icon = CostSprite(sCostType);
    if (imageCostType && !icon.empty()) imageCostType->sprite.SetName(icon);
}

void ZorvanZhaohuanControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
}

// The click sounds even when the unlock is refused. The id test accepts level-1 ids alone: 301 %
// 100 is 1, while the 0 left by a finished unlock gives 0 and returns false.
bool ZorvanZhaohuanControllor::ZhaohuanZorvan() {
    AudioManger::Play(SoundName::ButtonClick);
    if (showModelId % 100 != 1) return false;  // not filled for a hero yet
    PlayerData& save = PlayerData::Instance();
    if (sCostType == "Coin" || sCostType == "Jewel") {
        // A balance equal to the price is enough: 500 held against a price of 500 passes and
        // leaves 0.
        if (save.GetItemNum(sCostType) < iCostPrice) return false;
        save.ReduceItemNum(sCostType, iCostPrice);
    }
    Hide();
    save.UpdateModelState(showModelId);
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_WakeUp, {"角色召唤", sZorvanName});
    // The price and the hero go to the save file together.
    save.SaveData();
    // Comes last because UpdateModelState above needs the id. Until InitData fills the dialog
    // again, another call stops at the id test and cannot charge twice.
    showModelId = 0;
    return true;
}

// The result is dropped here; after a refusal the dialog simply stays open.
void ZorvanZhaohuanControllor::ZhaohuanButtonOnClick() {
    if (!shown_) return;
    ZhaohuanZorvan();
}

void ZorvanZhaohuanControllor::CloseButtonOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::CloseBtClick);
    Hide();
}

void ZorvanZhaohuanControllor::Back() {
    if (!shown_) return;
    AudioManger::Play(SoundName::ButtonClick);
    Hide();
}

// The flag falls first, so a tap that arrives while the dialog is closing is ignored by the
// handlers.
void ZorvanZhaohuanControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::ZorvanZhaohuan);
}

}  // namespace hl
