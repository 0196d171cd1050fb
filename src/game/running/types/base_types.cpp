/*
 * Translates bases, dead balls and approaches by plain lookups that keep no state. Values without
 * a case of their own take the default branch, so callers get an answer for any input.
 */
#include "game/running/types/base_types.h"

namespace game {

eDefensePosition BaseTypeExtenstion::GetDefensivePosition(eBaseType base) {
    switch (base) {
        case eBaseType::ke_FirstBase:
            return eDefensePosition::ke_FirstBase;
        case eBaseType::ke_SecondBase:
            return eDefensePosition::ke_SecondBase;
        case eBaseType::ke_ThirdBase:
            return eDefensePosition::ke_ThirdBase;
        case eBaseType::ke_HomePlate:
            return eDefensePosition::ke_Catcher;
        default:
            return eDefensePosition::ke_None;
    }
}

// Four bases are enough to score even the batter, and AddBases stops runners ahead of him at home
// plate.
unsigned DeadBallTypeExtension::FreeBaseCount(eDeadBallType deadBallType) {
    switch (deadBallType) {
        case eDeadBallType::HomeRun:
            return 4;
        case eDeadBallType::GroundRuleDouble:
            return 2;
        default:
            return 0;
    }
}

// Overrun, Slide and Dive all become High, so ToApproachType needs the base and the flags to tell
// them apart again.
eApproachUrgency eApproachExt::ToUrgency(eApproachType approachType) {
    switch (approachType) {
        case eApproachType::SlowUp:
            return eApproachUrgency::Low;
        case eApproachType::StretchStep:
            return eApproachUrgency::Medium;
        default:
            return eApproachUrgency::High;
    }
}

ePickoffApproachType eApproachExt::ToPickoffApproachType(eApproachUrgency urgency) {
    // None is -1 and so walks, like Low and Medium.
    return urgency >= eApproachUrgency::High ? ePickoffApproachType::Dive : ePickoffApproachType::Walk;
}

eApproachType eApproachExt::ToApproachType(eApproachUrgency urgency, eBaseType baseType, bool returnToBase,
                                           bool isSlide) {
    if (urgency == eApproachUrgency::Low) {
        return eApproachType::SlowUp;
    }
    if (urgency == eApproachUrgency::Medium) {
        return eApproachType::StretchStep;
    }
    // High, and also None, gets this far. Advancing to first gives Overrun even with isSlide set;
    // going back to first gives Slide or Dive.
    if (baseType == eBaseType::ke_FirstBase && !returnToBase) {
        return eApproachType::Overrun;
    }
    return isSlide ? eApproachType::Slide : eApproachType::Dive;
}

}  // namespace game
