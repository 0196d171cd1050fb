/*
 * Backs the switches and one-shot entries of the debug menu with thin methods of the match model.
 * A switch goes through a helper that reads a flag by its getter and writes back the opposite,
 * either on the model itself or on the ball the model holds at that moment. A one-shot entry
 * passes the model to the match cheats, and those that act on the play first ask whether there is
 * a match. Nothing is kept here: the flags live in the model, the ball or behind the match cheats.
 */
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

namespace {

// Getter and setter come as member pointers and must belong to the same flag, since the value read
// from one is negated and written through the other. Two calls in a row bring the flag back to
// where it was.
void Flip(BallGameModel& model, bool (BallGameModel::*get)() const, void (BallGameModel::*set)(bool)) {
    (model.*set)(!(model.*get)());
}

/// The switches of the ball wait for a ball.
void FlipBall(const BallGameModel& model, bool (Vozazezi::*get)() const, void (Vozazezi::*set)(bool)) {
    // With no ball the request is dropped, not remembered: the next ball does not receive it, and
    // the entry has to be chosen again.
    if (const engine::Ref<Vozazezi>& ball = model.Vozazezi()) {
        (ball.Get()->*set)(!(ball.Get()->*get)());
    }
}

}  // namespace

void BallGameModel::ToggleAlwaysThrowStrikes() {
    Flip(*this, &BallGameModel::AlwaysThrowStrikes, &BallGameModel::SetAlwaysThrowStrikes);
}

void BallGameModel::ToggleAlwaysThrowBalls() {
    Flip(*this, &BallGameModel::AlwaysThrowBalls, &BallGameModel::SetAlwaysThrowBalls);
}

// This switch and the two after it are flags of the ball, not of the model, so they go through
// FlipBall and do nothing while there is no ball.
void BallGameModel::ToggleAlwaysHitHomeRun() {
    FlipBall(*this, &Vozazezi::AlwaysHitHomeRun, &Vozazezi::SetAlwaysHitHomeRun);
}

void BallGameModel::ToggleAlwaysHit() {
    FlipBall(*this, &Vozazezi::AlwaysHit, &Vozazezi::SetAlwaysHit);
}

void BallGameModel::ToggleAlwaysHitPitcherLineDrive() {
    FlipBall(*this, &Vozazezi::AlwaysHitPitcherLineDrive, &Vozazezi::SetAlwaysHitPitcherLineDrive);
}

void BallGameModel::ToggleInfiniteFielding() {
    Flip(*this, &BallGameModel::InfiniteFieldingCheat, &BallGameModel::SetInfiniteFieldingCheat);
}

void BallGameModel::ToggleNoEndHalfInning() {
    Flip(*this, &BallGameModel::NoEndHalfInning, &BallGameModel::SetNoEndHalfInning);
}

void BallGameModel::ToggleAlwaysSteal() {
    Flip(*this, &BallGameModel::AlwaysStealCheat, &BallGameModel::SetAlwaysStealCheat);
}

void BallGameModel::ToggleAlwaysError() {
    Flip(*this, &BallGameModel::AlwaysErrorCheat, &BallGameModel::SetAlwaysErrorCheat);
}

// The flag behind this entry is ShowHRStatChangesDebug; look for that name to find what reads it.
void BallGameModel::ToggleShowDebugMenuStatChanges() {
    Flip(*this, &BallGameModel::ShowHRStatChangesDebug, &BallGameModel::SetShowHRStatChangesDebug);
}

void BallGameModel::ToggleBatterNoSwing() {
    Flip(*this, &BallGameModel::BatterNoSwing, &BallGameModel::SetBatterNoSwing);
}

void BallGameModel::ToggleBatterDontMove() {
    Flip(*this, &BallGameModel::BatterDontMove, &BallGameModel::SetBatterDontMove);
}

void BallGameModel::ToggleAlwaysPitchStraight() {
    Flip(*this, &BallGameModel::AlwaysPitchStraight, &BallGameModel::SetAlwaysPitchStraight);
}

void BallGameModel::ToggleNoAIFielderReaction() {
    Flip(*this, &BallGameModel::NoAIFielderReactionCheat, &BallGameModel::SetNoAIFielderReactionCheat);
}

void BallGameModel::ToggleFieldersAlwaysDiveCatch() {
    Flip(*this, &BallGameModel::AlwaysFielderDiveCatch, &BallGameModel::SetAlwaysFielderDiveCatch);
}

// The one-shot entries of the debug menu hand over to the match cheats. The derby keeps a match object that sets no
// match up, and shows its page too: there the entries that act on the play have nothing to act on, and do nothing.

void BallGameModel::DebugMenuEndPlay() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::EndPlay(*this);
}

void BallGameModel::EndHalfInningCheat() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::EndHalfInning(*this);
}

// Passed on without asking for a match, so unlike the entries that act on the play it also reaches
// the match cheats from the derby's page.
void BallGameModel::ToggleInfoTips() {
    MatchCheats::ToggleInfoTips(*this);
}

// Outs are changed by a signed step, not set to a count: this entry passes 1 and the next one -1
// to the same function.
void BallGameModel::IncNumberOutsCheat() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::ChangeOuts(*this, 1);
}

void BallGameModel::DecNumberOutsCheat() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::ChangeOuts(*this, -1);
}

void BallGameModel::BaseOnBallCheat() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::WalkBatter(*this);
}

void BallGameModel::ReplayIntroSequence() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::ReplayIntroSequence(*this);
}

void BallGameModel::ToggleShowDebugMenuPitcherSubInfo() {
    MatchCheats::ToggleShowDebugMenuPitcherSubInfo(*this);
}

void BallGameModel::AddOneRunAwayTeam() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::AddRun(*this, TeamSide::Away);
}

// The local team is the home side, so its run is added to TeamSide::Home, the counterpart of
// TeamSide::Away above.
void BallGameModel::AddOneRunLocalTeam() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::AddRun(*this, TeamSide::Home);
}

void BallGameModel::IncrementInning() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::IncrementInning(*this);
}

void BallGameModel::TriggerAiSubstitution() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::TriggerAiSubstitution(*this);
}

void BallGameModel::Cheat_DepletePitcherStamina() {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    MatchCheats::DepletePitcherStamina(*this);
}

// Only the side of the field is handed over, not this model, so the choice of pole is not tied to
// this match object here.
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
