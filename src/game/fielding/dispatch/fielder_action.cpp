/*
 * Carries out single duties of a fielder, such as running to a base, covering one, backing up a
 * run-down or leaving the field. The base class sets his speed and passes movement targets to his
 * behaviour tree, and the derived classes work out where he should go. Constructors already act on
 * the fielder, before the action counts as started. After that, SetStarted opens the way for
 * ExecuteAI to reach the ExecuteAI_Impl of the derived class.
 */
#include "game/fielding/dispatch/fielder_action.h"

#include <utility>

#include "engine/animation/animator_state_info.h"
#include "engine/core/math.h"
#include "framework/core/debug_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/boot/records/global_data.h"
#include "game/characters/figures/character.h"
#include "game/data/players/positions.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {
constexpr float kExitTurnDegreesPerSecond = 90.0f;
constexpr float kExitPace = 6.0f;
constexpr float kExitAimDegrees = 0.2f;
/// The share of his height that a pitcher keeps from one frame to the next as he leaves the mound.
constexpr float kMoundDescent = 0.95f;
/// How long the spot of a man backing up a run-down stays marked for the developers.
constexpr float kRunDownCoverMarkSeconds = 10.0f;

void RecordDuty(const Fielder& fielder, PlayReplay::PlayerActionType duty, PlayReplay::Extras extras) {
    // Without an active recorder the duty simply goes unrecorded.
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddFielderRecord(fielder, duty, -1, std::move(extras));
    }
}
}  // namespace

FielderAction::FielderAction(game::Fielder& fielder, Callback onFinishedCallback)
    : _fielder(&fielder), _onFinishedCallback(std::move(onFinishedCallback)) {}

FielderAction::FielderAction(game::Fielder& fielder, float speed, Callback onFinishedCallback)
    : FielderAction(fielder, std::move(onFinishedCallback)) {
    fielder.SetMovingSpeed(speed);
}

FielderAction::FielderAction(game::Fielder& fielder, engine::Vec3 moveTarget, float movingSpeed,
                             Callback onFinishedCallback)
    : FielderAction(fielder, movingSpeed, std::move(onFinishedCallback)) {
    SetMovementTarget(Flat(moveTarget));
}

FielderAction::FielderAction(game::Fielder& fielder, engine::Vec3 moveTarget, Callback onFinishedCallback)
    : FielderAction(fielder, moveTarget, fielder.GetFieldingSpeed(), std::move(onFinishedCallback)) {}

// Sends him to a base and makes it his assigned one, which also keeps Cover::UpdateCoverLocation
// from moving him elsewhere. With a location that is not a base, only the speed is set.
FielderAction::FielderAction(game::Fielder& fielder, eThrowLocation baseToMove, Callback onFinishedCallback)
    : FielderAction(fielder, fielder.GetFieldingSpeed(), std::move(onFinishedCallback)) {
    if (!ThrowLocationExtension::IsBase(baseToMove)) {
        return;
    }
    if (fielder.HasBall()) {
        fielder.SetIsRunToTagBase(true);
    }
    _targetBase = ThrowLocationExtension::GetBase(baseToMove);
    fielder.AssignedBase = _targetBase;
    SetMovementTarget(BaseAt(Match(), _targetBase).GetXZPosition());
}

BallGameModel& FielderAction::Match() const {
    return _fielder->Match();
}

// Takes back the flag set when he starts for a base with the ball in hand. His AssignedBase stays
// as it is.
void FielderAction::Stop() {
    _fielder->SetIsRunToTagBase(false);
}

void FielderAction::ExecuteAI(float deltaTime) {
    if (_started) {
        ExecuteAI_Impl(deltaTime);
    }
}

void FielderAction::SetStarted(bool started) {
    // The exchange stores the new value and yields the old one, so OnStarted is raised only on a
    // change from false to true. A second SetStarted(true) is silent.
    if (!std::exchange(_started, started) && started) {
        OnStarted.Raise();
    }
}

void FielderAction::SetOnFinishedCallback(Callback callback) {
    // The previous handler is removed first, or both the old and the new callback would run. An id
    // of 0 means that none is registered.
    if (_finishedHandler != 0) {
        OnFinished.RemoveHandler(std::exchange(_finishedHandler, 0));
    }
    _onFinishedCallback = std::move(callback);
    if (_onFinishedCallback) {
        // The handler captures a copy of the callback, so it does not depend on the member staying
        // unchanged.
        _finishedHandler = OnFinished.Add(this, [finished = _onFinishedCallback] { finished(); });
    }
}

engine::Vec2 FielderAction::ActionTarget() const {
    return Ground(_fielder->FielderBT()->GetMovementTargetPos());
}

void FielderAction::SetMovementTarget(engine::Vec3 target) {
    _fielder->FielderBT()->SetMovementToPosition(target);
}

void FielderAction::SetMovementTarget(engine::Vec2 target) {
    SetMovementTarget(OnGround(target));
}

// No speed is passed on, so he keeps the one he has.
ScriptedEvent::ScriptedEvent(game::Fielder& fielder, engine::Vec2 target) : FielderAction(fielder) {
    SetActionTarget(target);
}

Cover::Cover(game::Fielder& fielder, eBaseType coverLocation, float coverDistance, Callback onFinishedCallback)
    : FielderAction(fielder, fielder.GetFieldingSpeed(), std::move(onFinishedCallback)),
      CoverLocation(coverLocation),
      _coverDistance(coverDistance) {
    RecordDuty(fielder, PlayReplay::PlayerActionType::Cover,
               {{PlayReplay::CoverLocationKey, coverLocation}, {PlayReplay::CoverDistanceKey, coverDistance}});
}

// Follows the man playing the ball, and is meant to be called again as that man moves. It leaves
// the target alone if the play location belongs to the very base to be covered.
void Cover::UpdateCoverLocation() {
    // The dispatcher may since have given him a base of his own.
    if (Fielder()->AssignedBase != eBaseType::ke_None ||
        LocationOf(CoverLocation) == DefensionPositionExt::GetThrowLocation(PlayLocation())) {
        return;
    }
    const engine::Vec2 base = BaseAt(Match(), CoverLocation).GetXZPosition();
    // The spot lies behind the base as seen from the man playing the ball. With the base at (0,
    // 0), that man at (10, 0) and a cover distance of 3, it is (-3, 0).
    SetMovementTarget(base -
                      engine::Normalized(Match().GetFielder(PlayLocation())->GetXZPosition() - base) * _coverDistance);
}

RunDownCover::RunDownCover(game::Fielder& fielder, engine::Vec3 position, eDefensePosition playLocation)
    : FielderAction(fielder, position, {}) {
    // Either the fielder's or the runner's run-down info may be missing. CoverLocation then keeps
    // its initial value, and he is still sent to the given position.
    const Baserunner* runner = fielder.runDownCoverInfo ? fielder.runDownCoverInfo->RunDownTarget.Get() : nullptr;
    if (runner != nullptr && runner->runDownCoverInfo) {
        CoverLocation = runner->runDownCoverInfo->StartBase;
    }
    SetPlayLocation(playLocation);
    if (GlobalData::Instance()->CheckConfigDebugFlag()) {
        framework::DebugExt::DrawPoint(position, framework::DebugExt::defaultPointSize, engine::kRed,
                                       kRunDownCoverMarkSeconds);
    }
    RecordDuty(fielder, PlayReplay::PlayerActionType::RunDownCover, {{PlayReplay::RunDownCoverKey, CoverLocation}});
}

// Starts itself, so ExecuteAI takes effect without a separate SetStarted. A pitcher's exit is left
// to ExecuteAI_Impl, which lets a strike-out reaction play first; the others leave at once.
TurnTowardsDugout::TurnTowardsDugout(game::Fielder& fielder, engine::Vec3 dugoutPos, Callback onFinishedCallback)
    : FielderAction(fielder, std::move(onFinishedCallback)), _dugoutPos(dugoutPos) {
    SetStarted(true);
    if (fielder.CurrentBT() != fielder.FielderBT().Get()) {
        fielder.EnableBT(eBTType::Fielder, true);
    }
    // This has to be known before StartExit, which measures the exit angle against it.
    _finalDirection = DirectionToDugout();
    if (!fielder.IsPitcher()) {
        StartExit();
    }
}

engine::Vec3 TurnTowardsDugout::DirectionToDugout() const {
    return engine::Normalized(Flat(_dugoutPos - Fielder()->GetPosition()));
}

bool TurnTowardsDugout::IsReactingToStrikeOut() const {
    const engine::AnimatorStateInfo state = Fielder()->AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    const bool isReacting = state.fullPathHash == OffAnimHelper::StrikeOut1Hash ||
                            state.fullPathHash == OffAnimHelper::StrikeOut2Hash ||
                            state.fullPathHash == OffAnimHelper::StrikeOut3Hash;
    // With a limit of 0.6, a reaction that is half played still holds him, and one at 0.7 no
    // longer does.
    return isReacting && state.normalizedTime <= Match().AiPitcherConstants()->PitcherInterruptStrikeOutAnim();
}

void TurnTowardsDugout::StartExit() {
    game::Fielder& fielder = *Fielder();
    // Root motion stays on from here until ExecuteAI_Impl finds the exit complete and switches it
    // off.
    fielder.AnimatorBridge()->SetApplyRootMotion(true);
    fielder.AnimatorBridge()->SetFloat(
        DefAnimHelper::ExitAngle, engine::SignedAngle(fielder.GetTransform_Forward(), _finalDirection, engine::kUp));
    fielder.PlayAnim(DefAnimHelper::AnimType::ExitField);
    // Set for every fielder, not just the pitcher: it separates waiting from leaving in
    // ExecuteAI_Impl.
    _pitcherStartedExit = true;
}

void TurnTowardsDugout::ExecuteAI_Impl(float deltaTime) {
    // The wait ends on the first frame without a reaction. That frame only starts the exit, and
    // turning begins on the next one.
    if (!_pitcherStartedExit) {
        if (!IsReactingToStrikeOut()) {
            StartExit();
        }
        return;
    }
    game::Fielder& fielder = *Fielder();
    // He moves as he turns, so the direction is taken anew each frame, while the exit animation
    // keeps the angle it was started with.
    const engine::Quat facingDugout = engine::LookRotation(DirectionToDugout());
    // A frame of 0.02 seconds turns him by 1.8 degrees at most.
    fielder.SetRotation(
        engine::RotateTowards(fielder.GetRotation(), facingDugout, kExitTurnDegreesPerSecond * deltaTime));
    if (fielder.IsPitcher()) {
        // A height of 0.2 becomes 0.19 and then 0.1805, so he sinks smoothly towards zero instead
        // of dropping at once.
        fielder.SetPosition(fielder.GetPosition() * engine::Vec3(1.0f, kMoundDescent, 1.0f));
    }
    fielder.SetRunningAnimationSpeed(kExitPace);
    // Both conditions are needed: he may face the dugout before the exit animation has ended, or
    // the animation may end while he is still turning.
    if (!fielder.IsAnimPlaying(OffAnimHelper::FielderExitTagHash) &&
        engine::Angle(fielder.GetRotation(), facingDugout) <= kExitAimDegrees) {
        fielder.AnimatorBridge()->SetApplyRootMotion(false);
        OnFinishedCallback()();
    }
}

}  // namespace game
