/*
 * Combines saved progress with the state kept across scenes to decide when the unlock notice and
 * the tutorial steps apply, asking the save anew on each call.
 */
#include "frontend/GlobalConst.h"

#include "progress/PlayerData.h"

namespace hl {

namespace {
int ChallengeLevel() {
    return PlayerData::Instance().GetCurrentChallengeLevel();
}
bool StepOpen(UIGuideType step) {
    return PlayerData::Instance().GetUIGuideState(step);
}
}  // namespace

bool GlobalConst::IsUnlockWujinLevel() {
    // Equality rather than at least: a passed level of 7 gives true, 6 and 8 give false.
    return PlayerData::Instance().GetPassedLevel() == UnlockWujinLevel;
}

bool GlobalConst::StartGameGuideEnabled() {
    return ShowModuleType == UISceneModuleType::MainInterface && ChallengeLevel() == 1;
}

bool GlobalConst::CharaterDetailGuideEnabled() {
    return IsSignIn && StepOpen(UIGuideType::CharaterDetailGuide) && ChallengeLevel() == 3;
}

bool GlobalConst::LeftRoleGuideEnabled() {
    return IsSignIn && StepOpen(UIGuideType::LeftRoleGuide) && ChallengeLevel() == 3;
}

bool GlobalConst::WeaponDetailGuideEnabled() {
    // Either weapon step being open is enough, but sign-in and challenge level 2 are required.
    return IsSignIn &&
           (StepOpen(UIGuideType::WeaponDetailBuyGuide) || StepOpen(UIGuideType::WeaponDetailUpgradeGuide)) &&
           ChallengeLevel() == 2;
}

}  // namespace hl
