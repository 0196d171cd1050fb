/*
 * Decides who goes for the ball and reports catches, drops, misses and throws to the rest of the
 * match. The shared state is _play: the search, a throw and the recovery from a failed catch write
 * its best catcher, and the focus, support and playbook steps read it. A search needs the
 * fielders' catches to be worked out first, and support fielders are ordered around the catcher it
 * picks. A catch starts as a pre-catch, is carried to the hand by a routine over several frames,
 * and ends in the real catch. Several steps raise a local event and also send an RPC to the
 * client.
 */
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/base.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

constexpr float kInHandDistance = 0.4f;
constexpr float kSupportFenceMargin = 0.5f;

// A user with assisted fielding counts as steered by the computer, so the automatic role and focus
// changes below apply to him as well as to an AI.
bool IsSteeredByComputer(const Fielder& fielder) {
    return fielder.FielderController()->UserIsAI() || fielder.FielderController()->AssistedFielding();
}

// Fielders who already have catches keep them. Only those with none are calculated, so this can be
// called again without disturbing a catch in progress.
void GiveCatchesIfNone(std::span<Fielder* const> fielders) {
    for (Fielder* fielder : fielders) {
        if (!fielder->HasCatches()) {
            fielder->RecalculateCatches();
        }
    }
}

}  // namespace

// Catches are assigned against the current trajectory before anyone is compared, so a caller that
// changes the ball's path must do so first. The change is announced even when nobody is found.
// This sets the best catcher but not bestCatcherPosition, which is left to the caller.
void BallGameModel::FindBestCatcher(const std::vector<Fielder*>& fielderList, bool onHit) {
    CatchSolver::AssignCatches(fielderList, *_vozazezi->Trajectory(), onHit);
    _play.bestCatcher = CatchSolver::FindBestCatcherFromPosition(fielderList);
    DispatchBestCatcherChanged();
    if (!_play.bestCatcher) {
        framework::Log::Warning("Could not find a best catcher");
        return;
    }
    const bool isComputer = IsSteeredByComputer(*_play.bestCatcher);
    // The risk adjustment is timed by the best catch that is not a FlyballGlide. A fielder whose
    // catches are all glides gets no adjustment.
    if (const auto best = _play.bestCatcher->BestCatchNotOfType(eCatchType::FlyballGlide)) {
        _play.bestCatcher->AdjustCatchesRiskHeightBased(best->BestCatchTime(), isComputer);
    }
    // A user who steers for himself is chosen as best catcher, but his role is left alone.
    if (isComputer) {
        _play.bestCatcher->FielderRole()->SetAsBestCatcher();
    }
}

// Local listeners hear of every change, including the loss of a best catcher. The client gets a
// message only when there is a catcher, because the RPC carries his defensive position.
void BallGameModel::DispatchBestCatcherChanged() {
    OnBestCatcherChanged.Raise();
    if (_play.bestCatcher) {
        SendServerToClientRPC("RPCBestCatcherChanged", _play.bestCatcher->DefensivePosition());
    }
}

// Both lines go through the best catcher, so one must exist. DispatchCatchFailed returns early
// when there is none.
void BallGameModel::FocusBestCatcher() {
    _play.playLocation = _play.bestCatcherPosition = _play.bestCatcher->DefensivePosition();
    _fielderDispatcher->SetFocussedFielder(_play.bestCatcher.Get());
}

void BallGameModel::DispatchFocusedFielderChanged(Fielder* fielder, bool coverUncoveredBases) {
    OnFocusedFielderChanged.Raise(fielder);
    if (coverUncoveredBases) {
        _fielderDispatcher->CoverUncoveredBases();
    }
}

// Announces a catch that is about to happen. The ball is not yet caught when this returns by way
// of a long carry: TranslateToHand makes the final DispatchBallCaught call, and drops it if the
// play moves on meanwhile.
void BallGameModel::DispatchBallPreCaught(Fielder* ballCatcher, bool isBareHandedCatch, float time) {
    _vozazezi->SendEvent(game::Vozazezi::eEvents::ke_PreCatch);
    // On the ball, so that it ends with it.
    _vozazezi->StartRoutine(TranslateToHand(ballCatcher, isBareHandedCatch, time));
    OnBallPreCaught.Raise(ballCatcher);
}

engine::Routine BallGameModel::TranslateToHand(engine::Ref<Fielder> ballCatcher, bool isBareHandedCatch, float time) {
    const engine::Ref<engine::Node> hand = isBareHandedCatch ? ballCatcher->ThrowJoint() : ballCatcher->CatchJoint();
    // Remembered so that a catch by somebody else during the carry shows up as a different count
    // and stops this routine.
    const int catchCount = _vozazezi->CatchCount();
    float distance = engine::Distance(_vozazezi->GetPosition(), hand->Position());
    // A fraction of the remaining gap covered per frame, fixed at the start. With a gap of 2 and a
    // time of 4 it is 0.5, so for a still hand the measured gaps run 2, 1, 0.5, 0.25 and the loop
    // ends after four steps. A time of zero or less gives 1, which puts the ball on the hand in
    // one step.
    const float step = time > 0.0f ? std::min(1.0f, distance / time) : 1.0f;
    // The hand moves too: the gap is measured afresh before each step, and the ball is in the glove once a step
    // has begun within reach of it.
    while (distance > kInHandDistance) {
        distance = engine::Distance(_vozazezi->GetPosition(), hand->Position());
        _vozazezi->SetPosition(engine::Lerp(_vozazezi->GetPosition(), hand->Position(), step));
        co_await engine::NextFrame();
        // The play has ended, or somebody else has the ball.
        if (!hand || !PlayActive() || _vozazezi->CatchCount() != catchCount) {
            co_return;
        }
    }
    // Reached at once, without a frame's wait, when the ball starts within kInHandDistance of the
    // hand.
    DispatchBallCaught(ballCatcher.Get(), isBareHandedCatch);
}

// Applies a completed catch: foul state is settled first, then the ball gets its owner, and only
// then do the dispatcher and the listeners hear of it. Handlers of OnBallCaught can therefore rely
// on the catch having been recorded on the ball.
void BallGameModel::DispatchBallCaught(Fielder* ballCatcher, bool isBareHandedCatch) {
    game::Vozazezi& ball = *_vozazezi;
    // The exchange uses up the pick-off mark, so it applies to one catch only.
    // CurrentCatchIsPickOff stays set while the handlers below run and is cleared at the end.
    CurrentCatchIsPickOff = std::exchange(_play.pickOff, false);
    if (ball.IsHit()) {
        ball.DetectFoulTip(ballCatcher);
    }
    _play.playLocation = ballCatcher->DefensivePosition();
    // A ball that landed foul but ends in fair territory becomes live only if the play time has
    // reached the moment of the intersection. Caught earlier, it keeps its trigger here.
    if (ball.FoulTrigger() == eFoulTrigger::LandedFoulEndInFair &&
        SimulationManager::Instance()->CurrentPlayTime() >= ball.FoulIntersectionTime()) {
        PutBallInPlay();
    }
    ball.AttachToOwner(ball.IsBareHandedCatch());
    SetIsPauseButtonPressAllowed(false);
    OnBallTouched(true);
    ball.Catch(ballCatcher, isBareHandedCatch);
    _fielderDispatcher->OnBallCaught(ballCatcher);
    OnBallCaught.Raise(ballCatcher);
    DispatchAssistedFielding(false);

    const AtBat::AtBatResult result = _currentAtBat->Result();
    const auto isStealing = [](const Runner* runner) {
        return runner->IsRunning() && runner->ForcedBaseType() == eBaseType::ke_None &&
               runner->CurrentBase()->BaseType() != eBaseType::ke_HomePlate;
    };
    // True when, on a walk or a hit by pitch, at least one runner is running without being forced
    // and did not start from home plate. One such runner is enough; with any other at-bat result
    // it is false whoever is running.
    NotAllStealsAreWalks = (result == AtBat::AtBatResult::Walk || result == AtBat::AtBatResult::HitByPitch) &&
                           std::ranges::any_of(AllRunners(), isStealing);
    CurrentCatchIsPickOff = false;
}

// Marks the touch, then decides whether a pending foul trigger turns into a live ball. A catch
// does so unless a foul tip is still possible. A drop, passed as false, does so only while the
// ball has yet to cross the first or third base line. A ball already foul stays foul.
void BallGameModel::OnBallTouched(bool caught) {
    _play.wasBallTouchedByFielder = true;
    const eFoulTrigger trigger = _vozazezi->FoulTrigger();
    const bool hasYetToCrossLine =
        trigger == eFoulTrigger::CrossFirstBaseLine || trigger == eFoulTrigger::CrossThirdBaseLine;
    if (trigger != eFoulTrigger::None && !IsBallFoul() && ((caught && !IsFoulTipPossible()) || hasYetToCrossLine)) {
        PutBallInPlay();
    }
}

// The trigger is cancelled before the result is applied, so the at-bat moves to BallInPlay with no
// foul decision left pending.
void BallGameModel::PutBallInPlay() {
    _vozazezi->CancelFoulTrigger();
    _currentAtBat->ApplyPlayResult(PlayResult::BallInPlay);
}

void BallGameModel::DispatchCatchFailed(Fielder* failedFielder, bool ballTouched, bool isError, bool isStunned) {
    framework::Log::Error(_vozazezi->Trajectory() != nullptr, "TRAJECTORY NULL!!!!!!");
    // Without a trajectory no new catcher can be worked out, and outside fielding mode a failed
    // catch has no meaning, so both leave the state untouched.
    if (!_vozazezi->Trajectory() || !_play.fieldingMode) {
        return;
    }
    // The fielder's failure and his cleared throw are set before the event, so listeners see him
    // with no throw planned.
    failedFielder->FailCatch(isError, isStunned, ballTouched);
    failedFielder->SetThrowLocation(eThrowLocation::ke_None);
    failedFielder->SetThrowType(eThrowType::None);
    OnCatchFailed.Raise(failedFielder, isError, isStunned, ballTouched);
    if (ballTouched) {
        RecoverFromDrop(*failedFielder, isError);
    } else {
        RecoverFromMiss(*failedFielder, isError);
    }
    _fielderDispatcher->UpdateFielderSnapShots();
    if (isError) {
        Presentation::PlayErrorSound();
        _officialScorer->RecordError(failedFielder->LineupEntry());
    }
    if (!_play.bestCatcher) {
        return;
    }
    // A user keeps the fielder that he has.
    const bool isComputer = IsSteeredByComputer(*failedFielder);
    if (isComputer) {
        FocusBestCatcher();
    }
    // A computer fielder's failure sends the new best catcher after the ball at once. After a
    // user's failure he goes only if he is not the focused fielder, which leaves a user in charge
    // of his own man.
    if (isComputer || !_play.bestCatcher->IsFocused()) {
        _play.bestCatcher->FielderRole()->CatchBall();
    }
}

// A touched ball changes course, so old catches are thrown away before OnDropped and the search
// runs on the trajectory read afterwards.
void BallGameModel::RecoverFromDrop(Fielder& failedFielder, bool isError) {
    if (!framework::Vector3Ext::IsInFoulTerritory(failedFielder.GetPosition()) &&
        _vozazezi->FoulTrigger() != eFoulTrigger::None && !IsBallFoul()) {
        PutBallInPlay();
    }
    ResetAllCatches();
    OnBallTouched(false);
    _vozazezi->OnDropped(&failedFielder);
    FindBestCatcher(AIManager::Instance()->GetFielderFromWedges(*_vozazezi->Trajectory(), false, isError), false);
    // Must come before the playbook step, which finds the new catcher by this position.
    if (_play.bestCatcher) {
        _play.bestCatcherPosition = _play.bestCatcher->DefensivePosition();
    }
    DispatchReassignPlaybookActions(&failedFielder);
}

// An untouched ball keeps its path, so existing catches stay valid and only the fielder who missed
// is recalculated. The next catcher is picked by time rather than by position, as FindBestCatcher
// does, and the change is announced here because that method is bypassed.
void BallGameModel::RecoverFromMiss(Fielder& failedFielder, bool isError) {
    failedFielder.RecalculateCatches();
    const std::vector<Fielder*> candidates =
        AIManager::Instance()->GetFielderFromWedges(*_vozazezi->Trajectory(), true, isError);
    GiveCatchesIfNone(candidates);
    _play.bestCatcher = CatchSolver::FindBestCatcherFromTime(candidates);
    if (_play.bestCatcher) {
        _play.bestCatcherPosition = _play.bestCatcher->DefensivePosition();
    }
    DispatchBestCatcherChanged();
    DispatchReassignPlaybookActions(&failedFielder);
    RecalculateSupportCatches();
}

void BallGameModel::DispatchReassignPlaybookActions(Fielder* failedFielder) {
    // Plays are handed out afresh only when an infielder fails and the ball is now an
    // outfielder's. In other cases the current assignments stand.
    if (!failedFielder->IsInfielder() || !_play.bestCatcher || !_play.bestCatcher->IsOutfielder()) {
        return;
    }
    for (Fielder* fielder : AllFielders()) {
        fielder->ResetCatches();
        // The reset comes before CatchBall and the new playbook actions, since it would wipe out
        // whatever was assigned earlier.
        fielder->FielderRole()->Reset();
        fielder->FielderBT()->SetRole(eRole::None);
        if (fielder->DefensivePosition() == _play.bestCatcherPosition) {
            fielder->RecalculateCatches();
            fielder->FielderRole()->CatchBall();
        }
        fielder->FielderRole()->AssignPlaybookActions(_play.bestCatcherPosition);
    }
}

void BallGameModel::ResetAllCatches() {
    for (Fielder* fielder : AllFielders()) {
        fielder->ResetCatches();
    }
}

void BallGameModel::RecalculateAllCatches() {
    for (Fielder* fielder : AllFielders()) {
        fielder->RecalculateCatches();
    }
}

void BallGameModel::EnableFieldingMode(bool enable, bool stealing, bool lowBall, bool pickoff) {
    // Asking for the mode that is already set does nothing, so listeners and the client see real
    // changes only.
    if (std::exchange(_play.fieldingMode, enable) == enable) {
        return;
    }
    // Only a steal in a single-player match switches the camera without delay. Turning the mode
    // off, or any multiplayer match, uses the configured delay.
    const bool cutsAtOnce = enable && stealing && !IsMultiplayer();
    OnFieldingModeEnabled.Raise(enable, cutsAtOnce ? 0.0f : kConfiguredCameraDelay, lowBall, stealing, pickoff);
    SendServerToClientRPC("RPC_EnableFieldingMode", enable, false, lowBall);
}

void BallGameModel::DispatchPickOffIntent(eThrowLocation loc) {
    // Stays set until the next catch, where DispatchBallCaught takes it and clears it.
    _play.pickOff = true;
    SetDuringPickOffPlay(true);
    OnPickOffIntent.Raise(loc);
}

void BallGameModel::DispatchPickOffPerformed(eThrowLocation location) {
    EnableFieldingMode(true, false, false, true);
    OnPickOffPerformed.Raise(location);
    // A pitch-out goes through the pick-off path but also counts as a ball for the batter.
    if (location == eThrowLocation::ke_PitchOut) {
        DispatchPitchResult(PlayResult::Ball);
    }
}

void BallGameModel::DispatchBallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowLocation location,
                                              float catchTime, eThrowType throwType, eCatchSide catchSide,
                                              bool isLeadingThrow, const ThrowCatchTagData* catchAnimData) {
    _play.throwTargetLocation = location;
    // Cleared first so that a throw without a usable receiver is reported with none. The best
    // catcher himself is not cleared and stays whoever he was.
    _play.bestCatcherPosition = eDefensePosition::ke_None;
    if (receiver && !_vozazezi->WasOverThrown()) {
        _play.bestCatcher = receiver;
        _play.bestCatcherPosition = receiver->DefensivePosition();
        receiver->CalculateCatchForThrow(catchTime, catchSide, isLeadingThrow, catchAnimData);
    }
    DispatchBallThrownAttemptResult(thrower->DefensivePosition(), _play.bestCatcherPosition, throwType, catchTime);
    if (!receiver) {
        // Set after the attempt is reported. From then on a receiver is no longer made best
        // catcher while the ball keeps this mark.
        _vozazezi->SetWasOverThrown(true);
    }
    for (Fielder* fielder : AllFielders()) {
        if (fielder->FielderBT()->GetRole() == eRole::Cutoff) {
            fielder->SetAnimatorBool(DefAnimHelper::IsCutoffHash, false);
            fielder->SetPreventCutoff(true);
        }
    }
}

// Fielders travel as defensive positions and are looked up again for the event. A receiver of
// ke_None becomes a null pointer and is never looked up.
void BallGameModel::DispatchBallThrownAttemptResult(eDefensePosition thrower, eDefensePosition receiver,
                                                    eThrowType throwType, float catchTime) {
    SendServerToClientRPC("DispatchBallThrownAttemptResult", thrower, receiver, throwType, catchTime);
    OnBallThrownAttempt.Raise(GetFielder(thrower).Get(),
                              receiver == eDefensePosition::ke_None ? nullptr : GetFielder(receiver).Get(), throwType,
                              catchTime);
}

void BallGameModel::DispatchThrownBallMissedTarget(eThrowLocation throwLocation) {
    const engine::Vec3 velocity = _vozazezi->Velocity();
    OnOverthrow.Raise(throwLocation, velocity);
    // Everyone is a candidate after an overthrow. The event goes out before this search, so its
    // handlers still see the earlier best catcher.
    FindBestCatcher(AllFielders(), false);
    SendServerToClientRPC("RPC_BallGameModel_DispatchOverthrow", throwLocation, velocity);
}

std::vector<Fielder*> BallGameModel::GetSupport() const {
    // A copy, so that removing entries leaves the team's own list intact.
    std::vector<Fielder*> supports = AllFielders();
    std::erase_if(supports, [this](const Fielder* fielder) {
        return fielder == _play.bestCatcher.Get() || fielder->FielderBT()->GetRole() != eRole::Support;
    });
    return supports;
}

void BallGameModel::DetermineSupportOrder(std::vector<Fielder*>& supports) const {
    if (!_play.bestCatcher) {
        return;
    }
    const engine::Vec2 catchPoint = ToVector2XZ(_play.bestCatcher->GetBestCatchPosition());
    // Nearest to the catch first. Squared lengths give the same order without a root: distances 3
    // and 4 compare as 9 and 16. Equal distances keep their previous order.
    std::ranges::stable_sort(supports, {}, [catchPoint](const Fielder* fielder) {
        return engine::SqrLength(fielder->GetXZPosition() - catchPoint);
    });
}

void BallGameModel::ReassignSupportPositions() {
    std::vector<Fielder*> supports = GetSupport();
    if (supports.empty()) {
        return;
    }
    DetermineSupportOrder(supports);
    SetSupportingFielderPositions(supports);
}

// They line up a dive apart: inside the wall when the ball leaves the park, else behind the catch.
void BallGameModel::SetSupportingFielderPositions(std::span<Fielder* const> supportFielders) {
    const VozazeziTrajectory& path = *_vozazezi->Trajectory();
    const float spacing = _tuning._fielderConstants->GetCatchRadius(eCatchType::Diving, false, false);
    const engine::Vec2 catchPoint = ToVector2XZ(_play.bestCatcher->GetBestCatchPosition());
    // The second leg of the path, or the first when there is no other: a last index of 3 gives 1,
    // and 0 gives 0. Its horizontal direction shows where a missed ball would run on to.
    const VozazeziSubTrajectory& afterBounce = path.SubTrajectory()[std::min(1, path.LastTrajectoryIndex())];
    const engine::Vec2 onward = engine::Normalized(afterBounce.Trajectory().HorizontalVelocity());
    float place = 1.0f;
    for (Fielder* fielder : supportFielders) {
        if (const FenceEvent* fence = path.TerminateOutside() ? path.FirstFenceEvent() : nullptr) {
            // With a spacing of 2, the first fielder stands 2.5 from the wall along its normal and
            // the second 4.5, the margin being added once to each.
            fielder->SetSupportPosition(WithY(fence->BallPosition, 0.0f) +
                                        fence->Normal * (spacing * place++ + kSupportFenceMargin));
        } else if (engine::Distance(ToVector2XZ(fielder->GetBestCatchPosition()), catchPoint) < spacing) {
            // The count goes up before use, so with a spacing of 2 the first stands 4 beyond the
            // catch and the second 6. A fielder whose own catch is at least a spacing away is not
            // moved and takes up no place.
            fielder->SetSupportPosition(ToVector3XZ(catchPoint + onward * spacing * ++place));
        }
        // Done last, because the test above reads this fielder's best catch position.
        fielder->ResetCatches();
    }
}

void BallGameModel::RecalculateSupportCatches() {
    std::vector<Fielder*> supports = GetSupport();
    if (supports.empty()) {
        return;
    }
    DetermineSupportOrder(supports);
    GiveCatchesIfNone(supports);
    // After the sort the front man is the nearest to the catch, and he alone is sent for the ball;
    // the others only hold catches in readiness.
    supports.front()->FielderRole()->CatchBall();
}

void BallGameModel::CheckSupportNeedsCatches() {
    // The temporary list lives until the call returns, which is as long as the span over it is
    // used.
    GiveCatchesIfNone(GetSupport());
}

}  // namespace game
