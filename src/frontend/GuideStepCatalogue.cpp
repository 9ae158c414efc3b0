/*
 * Answers which real button a tutorial step points at and which count its badge shows, starting
 * from one constant table. Of finds the row of a step, and RealButton uses it to search either the
 * run's HUD or a module of the current manager. Buttons are not cached, so each call reflects the
 * scene at that moment. SelectCardWeapon and BadgeCount do not use the table; they read the save
 * data and the tip counts.
 */
#include "frontend/GuideStepCatalogue.h"

#include "combat/ToolController.h"
#include "core/GamePlayerUIControllor.h"
#include "frontend/ModuleLookup.h"
#include "frontend/ModuleManager.h"
#include "frontend/UIBoxBase.h"
#include "platform/engine/GameObject.h"
#include "progress/PlayerData.h"

#include <array>
#include <string_view>

namespace hl {

namespace {

using G = UIGuideType;
using M = UISceneModuleType;
using D = DirectionType;

// Rows are matched by type, so their order is free, but the array size must equal the number of
// rows. Too small a size does not compile; too large a one adds default rows of type Null, and
// Of(Null) would then return a row instead of nullptr. The inRun rows leave the button empty
// because GuideHudControl picks their control by type.
const std::array<GuideStepFacts, 18> kGuideStepTable{{
    {G::LevelInfoGuide, M::LevelInfo, "StartButton", D::RightUp},
    {G::MainInterfaceUpgradeGuide, M::MainInterface, "MaxLevelButton|ZaohuanButton", D::LeftUp, GuideBadge::HeroUpgrade,
     GuidePrice::HeroUpgrade},
    {G::MainInterfaceStartGameGuide, M::MainInterface, "LevelGameButton", D::RightUp},
    {G::CharaterDetailGuide, M::CharacterDetail, "UpgradeButton|ZaohuanButton", D::RightDown, GuideBadge::HeroUpgrade,
     GuidePrice::HeroUpgrade},
    {G::GameRebornGuide, M::GameReborn, "RebornButton", D::RightDown},
    {G::GameEndingScoreNextGuide, M::GameEndingScore, "LevelMode/NextLevelBtn", D::RightUp},
    {G::GameEndingScoreCloseGuide, M::GameEndingScore, "LevelMode/CloseBtn|ClassicMode/CloseBtn", D::LeftDown},
    {G::GamePlayerUIAttackGuide, M::GamePlayerUI, "", D::RightDown, GuideBadge::None, GuidePrice::None, false, true},
    {G::GamePlayerUILeftGuide, M::GamePlayerUI, "", D::LeftDown, GuideBadge::None, GuidePrice::None, false, true},
    {G::GamePlayerUIRightGuide, M::GamePlayerUI, "", D::LeftDown, GuideBadge::None, GuidePrice::None, false, true},
    {G::GamePlayerUIShowTextGuide, M::GamePlayerUI, "", D::Null, GuideBadge::None, GuidePrice::None, false, true},
    {G::LeftRoleGuide, M::MainInterface, "LeftButton", D::RightDown},
    {G::MainInterfaceWeaponGuide, M::MainInterface, "WeaponButton", D::RightDown},
    {G::WeaponDetailSelectGuide, M::WeaponDetail, "WeaponItem1", D::RightDown, GuideBadge::None, GuidePrice::None,
     true},
    {G::WeaponDetailBuyGuide, M::WeaponDetail, "ZhaohuanButton", D::RightDown, GuideBadge::WeaponBuy,
     GuidePrice::WeaponBuy},
    {G::WeaponDetailUpgradeGuide, M::WeaponDetail, "UpgradeButton", D::RightDown, GuideBadge::WeaponUpgrade,
     GuidePrice::WeaponUpgrade},
    {G::ChangeUseWeaponGuide, M::GamePlayerUI, "", D::Null, GuideBadge::None, GuidePrice::None, false, true},
    {G::GamePlayerUIBulletGuide, M::GamePlayerUI, "", D::RightDown, GuideBadge::None, GuidePrice::None, false, true},
}};

// A name with a slash is a path from root, any other is searched at every depth.
// "LevelMode/CloseBtn" and "ClassicMode/CloseBtn" need the path, since both buttons have the same
// name and a deep search could return the wrong one.
GameObject* GuideFindButtonIn(GameObject* root, std::string_view name) {
    if (name.find('/') != std::string_view::npos) return root->Find(name);
    return root->FindDeep(name);
}

// Takes the controls from the HUD's fields, except the fire button, which is searched by name
// inside FireContent. GamePlayerUIShowTextGuide and ChangeUseWeaponGuide reach the default case,
// as they point at nothing.
GameObject* GuideHudControl(G type) {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    if (!hud) return nullptr;
    switch (type) {
        case G::GamePlayerUIAttackGuide: return hud->FireContent ? hud->FireContent->FindDeep("FireButton") : nullptr;
        case G::GamePlayerUILeftGuide: return hud->LeftButton;
        case G::GamePlayerUIRightGuide: return hud->RightButton;
        case G::GamePlayerUIBulletGuide: return hud->buyBulletButtonGO;
        default: return nullptr;
    }
}

}  // namespace

const GuideStepFacts* GuideStepCatalogue::Of(UIGuideType type) {
    // The result points into the static table, so it stays valid and must not be freed.
    for (const GuideStepFacts& f : kGuideStepTable)
        if (f.type == type) return &f;
    return nullptr;
}

GameObject* GuideStepCatalogue::RealButton(UIGuideType type) {
    const GuideStepFacts* facts = Of(type);
    if (!facts) return nullptr;
    if (facts->inRun) return GuideHudControl(type);
    ModuleManager* manager = ModuleLookup::Current();
    UIBoxBase* box = manager ? manager->Module(facts->module) : nullptr;
    if (!box) return nullptr;
    GameObject* first = nullptr;
    std::string_view names(facts->button);
    // For "MaxLevelButton|ZaohuanButton" the first pass takes MaxLevelButton and leaves
    // ZaohuanButton, and the second takes the rest and ends the loop. An empty string skips the
    // loop and gives nullptr.
    while (!names.empty()) {
        const size_t bar = names.find('|');
        const std::string_view name = names.substr(0, bar);
        // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
        // name again and the loop would not end.
        names = bar == std::string_view::npos ? std::string_view{} : names.substr(bar + 1);
        GameObject* go = GuideFindButtonIn(box->gameObject(), name);
        if (!go) continue;
        if (go->activeSelf()) return go;
        // Remembers the first button that exists but is inactive, so the caller still gets an
        // object when no alternative is active.
        if (!first) first = go;
    }
    return first;
}

int GuideStepCatalogue::SelectCardWeapon() {
    PlayerData& save = PlayerData::Instance();
    // Asked first, so the buy step wins while both are open. BadgeCount uses the same ids, 200 for
    // buying and 201 for upgrading.
    if (save.GetUIGuideState(G::WeaponDetailBuyGuide)) return 200;
    if (save.GetUIGuideState(G::WeaponDetailUpgradeGuide)) return 201;
    return 0;
}

int GuideStepCatalogue::BadgeCount(GuideBadge badge) {
    switch (badge) {
        case GuideBadge::HeroUpgrade: return ToolController::GetTipCounnt(101);
        case GuideBadge::WeaponBuy: return ToolController::GetWeaponTipCounnt(200);
        case GuideBadge::WeaponUpgrade: return ToolController::GetWeaponTipCounnt(201);
        case GuideBadge::None: break;
    }
    return 0;
}

}  // namespace hl
