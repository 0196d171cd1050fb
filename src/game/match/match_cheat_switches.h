#pragma once

namespace game {

/// The switches of the debug menu and of the practice mode that change how a match plays. All are off in a match as
/// shipped. The match holds them, behind its getters and setters of the same names; MatchCheats works them.
struct MatchCheatSwitches {
    bool alwaysPitchStraight = false;
    bool batterDontMove = false;
    bool batterAlwaysHitTheBall = false;
    bool batterNoSwing = false;
    bool alwaysThrowStrikes = false;
    bool alwaysThrowBalls = false;
    bool alwaysFielderDiveCatch = false;
    bool alwaysStealCheat = false;
    bool alwaysErrorCheat = false;
    bool infiniteFieldingCheat = false;
    bool noEndHalfInning = false;
    bool noAIFielderReactionCheat = false;
    bool showInfoTip = false;
    bool showFielderAnimationStates = false;
    bool showPitcherSubDebugInfo = false;
    bool showStatsChangesDebug = false;
};

}  // namespace game
