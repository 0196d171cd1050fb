#pragma once

#include "game/ball/types/ball_enums.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

class BallGameModel;

/// The one-shot actions of the debug menu's page for the match, on the match that the page belongs to. Its switches are
/// properties of the match and the ball. They stand with the match, whose description binds them to the page's
/// entries, so that the page's entries call nothing above the match's floor.
struct MatchCheats {
    /// The match is set up, with its line score and a plate appearance: what the entries that act on the play need.
    static bool HasAMatch(const BallGameModel& model);
    static void EndPlay(BallGameModel& model);
    static void EndHalfInning(BallGameModel& model);
    /// Never makes the third out, nor fewer than none.
    static void ChangeOuts(BallGameModel& model, int change);
    static void WalkBatter(BallGameModel& model);
    static void ReplayIntroSequence(BallGameModel& model);
    static void AddRun(BallGameModel& model, TeamSide side);
    /// Into the inning being played and the box score: the side's batter at the plate, or the one due up, scores
    /// them, and the other side's pitcher gives them up, unearned. The score bug shows the new totals.
    static void AddRuns(BallGameModel& model, TeamSide side, int runs);
    static void IncrementInning(BallGameModel& model);
    static void ToggleInfoTips(BallGameModel& model);
    static void ToggleFielderAnimationStates(BallGameModel& model);
    /// Switched off, the HUD's line on the computer's substitutions goes too.
    static void ToggleShowDebugMenuPitcherSubInfo(BallGameModel& model);
    static void TriggerAiSubstitution(BallGameModel& model);
    static void DepletePitcherStamina(BallGameModel& model);
    /// Forces every hit towards that foul pole, or stops forcing hits.
    static void ToggleFoulPoleHit(FieldSide side);
};

}  // namespace game
