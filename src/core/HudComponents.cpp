/*
 * Ties the component classes of the in-run HUD to the names under which ComponentRegistry knows
 * them. A new HUD component needs its header included here and a Register line of its own.
 */
#include "core/HudComponents.h"

#include "core/DialogBox.h"
#include "core/GameEndingScoreControllor.h"
#include "core/GamePauseControllor.h"
#include "core/GamePlayerUIControllor.h"
#include "core/GameRebornControllor.h"
#include "core/GameResumeControllor.h"
#include "core/HitControl.h"
#include "core/MissionBox.h"
#include "core/HintInGameControllor.h"
#include "core/NotEnoughTip.h"
#include "core/PlayerSkillItemData.h"
#include "platform/engine/ComponentRegistry.h"

namespace hl {

void RegisterHudComponents() {
    // Each string is spelled exactly like its class, "Controllor" included. It is a key and not
    // checked against the type, so renaming a class leaves it unchanged, and templates that use
    // the old name depend on that.
    ComponentRegistry::Register<GamePlayerUIControllor>("GamePlayerUIControllor");
    ComponentRegistry::Register<GamePauseControllor>("GamePauseControllor");
    ComponentRegistry::Register<GameResumeControllor>("GameResumeControllor");
    ComponentRegistry::Register<GameRebornControllor>("GameRebornControllor");
    ComponentRegistry::Register<PlayerSkillItemData>("PlayerSkillItemData");
    ComponentRegistry::Register<DialogBox>("DialogBox");
    ComponentRegistry::Register<NotEnoughTip>("NotEnoughTip");
    ComponentRegistry::Register<HitControl>("HitControl");
    ComponentRegistry::Register<MissionBox>("MissionBox");
    ComponentRegistry::Register<GameEndingScoreControllor>("GameEndingScoreControllor");
    ComponentRegistry::Register<HintInGameControllor>("HintInGameControllor");
}

}  // namespace hl
