#pragma once
// The facts of each tutorial step that the overlay needs: the screen whose real button it copies and
// that button's object, the direction of the pointing hand, the badge and the price shown beside the
// copy, and whether the step teaches a HUD control of the run. UIGuideControllor dispatches on these.
#include "data/GuideDescData.h"
#include "frontend/UISceneModuleType.h"
#include "progress/UIGuideType.h"

namespace hl {

class GameObject;

// What the badge on the copy counts.
enum class GuideBadge { None, HeroUpgrade, WeaponBuy, WeaponUpgrade };
// Which price the overlay shows beside the copy.
enum class GuidePrice { None, HeroUpgrade, WeaponBuy, WeaponUpgrade };

struct GuideStepFacts {
    UIGuideType type = UIGuideType::Null;
    UISceneModuleType module = UISceneModuleType::MainInterface;
    // The real button's object in the module: a name found depth-first, or a path of children ("a/b");
    // alternatives separated by '|' are tried in order, the first one shown wins.
    const char* button = "";
    DirectionType hand = DirectionType::Null;
    GuideBadge badge = GuideBadge::None;
    GuidePrice price = GuidePrice::None;
    bool weaponCard = false;  // the overlay shows its own weapon card instead of a copy
    bool inRun = false;       // a HUD control of the run (the game scene's steps of the first run)
};

class GuideStepCatalogue {
  public:
    // The facts of a step; nullptr for Null and for a value outside the list.
    static const GuideStepFacts* Of(UIGuideType type);
    // The real button of a step in the scene as it is now (nullptr when the screen or the button is not
    // there, or the step points at nothing).
    static GameObject* RealButton(UIGuideType type);
    // The weapon the select step's card shows: 200 while the buy step is open, else 201 while the
    // upgrade step is open, else 0 (nothing left to teach).
    static int SelectCardWeapon();
    // The badge count of a step (ToolController's tip counts); 0 for a step without a badge.
    static int BadgeCount(GuideBadge badge);
};

}  // namespace hl
