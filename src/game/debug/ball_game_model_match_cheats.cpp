// The match model's entries of the debug menu that hand over to the match cheats, defined with them.

#include "game/ball/types/ball_enums.h"
#include "game/debug/match_cheats.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

// Forwards the match model's debug entries to MatchCheats, so the model's class offers them while
// their logic stays elsewhere. Nearly all pass the model itself along, and some add the one
// argument that tells a pair of entries apart, such as a step or a side. No entry checks the state
// of play or keeps anything here. Ending the play is also called from the batting-practice page
// after it changes a runner.
void BallGameModel::DebugMenuEndPlay() {
    MatchCheats::EndPlay(*this);
}

void BallGameModel::EndHalfInningCheat() {
    MatchCheats::EndHalfInning(*this);
}

void BallGameModel::ToggleInfoTips() {
    MatchCheats::ToggleInfoTips(*this);
}

// Shares one cheat with the entry below; only the sign of the step differs.
void BallGameModel::IncNumberOutsCheat() {
    MatchCheats::ChangeOuts(*this, 1);
}

void BallGameModel::DecNumberOutsCheat() {
    MatchCheats::ChangeOuts(*this, -1);
}

void BallGameModel::BaseOnBallCheat() {
    MatchCheats::WalkBatter(*this);
}

void BallGameModel::ReplayIntroSequence() {
    MatchCheats::ReplayIntroSequence(*this);
}

void BallGameModel::ToggleShowDebugMenuPitcherSubInfo() {
    MatchCheats::ToggleShowDebugMenuPitcherSubInfo(*this);
}

void BallGameModel::AddOneRunAwayTeam() {
    MatchCheats::AddRun(*this, TeamSide::Away);
}

// The "local" team is the home side.
void BallGameModel::AddOneRunLocalTeam() {
    MatchCheats::AddRun(*this, TeamSide::Home);
}

void BallGameModel::IncrementInning() {
    MatchCheats::IncrementInning(*this);
}

void BallGameModel::TriggerAiSubstitution() {
    MatchCheats::TriggerAiSubstitution(*this);
}

void BallGameModel::Cheat_DepletePitcherStamina() {
    MatchCheats::DepletePitcherStamina(*this);
}

// Works without the model: the foul-pole cheats take only the side of the field.
void BallGameModel::ToggleDebugHitLeftFoulPole() {
    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
}

void BallGameModel::ToggleDebugHitRightFoulPole() {
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
}

void BallGameModel::ToggleFielderAnimationStates() {
    MatchCheats::ToggleFielderAnimationStates(*this);
}

}  // namespace game
