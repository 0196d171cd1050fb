#pragma once

#include "engine/core/lifetime/ref.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class Fielder;

/// What the match knows of the play in progress: how the ball was pitched, hit, touched and called, and who is after
/// it. The match holds it and answers for it, through its getters and setters of the same names.
struct PlayInProgress {
    bool wasBallPitched = false;
    bool duringPickOffPlay = false;
    bool stealAttemptOngoing = false;
    eHitType hitType = eHitType::None;
    game::HitQuality hitQuality = game::HitQuality::Okay;
    bool wasPitchCaught = false;
    bool pickOff = false;
    bool fieldingMode = false;
    eDeadBallType deadBallType = eDeadBallType::None;
    bool wasBallTouchedByFielder = false;
    bool batterCaughtOut = false;
    bool infieldFlyCalled = false;
    bool didRunnerAdvance = false;
    /// The farthest base the batter reached while his fly was still in the air; called once it lands.
    eBaseType batterBaseBeforeLanding = eBaseType::ke_None;
    /// The farthest base whose hit has been called for the batter in this play.
    eBaseType batterBaseCalled = eBaseType::ke_None;
    bool wasFieldersChoice = false;
    bool closePlayRunHasScored = false;
    bool isHomeRunSequencePlaying = false;
    bool gameInProgressForceEndPlay = false;
    bool activatedInjuryNotification = false;
    int currentHomeRunTotal = 0;
    bool isNoDoubter = false;
    bool forcedPitcherSub = false;
    bool didIntroCutscenePlay = false;
    eThrowLocation throwTargetLocation = eThrowLocation::ke_FirstBase;
    eDefensePosition playLocation = eDefensePosition::ke_Pitcher;
    engine::Ref<Fielder> bestCatcher;
    eDefensePosition bestCatcherPosition = eDefensePosition::ke_Pitcher;
};

}  // namespace game
