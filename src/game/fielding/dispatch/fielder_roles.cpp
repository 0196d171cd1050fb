/*
 * Decides what one fielder does from pitch to dugout by answering match events with a current
 * action. The handlers choose a goal, such as a catch, a playbook duty, a base or the dugout, and
 * store it as a FielderAction; Execute advances that action each frame, and its finished callback
 * ends it or starts the next stage. A new action replaces the old one, so whichever event came
 * last decides. The baseman, catcher and pitcher roles add their own events to the same
 * subscription set.
 */
#include "game/fielding/dispatch/fielder_roles.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/play_recorder.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {
/// He stops this short of a catch, so that he still has a direction to it.
constexpr float kShortOfTheCatch = 0.03f;
// Within this distance of his spot he does not bother to walk back after the pitch.
constexpr float kNearEnoughToDefault = 1.0f;
constexpr float kPitcherDugoutDelay = 0.1f;
// Other men wait at least this long, so the pitcher, with his shorter fixed delay, is the first to
// leave.
constexpr float kShortestDugoutDelay = 0.5f;
constexpr float kSlowestDugoutSpeed = 4.0f;
constexpr float kDugoutSpeedWithBall = 7.0f;
// Men who have reached the dugout are lowered by this much instead of being removed.
constexpr float kOutOfSightDepth = 100.0f;
}  // namespace

FielderRoleBase::FielderRoleBase(BallGameModel& match, Fielder& fielder) : _fielder(&fielder), _match(&match) {}

// Every subscription goes into _matchEvents, which subclasses extend in their own overrides, so
// one Clear in UnregisterDelegates undoes them all.
void FielderRoleBase::RegisterDelegates() {
    BallGameModel& match = Match();
    _matchEvents.Add(match.OnPitch, this, &FielderRoleBase::OnPitch);
    _matchEvents.Add(match.OnBallCaught, this, &FielderRoleBase::OnBallCaught);
    _matchEvents.Add(match.OnBallHit, this, &FielderRoleBase::OnBallHit);
    _matchEvents.Add(match.OnBallDead, this, &FielderRoleBase::OnBallDead);
    _matchEvents.Add(match.OnBallThrownAttempt, this, &FielderRoleBase::OnBallThrownAttempt);
    _matchEvents.Add(match.OnBetweenHalfInningStarted, this, &FielderRoleBase::OnBetweenHalfInningStarted);
    _matchEvents.Add(match.OnRunDownEnded, this, &FielderRoleBase::OnRunDownEnded);
    _matchEvents.Add(match.OnRunDownThrowPointReached, this, &FielderRoleBase::OnRunDownThrowPointReached);
    _matchEvents.Add(match.OnDefendBase, this, &FielderRoleBase::OnDefendBase);
    _matchEvents.Add(match.OnFocusedFielderChanged, this, &FielderRoleBase::OnFocusedFielderChanged);
    _matchEvents.Add(match.OnOutroStarted, this, &FielderRoleBase::OnOutroStarted);
}

void FielderRoleBase::UnregisterDelegates() {
    _matchEvents.Clear();
    // This ends the role's routines and callbacks, its subclasses' too, and passes over its handlers in a raise under
    // way.
    Expire();
}

// The callback is bound to the role, so it ends with the Expire in UnregisterDelegates and cannot
// act on a role that has been retired.
FielderAction::Callback FielderRoleBase::Finished() {
    return engine::Bind(this, &FielderRoleBase::CurrentAction_OnFinished);
}

void FielderRoleBase::MoveTo(engine::Vec3 target, float speed) {
    SetCurrentAction(std::make_shared<FielderAction>(*_fielder, target, speed, Finished()));
}

void FielderRoleBase::MoveToBase(eThrowLocation location) {
    SetCurrentAction(std::make_shared<FielderAction>(*_fielder, location, Finished()));
}

bool FielderRoleBase::IsSteeredByUser() const {
    return !_fielder->IsAIControlled();
}

void FielderRoleBase::Execute(float deltaTime) {
    // The action may replace itself.
    if (const std::shared_ptr<FielderAction> action = CurrentAction()) {
        if (IsSteeredByUser()) {
            action->ExecuteUser(deltaTime);
        } else if (!Match().NoAIFielderReactionCheat()) {
            // The cheat freezes only men run by the computer; a man steered by the user still
            // moves.
            action->ExecuteAI(deltaTime);
        }
    }
    // The delay runs on engine time, not on deltaTime, and the tolerance absorbs rounding: 0.1 at
    // 0.02 a frame is used up in the fifth frame. It is reset before the walk starts, so the walk
    // is triggered once.
    if (_dugoutDelay && (*_dugoutDelay -= engine::Time::Delta()) <= kTolerance) {
        _dugoutDelay.reset();
        ReturnToDugout();
    }
}

void FielderRoleBase::StopMovement() {
    // Stopping goes through the action's own callback, so the same follow-up runs as on arrival.
    // The local pointer keeps the action alive while the callback replaces it. An action without a
    // callback is left running.
    if (const std::shared_ptr<FielderAction> action = CurrentAction(); action && action->OnFinishedCallback()) {
        action->OnFinishedCallback()();
    }
}

// Returns false when there is no catch he has to move for, and true when he is on his way or
// already there.
bool FielderRoleBase::CatchBall() {
    Fielder& fielder = *_fielder;
    const auto best = fielder.BestCatchNotOfType(eCatchType::FlyballGlide);
    if (!best || best->Stationnary) {
        return false;
    }

    const CatchDetails* glide = fielder.GetBestFlyballCatchDetails();
    // True only when a glide catch exists, which is why the pointer can be used without a test
    // further down.
    const bool shuffles =
        glide != nullptr && fielder.IsInCircle(glide->FielderPosition, Tuning(Match()).ShuffleStep().Radius);
    fielder.SetShuffleStep(shuffles);
    engine::Vec3 target = fielder.GetBestCatchPosition();
    // The computer paces its own men and those it helps; a person's man otherwise runs all out.
    const FielderController* controller = fielder.FielderController();
    const bool isPaced = controller == nullptr || controller->UserIsAI() || controller->AssistedFielding();
    float speed = isPaced ? fielder.GetBestCatchMovementSpeed() : fielder.MaxMovingSpeed();
    if (shuffles) {
        const engine::Vec3 aim = fielder.FielderBT()->GetAimForShuffleStepDestination();
        // Zero stands for no planned aim. PlanShuffleStep stores one when it has sent him to a
        // spot beside the catch; without it he goes straight to the glide position.
        target = aim != engine::kZero ? aim : OnGround(glide->FielderPosition);
        speed = Match().AttributeContext()->ShuffleStepMaxMoveSpeed();
    }

    const FielderAction* action = CurrentAction().get();
    // A special action, such as a cover, is not interrupted, while a plain run is renewed with the
    // latest target. With no action at all, he stays put if he is already within reach of the
    // target.
    const bool carriesOn = action != nullptr ? action->ActionType() != eActionType::FielderAction
                                             : fielder.IsInCircle(Ground(target), kReachMargin);
    if (!carriesOn) {
        MoveTo(GetAdjustedBestCatchPosition(fielder.CheckOutsideTrajPosition(target)), speed);
    }
    // The man going for the ball runs straight at it; the others step round him.
    fielder.DisableAvoidance();
    return true;
}

void FielderRoleBase::SetAsBestCatcher() {
    _fielder->DisableAvoidance();
    const auto best = _fielder->BestCatchNotOfType(eCatchType::FlyballGlide);
    // The shuffle plan is tried first because it starts its own run and stores its own aim. Only
    // when it fails is an old aim wiped, so that CatchBall does not follow a plan from an earlier
    // ball.
    if (PlanShuffleStep() || !best || best->Stationnary) {
        return;
    }
    _fielder->FielderBT()->SetAimForShuffleStepDestination(engine::kZero);
    MoveTo(GetAdjustedBestCatchPosition(_fielder->CheckOutsideTrajPosition(_fielder->GetBestCatchPosition())),
           _fielder->GetBestCatchMovementSpeed());
}

// With time in hand he runs to a spot near a high ball and settles under it from there.
bool FielderRoleBase::PlanShuffleStep() {
    Fielder& fielder = *_fielder;
    const FielderConstants& tuning = Tuning(Match());
    const ShuffleStepInfo& shuffle = tuning.ShuffleStep();
    const auto glide = fielder.GetBestFlyballCatch();
    // Only a man run by the computer plans this, and only for a ball that rises high enough to
    // leave him the time.
    if (!glide || glide->Stationnary || !fielder.IsAIControlled() ||
        Ball(Match()).Trajectory()->GetMaxHeight() < shuffle.TrajectoryMinHeight) {
        return false;
    }

    const engine::Vec2 spot = glide->MinDetail.FielderPosition;
    const float runSpeed = fielder.GetBestCatchMovementSpeed(glide.get());
    const float stepSpeed = Match().AttributeContext()->ShuffleStepMaxMoveSpeed();
    // The run is timed from his present speed, so a man already moving is credited for it.
    const float runTime = MovementUtils::StandingTime(Tuning(fielder.Match()), fielder.ActualMoveSpeed(), runSpeed,
                                                      engine::Distance(fielder.GetXZPosition(), spot));
    // Time lost in braking from and getting up to shuffle speed. At a speed of 3 with both rates
    // at 6, that is 0.5 + 0.5 = 1 second.
    const float startAndStopTime =
        stepSpeed / tuning.FielderRunDeceleration() + stepSpeed / tuning.FielderRunAcceleration();
    // What is left before the catch animation must begin, after the buffer, the run and the speed
    // changes. With nothing left he takes the direct way.
    const float spareTime =
        glide->MinDetail.AnimTriggerTime - PlayTime() - shuffle.AiTimeBuffer - runTime - startAndStopTime;
    if (spareTime <= 0.0f) {
        return false;
    }

    // The detour d is run at full speed and shuffled back, so d / run + d / step must equal the
    // spare time. At speeds of 6 and 3 with 1.5 seconds to spare, d = 6 * 1.5 / (2 + 1) = 3, and
    // indeed 3 / 6 + 3 / 3 = 1.5. The radius caps this, and the percentage scales the result: a
    // cap of 2.5 at 80 percent gives 2.
    const float limit = std::min(shuffle.Radius, runSpeed * spareTime / (runSpeed / stepSpeed + 1.0f)) *
                        shuffle.AiMaximumRadiusPercentage / 100.0f;
    const float least = shuffle.RandomDestinationMinimumDistanceFromCatch;
    // The random range needs its lower end below its upper one, so a limit under the minimum gives
    // the minimum itself.
    const float distance = limit > least ? engine::PlayRandom().Range(least, limit) : least;
    engine::Vec2 offset = engine::Normalized(engine::PlayRandom().InsideUnitCircle()) * distance;
    // A positive dot product means the spot lies beyond the catch, and he would have to run past
    // it and come back. Mirroring puts it on his side: for a man at (0, 0), a catch at (0, 10) and
    // an offset of (1, 2), the product is 20, and the run ends at (-1, 8).
    if (engine::Dot(offset, spot - fielder.GetXZPosition()) > 0.0f) {
        offset = -offset;
    }
    MoveTo(OnGround(spot + offset), runSpeed);
    // The shuffle aims halfway between that spot and the catch, (-0.5, 9) in the same case.
    // CatchBall reads it once he is within the shuffle radius.
    fielder.FielderBT()->SetAimForShuffleStepDestination(OnGround(spot + offset / 2.0f));
    return true;
}

void FielderRoleBase::MoveFielderToBestCatchPosition() {
    // Unlike the other runs to a catch, this one goes all the way and does not stop short.
    MoveTo(_fielder->CheckOutsideTrajPosition(_fielder->GetBestCatchPosition()), _fielder->GetBestCatchMovementSpeed());
}

engine::Vec3 FielderRoleBase::GetAdjustedBestCatchPosition(engine::Vec3 position) const {
    // Pulls the target back towards the man himself. If he is already closer than that, the result
    // is his own position and he does not step backwards.
    return engine::MoveTowards(position, _fielder->GetPosition(), kShortOfTheCatch);
}

void FielderRoleBase::AssignPlaybookActions(eDefensePosition bestCatcher) {
    // The man going for the ball gets no playbook duty, as it would replace his run to the catch.
    if (bestCatcher != _fielder->DefensivePosition()) {
        DoDefensivePlaybookPlay(bestCatcher);
    }
}

void FielderRoleBase::DoDefensivePlaybookPlay(eDefensePosition playLocation) {
    const PlayLocation location = DefensivePlaybookContext::FromDefensePositon(playLocation);
    const RunnersOnBase runners = Match().Baserunners().GetRunnersOnBase();
    // A play is picked by who fields the ball, which bases are occupied and the side the ball
    // lands on.
    const PlaybookPlay* play =
        Match().DefensivePlaybookContext()->PlaybookCollection().Get(location, runners, Ball(Match()).LandingSide());
    if (play == nullptr) {
        framework::Log::Warning("Could not find a play in the playbook using {0}, {1}, {2} for {3}", location, runners,
                                Ball(Match()).LandingSide(), _fielder->ToString());
        CurrentAction_OnFinished();
        return;
    }
    // On an extreme foul nobody takes up a duty, and whatever action he has goes on.
    if (Match().IsExtremeFoul()) {
        return;
    }

    const PlayBookFielder* entry =
        play->GetFielder(DefensivePlaybookContext::FromDefensePositon(_fielder->DefensivePosition()));
    // A man without a part in this play drops his catches and his role, so nothing is left over
    // from an earlier duty.
    if (entry == nullptr || entry->FielderActions.Actions.empty()) {
        _fielder->ResetCatches();
        _fielder->FielderBT()->SetRole(eRole::None);
        CurrentAction_OnFinished();
        return;
    }
    std::vector<std::shared_ptr<FielderAction>> actions;
    for (const PlaybookAction& step : entry->FielderActions.Actions) {
        actions.push_back(ToFielderRoleAction(playLocation, step));
    }
    // A cutoff step yields no action, so the first entry may be null. He then has no current
    // action, and his duty lies in the cutoff data on his tree.
    if (const auto& first = actions.front()) {
        first->SetPlayLocation(playLocation);
        first->SetOnFinishedCallback(Finished());
    }
    SetCurrentAction(actions.front());
}

std::shared_ptr<FielderAction> FielderRoleBase::ToFielderRoleAction(eDefensePosition playLocation,
                                                                    const PlaybookAction& playbookAction) {
    Fielder& fielder = *_fielder;
    FielderBT& tree = *fielder.FielderBT();
    // Support is handled before the catches are reset, because the supporting man runs to his own
    // best catch position and still needs them.
    if (playbookAction.ActionType == ActionTypes::Support) {
        tree.SetRole(eRole::Support);
        return std::make_shared<FielderAction>(fielder, fielder.GetBestCatchPosition(),
                                               fielder.GetBestCatchMovementSpeed(), Finished());
    }
    fielder.ResetCatches();
    if (playbookAction.ActionType == ActionTypes::Cutoff) {
        tree.SetRole(eRole::Cutoff);
        const auto cutoff = std::make_shared<CutoffData>(
            CutoffData{playbookAction.CutoffBase, playbookAction.CutoffDistance, playLocation});
        tree.SetCutoffData(cutoff);
        // The duty is written down only while a recorder is active; the play does not depend on
        // it.
        if (PlayRecorder* log = PlayRecorder::Active()) {
            log->AddFielderRecord(fielder, PlayReplay::PlayerActionType::ExecuteCutoff, -1,
                                  {{PlayReplay::CutoffBaseKey, playbookAction.CutoffBase},
                                   {PlayReplay::CutoffBaseDistanceKey, cutoff->ShareFromBase()}});
        }
        return nullptr;
    }
    if (playbookAction.ActionType == ActionTypes::Cover) {
        tree.SetRole(eRole::Cover);
        // A cover is built without a finished callback, which DoDefensivePlaybookPlay attaches
        // when this is the first step.
        auto cover = std::make_shared<Cover>(fielder, playbookAction.CoverLocation, playbookAction.CoverDistance);
        cover->SetStarted(true);
        // He knows his spot at once, so that a tree which starts him idling before his first step keeps his duty.
        cover->SetPlayLocation(playLocation);
        cover->UpdateCoverLocation();
        return cover;
    }
    tree.SetRole(playbookAction.IsUsingBaseToMove ? eRole::MoveToBase : eRole::None);
    return playbookAction.IsUsingBaseToMove
               ? std::make_shared<FielderAction>(fielder, playbookAction.BaseToMove, Finished())
               : std::make_shared<FielderAction>(fielder, playbookAction.MoveTarget, Finished());
}

// First and third have one fixed man each. Second is shared, so whichever of the second baseman
// and the shortstop is nearer takes it. Other locations, home plate among them, give none.
eDefensePosition FielderRoleBase::GetClosestFielderForPickoff(eThrowLocation throwLocation) const {
    switch (throwLocation) {
        case eThrowLocation::ke_FirstBase:
            return eDefensePosition::ke_FirstBase;
        case eThrowLocation::ke_ThirdBase:
            return eDefensePosition::ke_ThirdBase;
        case eThrowLocation::ke_SecondBase:
            return FielderDispatcher::GetClosestFielderToBase(Match(),
                                                              {Match().GetFielder(eDefensePosition::ke_SecondBase),
                                                               Match().GetFielder(eDefensePosition::ke_Shortstop)},
                                                              eBaseType::ke_SecondBase)
                ->DefensivePosition();
        default:
            return eDefensePosition::ke_None;
    }
}

void FielderRoleBase::DoPickOffIntent(eThrowLocation /*loc*/) {
    const eThrowLocation ownBase = DefensionPositionExt::GetThrowLocation(_fielder->DefensivePosition());
    // The location asked for is ignored: every baseman goes to his own base, so all bases are
    // ready for the throw. Home is tested separately because GetClosestFielderForPickoff names
    // nobody for it, and at second the farther man stays where he is.
    if (ownBase == eThrowLocation::ke_HomePlate ||
        GetClosestFielderForPickoff(ownBase) == _fielder->DefensivePosition()) {
        MoveToBase(ownBase);
    }
}

void FielderRoleBase::OnPitch(const PitchData* /*pitch*/) {
    if (_fielder->IsOutfielder() || _fielder->IsPitcher() || _fielder->IsCatcher()) {
        return;
    }
    // Passing true asks for his spot as if no runner stood on the base he holds. Without a shift
    // there is no such spot, and he stays where he is.
    if (const std::optional<engine::Vec3> position =
            Match().FielderDispatcher()->GetFielderDefensiveShiftPosition(*_fielder, true)) {
        _fielder->StartRoutine(ReturnToDefaultPosition(*position));
    }
}

// A man who has held a runner on drops back as the pitch is delivered. The routine runs on the
// fielder, so it ends with him.
engine::Routine FielderRoleBase::ReturnToDefaultPosition(engine::Vec3 defaultPosition) {
    if (_fielder->IsInCircle(Ground(defaultPosition), kNearEnoughToDefault)) {
        co_return;
    }
    // His current action goes on during this delay and is ended only after it, so he does not give
    // up the base the moment the pitch starts.
    co_await engine::Seconds(Tuning(Match()).LeavePickoffPositionDelay);
    CurrentAction_OnFinished();
    _fielder->SetShuffleStep(false);
    _fielder->returnToDefaultOnPitch = true;
    // The pointer is kept to recognise this walk later. Since it also keeps the action alive, no
    // newer action can have the same address and be mistaken for it.
    const auto walk =
        std::make_shared<FielderAction>(*_fielder, defaultPosition, _fielder->MaxMovingSpeed(),
                                        engine::Bind(this, &FielderRoleBase::ReturnToDefaultPositionFinished));
    SetCurrentAction(walk);

    // Gives him a limited time to get back; a walk still under way after that is broken off.
    if (Tuning(Match()).LeavePickoffPositionEndTime > 0.0f) {
        co_await engine::Seconds(Tuning(Match()).LeavePickoffPositionEndTime);
    }
    // A ball hit in the meantime has given him his part in the play: that is not ours to stop.
    if (CurrentAction() == walk) {
        CurrentAction_OnFinished();
    }
    const Vozazezi* ball = Match().Vozazezi();
    // While the ball is absent, idle or still a pitch, he settles and turns to the plate. Once it
    // is in play he is left to his new task.
    if (ball == nullptr || ball->IsPitched() || ball->CurrentState() == Vozazezi::BallState::None) {
        ReturnToDefaultPositionFinished();
    }
}

// This runs on arrival and may run again at the end of the routine, so whatever is done here must
// bear repeating. The negated position makes him face home plate, the origin.
void FielderRoleBase::ReturnToDefaultPositionFinished() {
    CurrentAction_OnFinished();
    _fielder->FaceDirection_XZ(-_fielder->GetPosition());
    _fielder->returnToDefaultOnPitch = false;
}

void FielderRoleBase::OnBallCaught(Fielder* fielder) {
    // Each role hears of every catch, so it first checks that the catcher is its own man. Only a
    // man covering a run-down starts to chase; other catches need nothing here.
    if (fielder == _fielder.Get() && fielder->IsCoveringRunDown()) {
        ChaseRunnerWhenCatchBall();
    }
}

void FielderRoleBase::OnBallHit(eHitType /*hitType*/, eDefensePosition bestCatcher) {
    AssignPlaybookActions(bestCatcher);
}

void FielderRoleBase::OnBallDead(eDeadBallType /*type*/) {
    CurrentAction_OnFinished();
}

void FielderRoleBase::OnBallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowType /*throwType*/,
                                          float /*catchTime*/) {
    if (Match().IsNetworkObserver()) {
        return;
    }
    // Going for the ball switched his avoidance off, so it is restored now that he is letting the
    // ball go.
    if (thrower != nullptr) {
        thrower->EnableAvoidance();
    }
    if (receiver == nullptr) {
        return;
    }
    const eBaseType ownBase = _fielder->CurrentTouchingBase();
    // The receiver goes to meet the throw, a thrower standing on a base may have to return to it,
    // and a man on cover shifts his duty to where the ball is going. Everybody else carries on.
    if (receiver == _fielder.Get()) {
        MoveToReceiveThrow();
    } else if (thrower == _fielder.Get() && ownBase != eBaseType::ke_None) {
        if (FielderDispatcher::ShouldFielderMoveBackToBase(*_fielder, ownBase)) {
            OnDefendBase(_fielder->DefensivePosition(), ownBase);
        }
    } else if (auto* cover = dynamic_cast<Cover*>(CurrentAction().get())) {
        cover->SetPlayLocation(receiver->DefensivePosition());
    }
}

void FielderRoleBase::MoveToReceiveThrow() {
    const auto best = _fielder->BestCatchNotOfType(eCatchType::FlyballGlide);
    // The base he was assigned comes before the one he happens to touch.
    const eBaseType base =
        _fielder->AssignedBase != eBaseType::ke_None ? _fielder->AssignedBase : _fielder->CurrentTouchingBase();
    // With no catch, or one he must move for, he runs to the best catch position. A throw that
    // leads him to a base sends him to that base instead. For a stationary catch that does not
    // lead him he keeps still, and so he does for a leading throw when he has no base.
    if (!best || (!best->Stationnary && !best->IsLeadingThrow)) {
        MoveTo(_fielder->GetBestCatchPosition(), _fielder->GetBestCatchMovementSpeed());
    } else if (best->IsLeadingThrow && base != eBaseType::ke_None) {
        MoveTo(BaseAt(Match(), base).GetPosition(), _fielder->GetBestCatchMovementSpeed());
    }
}

void FielderRoleBase::OnDefendBase(eDefensePosition fielder, eBaseType baseType) {
    // The event reaches every role, so only the man named reacts, and a catch in progress is not
    // broken off for it.
    if (fielder == _fielder->DefensivePosition() && !_fielder->IsCatching()) {
        MoveToBase(LocationOf(baseType));
    }
}

void FielderRoleBase::OnFocusedFielderChanged(Fielder* nextFielder) {
    Fielder& fielder = *_fielder;
    if (nextFielder != &fielder || !Match().FieldingMode() || fielder.HasBall() || fielder.IsCatching()) {
        return;
    }
    const FielderController& controller = *fielder.FielderController();
    // A man taken over by an unassisted user has his catches worked out afresh, but only until the
    // ball has first been caught.
    if (!controller.UserIsAI() && !controller.AssistedFielding() && Ball(Match()).CatchCount() == 0) {
        fielder.RecalculateCatches();
    }
    // A stored aim means a shuffle run is already planned; a direct run to the catch would undo
    // it.
    if (fielder.HasCatches() && fielder.IsAIControlled() &&
        fielder.FielderBT()->GetAimForShuffleStepDestination() == engine::kZero) {
        MoveTo(GetAdjustedBestCatchPosition(fielder.CheckOutsideTrajPosition(fielder.GetBestCatchPosition())),
               fielder.GetBestCatchMovementSpeed());
    }
}

void FielderRoleBase::OnBetweenHalfInningStarted() {
    CurrentAction_OnFinished();
    // Only the countdown is set here; Execute runs it down and starts the walk. The random delays
    // keep the men from leaving all at once.
    _dugoutDelay = _fielder->IsPitcher()
                       ? kPitcherDugoutDelay
                       : engine::CosmeticRandom().Range(kShortestDugoutDelay, Tuning(Match()).ReturnToDugoutDelayMax());
}

void FielderRoleBase::OnOutroStarted() {
    // The outro has no countdown: everybody turns for the dugout at once.
    CurrentAction_OnFinished();
    ReturnToDugout();
}

void FielderRoleBase::ReturnToDugout() {
    Fielder& fielder = *_fielder;
    // Whatever is left of the play is cleared first, so no catch or role pulls him back. The turn
    // is the first of two stages, and its callback starts the run.
    fielder.ResetShuffleStep();
    fielder.ResetCatches();
    fielder.FielderBT()->SetRole(eRole::None);
    fielder.SetIdle();
    fielder.Stop();
    SetCurrentAction(
        std::make_shared<TurnTowardsDugout>(fielder, Match().Dugouts(fielder.TeamSide()),
                                            engine::Bind(this, &FielderRoleBase::TurnToDugoutAction_OnFinshed)));
    fielder.FielderBT()->SetAIVariable(true);
}

void FielderRoleBase::TurnToDugoutAction_OnFinshed() {
    Fielder& fielder = *_fielder;
    CurrentAction_OnFinished();
    const float speed = engine::CosmeticRandom().Range(kSlowestDugoutSpeed, fielder.GetFieldingSpeed());
    // The pitcher leaves by an animation that moves him itself, so he gets no run action. His
    // default height is restored first, because ModifyPitcherElevationDependingOnViewMode may have
    // raised him.
    if (fielder.IsPitcher()) {
        fielder.AnimatorBridge()->SetApplyRootMotion(true);
        fielder.AnimatorBridge()->ResetParameters();
        fielder.SetPosition(Flat(fielder.GetPosition()) +
                            engine::kUp * Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position().y);
        fielder.PlayAnim(DefAnimHelper::AnimType::PitcherExitField);
    } else {
        fielder.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, engine::CosmeticRandom().Range(1, 3));
        SetCurrentAction(std::make_shared<FielderAction>(
            fielder, Match().Dugouts(fielder.TeamSide()), fielder.HasBall() ? kDugoutSpeedWithBall : speed,
            engine::Bind(this, &FielderRoleBase::ReturnToDugoutAction_OnFinished)));
    }
    fielder.SetRunningAnimationSpeed(speed);
}

void FielderRoleBase::ReturnToDugoutAction_OnFinished() {
    CurrentAction_OnFinished();
    // Out of sight, he still exists and can be used again; FielderDispatcher gives him a complete
    // new position, height included, when it next places him.
    _fielder->SetPosition(_fielder->GetPosition() - engine::kUp * kOutOfSightDepth);
}

void BasemanRole::RegisterDelegates() {
    FielderRoleBase::RegisterDelegates();
    _matchEvents.Add(Match().OnFielderTagBase, this, &BasemanRole::OnFielderTagBase);
    _matchEvents.Add(Match().OnPickOffIntent, this, &BasemanRole::DoPickOffIntent);
}

void BasemanRole::OnFielderTagBase(Fielder* fielder, eThrowLocation location) {
    // He counts as on his way only with an action, the same assigned base and a destination.
    // Repeating the event then does not restart his run, and a man already on the base is not sent
    // there either.
    const bool isOnHisWay = CurrentAction() && _fielder->AssignedBase == ThrowLocationExtension::GetBase(location) &&
                            _fielder->GetAIDestinationPosition();
    if (fielder == _fielder.Get() && !isOnHisWay && LocationOf(fielder->CurrentTouchingBase()) != location) {
        MoveToBase(location);
    }
}

void CatcherRole::RegisterDelegates() {
    BasemanRole::RegisterDelegates();
    // A caught pitch ends whatever the catcher was doing.
    _matchEvents.Add(Match().OnPitchCaught, this, &CatcherRole::CurrentAction_OnFinished);
}

void PitcherRole::RegisterDelegates() {
    BasemanRole::RegisterDelegates();
    _matchEvents.Add(Match().OnBallPitched, this, &PitcherRole::OnBallPitched);
}

void PitcherRole::OnBallPitched() {
    // The pitch is released from the place on the rubber where he stands at that moment.
    Ball(Match()).Pitch(_fielder->GetPitchingRubberPositionRatio());
}

}  // namespace game
