/*
 * Fills ComponentRegistry with pairs of a text name and a component class, covering the screens
 * and entries of the front-end as well as the widgets of platform/ui. Each name is spelled like
 * its class and appears once. The function keeps no state of its own; it has to run before
 * anything asks the registry for one of these names.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/CharacterDetailControllor.h"
#include "frontend/AchievementControllor.h"
#include "frontend/AchievementItem.h"
#include "frontend/DailyMissionControllor.h"
#include "frontend/DailyMissionItem.h"
#include "frontend/DailyMissionRewardControllor.h"
#include "frontend/EventLayerController.h"
#include "frontend/GameUIManager.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/LevelSelectControllor.h"
#include "frontend/LevelSelectItem.h"
#include "frontend/LoadingPage.h"
#include "frontend/LockTipControllor.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/SettingControllor.h"
#include "frontend/SignInControllor.h"
#include "frontend/SignInItem.h"
#include "frontend/SignInRewardControllor.h"
#include "frontend/ShopControllor.h"
#include "frontend/StrengthControllor.h"
#include "frontend/TaskItem.h"
#include "frontend/TranslucentUIMaskManager.h"
#include "frontend/UIBoxBase.h"
#include "frontend/UIBoxTween.h"
#include "frontend/UIManager.h"
#include "frontend/UIParticleController.h"
#include "frontend/ZorvanZhaohuanControllor.h"
#include "frontend/WeaponDetailControl.h"
#include "frontend/WeaponItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PagePoint.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiFocusRing.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "frontend/StoryManager.h"
#include "frontend/mvctr.h"

namespace hl {

// To add a component, include its header above and add a line here. The compiler checks the class
// but not the string, so a misspelt name still builds and shows up only when a template is used.
// Renaming a class therefore means keeping the string in step with the templates by hand.
void RegisterFrontendComponents() {
    // A plain module: a screen whose template carries its look and needs no code of its own yet.
    ComponentRegistry::Register<UIBoxBase>("UIBoxBase");
    ComponentRegistry::Register<StoryManager>("StoryManager");
    ComponentRegistry::Register<mvctr>("mvctr");
    ComponentRegistry::Register<UIBoxTween>("UIBoxTween");
    // This component looks for its UI camera on its own object or below it, so a template that
    // uses it relies on the UiEventCamera entry further down as well.
    ComponentRegistry::Register<EventLayerController>("EventLayerController");
    ComponentRegistry::Register<TranslucentUIMaskManager>("TranslucentUIMaskManager");
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<GameUIManager>("GameUIManager");
    ComponentRegistry::Register<LoadingPage>("LoadingPage");
    ComponentRegistry::Register<StrengthControllor>("StrengthControllor");
    ComponentRegistry::Register<PropertyDisplayControllor>("PropertyDisplayControllor");
    ComponentRegistry::Register<ShopControllor>("ShopControllor");
    ComponentRegistry::Register<SettingControllor>("SettingControllor");
    ComponentRegistry::Register<LockTipControllor>("LockTipControllor");
    ComponentRegistry::Register<UIGuideControllor>("UIGuideControllor");
    ComponentRegistry::Register<AchievementControllor>("AchievementControllor");
    ComponentRegistry::Register<AchievementItem>("AchievementItem");
    // The screen and its entries need separate names because they sit on separate objects:
    // DailyMissionControllor finds "Item1" and "Item2" and asks each for a DailyMissionItem.
    // Without that second entry the screen would log both items as missing and stay empty.
    ComponentRegistry::Register<DailyMissionControllor>("DailyMissionControllor");
    ComponentRegistry::Register<DailyMissionItem>("DailyMissionItem");
    ComponentRegistry::Register<DailyMissionRewardControllor>("DailyMissionRewardControllor");
    ComponentRegistry::Register<MainInterfaceControllor>("MainInterfaceControllor");
    // The widgets are registered together with the screens because the screens look for them on
    // their templates' objects: DailyMissionItem expects UiSprite, UiLabel and UiTouchable on its
    // parts. Their prefix is "Ui", while the front-end's own classes use "UI" as in UIManager, so
    // the case matters when a name is typed into a template.
    ComponentRegistry::Register<UiEventCamera>("UiEventCamera");
    ComponentRegistry::Register<UiInputRouter>("UiInputRouter");
    ComponentRegistry::Register<UiTouchable>("UiTouchable");
    ComponentRegistry::Register<UiScrollArea>("UiScrollArea");
    ComponentRegistry::Register<UiSprite>("UiSprite");
    ComponentRegistry::Register<UiLabel>("UiLabel");
    ComponentRegistry::Register<UiButton>("UiButton");
    ComponentRegistry::Register<UiFocusRing>("UiFocusRing");
    ComponentRegistry::Register<PagePoint>("PagePoint");
    ComponentRegistry::Register<TaskItem>("TaskItem");
    ComponentRegistry::Register<LevelSelectControllor>("LevelSelectControllor");
    ComponentRegistry::Register<LevelSelectItem>("LevelSelectItem");
    ComponentRegistry::Register<LevelInfoControllor>("LevelInfoControllor");
    ComponentRegistry::Register<CharacterDetailControllor>("CharacterDetailControllor");
    ComponentRegistry::Register<ZorvanZhaohuanControllor>("ZorvanZhaohuanControllor");
    ComponentRegistry::Register<UIParticleController>("UIParticleController");
    ComponentRegistry::Register<SignInControllor>("SignInControllor");
    ComponentRegistry::Register<SignInItem>("SignInItem");
    ComponentRegistry::Register<SignInRewardControllor>("SignInRewardControllor");
    // This name ends in "Control", not in "Controllor" like the other detail screen,
    // CharacterDetailControllor; templates have to follow that difference.
    ComponentRegistry::Register<WeaponDetailControl>("WeaponDetailControl");
    ComponentRegistry::Register<WeaponItem>("WeaponItem");
}

}  // namespace hl
