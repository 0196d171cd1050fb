// The match model's entries of the debug menu that hand over to the match cheats, defined with them.

#include "game/ball/types/ball_enums.h"
#include "game/debug/match_cheats.h"
#include "game/match/ball_game_model.h"
#include "game/match/team_side.h"

namespace game {

void BallGameModel::DebugMenuEndPlay() {
    MatchCheats::EndPlay();
}

void BallGameModel::EndHalfInningCheat() {
    MatchCheats::EndHalfInning();
}

void BallGameModel::ToggleInfoTips() {
    MatchCheats::ToggleInfoTips();
}

void BallGameModel::IncNumberOutsCheat() {
    MatchCheats::ChangeOuts(1);
}

void BallGameModel::DecNumberOutsCheat() {
    MatchCheats::ChangeOuts(-1);
}

void BallGameModel::BaseOnBallCheat() {
    MatchCheats::WalkBatter();
}

void BallGameModel::ReplayIntroSequence() {
    MatchCheats::ReplayIntroSequence();
}

void BallGameModel::ToggleShowDebugMenuPitcherSubInfo() {
    MatchCheats::ToggleShowDebugMenuPitcherSubInfo();
}

void BallGameModel::AddOneRunAwayTeam() {
    MatchCheats::AddRun(TeamSide::Away);
}

void BallGameModel::AddOneRunLocalTeam() {
    MatchCheats::AddRun(TeamSide::Home);
}

void BallGameModel::IncrementInning() {
    MatchCheats::IncrementInning();
}

void BallGameModel::TriggerAiSubstitution() {
    MatchCheats::TriggerAiSubstitution();
}

void BallGameModel::Cheat_DepletePitcherStamina() {
    MatchCheats::DepletePitcherStamina();
}

void BallGameModel::ToggleDebugHitLeftFoulPole() {
    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
}

void BallGameModel::ToggleDebugHitRightFoulPole() {
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
}

void BallGameModel::ToggleFielderAnimationStates() {
    MatchCheats::ToggleFielderAnimationStates();
}

}  // namespace game
