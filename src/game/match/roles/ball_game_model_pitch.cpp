/*
 * Carries a pitch from its start to its outcome: a ball, a strike, a foul, a hit batter or a ball
 * in play. Each step writes to the current play and the at-bat first and raises its event
 * afterwards, so listeners find the new state in place. A caught pitch is called once, guarded by
 * a flag that foul tips and hit batters set themselves to keep the later catch from calling it
 * again. A hit ball is first tested for a home run beyond doubt and for an extreme foul, and the
 * answers decide whether fielders and runners are sent off.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "framework/core/vector_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/no_doubter_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/batting/types/batting_state.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/camera_mode.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/extreme_foul_delays.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"
#include "utils/misc/constants.h"
#include "utils/misc/timers.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

// Must reach beyond the farthest fence: a wall farther from home plate than this would not be
// found, and the path would pass as clearing it.
constexpr float kNoDoubterRayLength = 300.0f;

}  // namespace

void BallGameModel::DispatchPitchStarted() {
    OnPitchStarted.Raise();
}

// The ball gets the data before the event goes out, so a listener that asks the ball sees this
// pitch and not the last one. Listeners receive a plain pointer and no share in its ownership.
void BallGameModel::DispatchPitch(std::shared_ptr<PitchData> pitch) {
    _vozazezi->SetPitchData(pitch);
    OnPitch.Raise(pitch.get());
}

void BallGameModel::DispatchBallPitched() {
    SetWasBallPitched(true);
    SetIsPauseButtonPressAllowed(false);
    OnBallPitched.Raise();
}

void BallGameModel::DispatchEarlySwing(engine::Node* ball) {
    // A swing event can arrive for a ball that was hit; the debug texts of the hit must then stay,
    // while the event is raised either way.
    if (!WasBallHit()) {
        HitDebug::SetHitDebugPopupParameter("Timing", "Early Miss");
        HitDebug::SetHitDebugPopupParameter("ContactPoint", "Miss Outside");
    }
    OnEarlySwing.Raise(ball);
}

void BallGameModel::DispatchLateSwing(engine::Node* ball) {
    if (!WasBallHit()) {
        HitDebug::SetHitDebugPopupParameter("Timing", "Late Miss");
        HitDebug::SetHitDebugPopupParameter("ContactPoint", "Miss Inside");
    }
    OnLateSwing.Raise(ball);
}

// The catch is noted first because OnReadyToCallPitch refuses to call a pitch that has not been
// caught.
void BallGameModel::DispatchPitchCaught(Fielder* ballCatcher) {
    _play.wasPitchCaught = true;
    DispatchFieldingControl();
    // With fielders in play or a steal under way, the catch counts as a touch of home plate and
    // someone is sent to cover it.
    if (_play.fieldingMode || _play.stealAttemptOngoing) {
        ballCatcher->SetLastTouchingBase(eBaseType::ke_HomePlate);
        _fielderDispatcher->CoverBase(eBaseType::ke_HomePlate);
    }
    // A swing under way decides the call.
    const engine::Ref<Runner> batter = CurrentBatter();
    // A batter still swinging, with the swing not yet counted, puts the call off to a later
    // OnReadyToCallPitch. With no batter at all the pitch is called only in batting practice.
    if (batter ? batter->Swung() || batter->BattingState() != BattingState::Swinging
               : GameSetup::Current().BattingPractice()) {
        OnReadyToCallPitch();
    }
    // Tested after the call above, so that the at-bat already holds its result; a batter hit by
    // the pitch stops the play on the steal.
    if (_play.stealAttemptOngoing && _currentAtBat->Result() != AtBat::AtBatResult::HitByPitch) {
        EnableFieldingMode(true, true, false, false);
    }
    OnPitchCaught.Raise();
}

void BallGameModel::OnReadyToCallPitch() {
    // The order of the two tests matters: the exchange runs only once the pitch is caught, so a
    // request that comes too early does not use up the single call.
    if (!_play.wasPitchCaught || std::exchange(_wasPitchCalled, true)) {
        return;
    }
    const engine::Ref<Runner> batter = CurrentBatter();
    // A swing makes a strike even outside the zone, and a pitch through the zone is a strike
    // without a swing. The cheat for balls overrules both, and the cheat for strikes as well. With
    // no batter every pitch is a strike.
    const bool isStrike =
        !batter || ((batter->Swung() || _vozazezi->EnteredStrikeZone() || _cheats.alwaysThrowStrikes) &&
                    !_cheats.alwaysThrowBalls);
    DispatchPitchResult(isStrike ? PlayResult::Strike : PlayResult::Ball);
}

// The result goes into the at-bat first, because the strikeout and walk tests below read what it
// has made of the count.
void BallGameModel::DispatchPitchResult(PlayResult pitchResult) {
    _currentAtBat->ApplyPlayResult(pitchResult);
    const engine::Ref<Runner> batter = CurrentBatter();
    if (batter && (batter->WasBunting() || batter->IsBunting())) {
        Presentation::TriggerBuntTutorial();
    }
    // A tutorial holds back only the announcement of the count; the at-bat has counted the pitch
    // all the same.
    if (!Presentation::IsInGameplayTutorial()) {
        DispatchStrikeCountChanged(
            pitchResult == PlayResult::Strike ? eStrikeCountChange::Strike : eStrikeCountChange::Ball, false,
            _vozazezi->PitchData().get());
    }
    if (_currentAtBat->Result() == AtBat::AtBatResult::StrikeOut) {
        RecordOut(batter.Get(), eOutType::StrikeOut);
    } else if (_currentAtBat->Result() == AtBat::AtBatResult::Walk) {
        DispatchOffenseEvent(eOffenseEvent::Walk);
    }
    // Raised last, when the out or the walk that follows from the pitch is already dealt with.
    OnPitchResult.Raise(pitchResult);
}

void BallGameModel::DispatchStrikeCountChanged(eStrikeCountChange change, bool foul, const PitchData* pitchData) {
    OnStrikeCountChanged.Raise(change, foul, pitchData);
}

void BallGameModel::DispatchFoulBall() {
    // The timers of an extreme foul call it themselves.
    if (IsExtremeFoul() || _isPlayBooked) {
        return;
    }
    // Recording comes before the text, since DisplayFoulText reads from the at-bat whether this
    // foul added a strike.
    RecordFoulBall();
    DispatchBallDead(eDeadBallType::Foul);
    DisplayFoulText();
}

// In baseball an ordinary foul cannot be the third strike but a foul bunt can. That is why the
// bunt goes in as a full strike, and why the strikeout has to be checked here too.
void BallGameModel::RecordFoulBall() {
    _currentAtBat->ApplyPlayResult(WasBallBunted() ? PlayResult::Strike : PlayResult::Foul);
    if (_currentAtBat->Result() == AtBat::AtBatResult::StrikeOut) {
        RecordOut(CurrentBatter().Get(), eOutType::StrikeOut);
    }
}

void BallGameModel::DisplayFoulText() {
    if (Presentation::IsInGameplayTutorial()) {
        return;
    }
    // A foul that added no strike is still announced, with None as its change, so that listeners
    // learn of the foul without moving the count.
    const bool isStrike = WasBallBunted() || _currentAtBat->FoulResults() == AtBat::FoulResult::FoulStrike;
    DispatchStrikeCountChanged(isStrike ? eStrikeCountChange::Strike : eStrikeCountChange::None, true,
                               _vozazezi->PitchData().get());
}

// The pending foul is cancelled and the old result cleared before the strike goes in, or the
// at-bat would still carry them. The call is marked as made and the strike sent directly, because
// OnReadyToCallPitch would do nothing once the flag is set.
void BallGameModel::DispatchFoulTip() {
    _vozazezi->CancelFoulTrigger();
    _currentAtBat->ClearResult();
    _wasPitchCalled = true;
    DispatchPitchResult(PlayResult::Strike);
    OnFoulTip.Raise();
}

// Needs a batter at the plate. He is fetched before the dead ball is announced, so the rest deals
// with the same man whatever the listeners do.
void BallGameModel::DispatchHitByPitch() {
    const engine::Ref<Runner> batter = CurrentBatter();
    DispatchBallDead(eDeadBallType::HitByPitch);
    // Without this the catch of the same pitch could call it a second time.
    _wasPitchCalled = true;
    // A batter who swung at the pitch that hit him gets a strike and no free base.
    if (batter->Swung()) {
        DispatchPitchResult(PlayResult::Strike);
        return;
    }
    batter->PlayAnim(OffAnimHelper::AnimType::HitByPitch);
    batter->SetRandomAnimParam("HitByPitch.HitByPitch", false);
    _currentAtBat->ApplyPlayResult(PlayResult::HitByPitch);
    DispatchOffenseEvent(eOffenseEvent::HitByPitch);
}

void BallGameModel::DispatchBallDead(eDeadBallType deadBallType) {
    // Stored before the event so that listeners can read it from the play as well as from the
    // argument.
    _play.deadBallType = deadBallType;
    OnBallDead.Raise(deadBallType);
}

// Charged to the user on defence. The count goes up before it is compared, so the limit itself is
// still allowed: with a limit of 3, the fourth automatic pitch forfeits the game.
void BallGameModel::OnAutomaticPitch() {
    const PlayingUser user = GameSetup::Current().GetPlayingUserDefense();
    GameSetup::Current().IncrementAutomaticPitchOffense(user);
    GameSetup::Current().SetOffenseOnLastPitch(user, true);
    if (GameSetup::Current().GetUserAutomaticPitchNumber(user) > _tuning._rankModeConstants->AutomaticPitchLimit()) {
        ForceForfeit(eForfeitType::ExceedAutomaticPitchLimit, user == PlayingUser::Player1);
    }
}

// A call for anyone but the current batter is ignored, so a late one cannot drop the bat for
// another runner.
void BallGameModel::DropBat(Runner* runner, int dropId) {
    if (runner == CurrentBatter().Get()) {
        _droppedBat->Drop(*runner->VozazeziBat(), dropId);
    }
}

void BallGameModel::ResetDropBat() {
    SendServerToClientRPC("RPC_ResetDropBat");
    _droppedBat->Reset();
}

// The order matters throughout: the home run test sets the flag that later holds back fielders and
// runners, and the extreme foul must be armed before it is asked about.
void BallGameModel::DispatchBallHit(eHitType hitType, game::HitQuality hitQuality, bool hittingOrGoingNearFoulPole) {
    // Cleared so that a catcher left over from an earlier search cannot pass the test below if no
    // one is found this time.
    _play.bestCatcher = nullptr;
    SetIsPauseButtonPressAllowed(true);
    SetHitType(hitType);
    SetHitQuality(hitQuality);
    if (_vozazezi->IsHomeRun() && !hittingOrGoingNearFoulPole && IsNoDoubterPath()) {
        StartNoDoubter();
    }
    // While a foul is still pending the at-bat stays open; the foul, or the fall in play, settles
    // it later.
    if (_vozazezi->FoulTrigger() == eFoulTrigger::None) {
        _currentAtBat->ApplyPlayResult(PlayResult::BallInPlay);
    }
    DispatchFieldingControl();
    HasBallTouchedGround = false;

    const std::shared_ptr<const VozazeziTrajectory> path = _vozazezi->Trajectory();
    // The delays go in before the search for a catcher, so whatever it reads of a fielder already
    // reflects this hit.
    SetReactionTimeDelay(AllFielders());
    FindBestCatcher(AIManager::Instance()->GetFielderFromWedges(*path, true, false), true);
    ArmExtremeFoul();
    if (!_play.isNoDoubter && !IsExtremeFoul()) {
        // A path whose highest point stays below the low ball height is passed on as a low ball.
        EnableFieldingMode(true, false, path->GetMaxHeight() < _vozazezi->Constants()->LowBallHeight(), false);
    }
    if (_play.bestCatcher) {
        SendDefenceAfterHit();
    }
    if (!_play.isNoDoubter) {
        _runnerDispatcher->OnBallHit(hitType);
    }
}

// It is beyond doubt when it would still clear the wall on a lower line.
bool BallGameModel::IsNoDoubterPath() const {
    // Lowers the point where the ball reaches the fence and looks along a ray from home plate for
    // a wall. With a threshold of 5, a crossing at 12 is tested at 7, while one at 4 drops to 0
    // and fails at once.
    const VozazeziTrajectory& path = *_vozazezi->Trajectory();
    engine::Vec3 atFence = path.GetPosition(path.FirstFenceTime());
    // The upper bound is kept at zero or more because std::clamp is undefined when its upper bound
    // lies below the lower one, as it would for a point under the ground.
    atFence.y = std::clamp(atFence.y - _tuning._noDoubterCameraConstants->NoDoubterThreshold(), 0.0f,
                           std::max(0.0f, atFence.y));
    return atFence.y > 0.0f &&
           !engine::physics::Raycast(SimMathConstants::HomePlatePosition, engine::Normalized(atFence),
                                     kNoDoubterRayLength, engine::LayerBit(utils::Layers::Fence));
}

void BallGameModel::StartNoDoubter() {
    // Takes back the permission that DispatchBallHit gave a moment earlier, so this has to run
    // after it.
    SetIsPauseButtonPressAllowed(false);
    if (Presentation::HasCamera()) {
        Presentation::SetSideCameraActive(eThrowLocation::ke_FirstBase, false);
        Presentation::SetSideCameraActive(eThrowLocation::ke_ThirdBase, false);
        // Multiplayer cuts to the shot at once; otherwise the delay set up for the camera applies.
        Presentation::ChangeCamera(CameraMode::NoDoubter, IsMultiplayer() ? 0.0f : kConfiguredCameraDelay, true);
    }
    _play.isNoDoubter = true;
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Suprised, *CurrentBatter()->AnimatorBridge());
    for (Fielder* fielder : AllFielders()) {
        fielder->FielderBT()->SetNeedToUpdateIdleTime(true);
    }
}

// DispatchFoulBall stands aside for an extreme foul, so its work is handed over here as timed
// steps: the foul is recorded and shown after one delay, the ball declared dead after another. The
// first timer carries no action of its own.
void BallGameModel::ArmExtremeFoul() {
    std::vector<utils::ActionTimer> timers;
    timers.emplace_back(_extremeFoulDelays->ResetPlayDelay, [] {});
    timers.emplace_back(_extremeFoulDelays->FoulTextDelay, engine::Bind(this, [this] {
                            RecordFoulBall();
                            DisplayFoulText();
                        }));
    timers.emplace_back(_extremeFoulDelays->RunAfterFoulDelay,
                        engine::Bind(this, [this] { DispatchBallDead(eDeadBallType::Foul); }));
    _extremeFoulDetector->CheckForExtremeFoulAndSetFlags(*_vozazezi, std::move(timers));
}

// Must be called only with a best catcher chosen, since the focus, the foul tip check and the
// event all work on him.
void BallGameModel::SendDefenceAfterHit() {
    FocusBestCatcher();
    _vozazezi->DetectPossibleFoulTip(_play.bestCatcher.Get());
    const engine::Vec2 landing = AIManager::Instance()->GetTrajPosForWedge(*_vozazezi->Trajectory());
    // The sign of the dot product gives the side: with the right direction at (1, 0) and a landing
    // point at (10, 30) it is 10, so right. Exactly zero counts as left.
    _vozazezi->SetLandingSide(engine::Dot(ToVector2XZ(_vozazezi->PitchRight()), landing) > 0.0f ? FieldSide::Right
                                                                                                : FieldSide::Left);
    OnBallHit.Raise(_play.hitType, _play.bestCatcherPosition);
    // Snapshots are taken after the support positions are handed out, so they show the new
    // assignments and not those from before the hit.
    ReassignSupportPositions();
    _fielderDispatcher->UpdateFielderSnapShots();
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddBatterRecord(PlayReplay::PlayerActionType::HitResult, -1);
    }
}

// Fielders whose delay is already set are skipped, so calling this again does not change it.
void BallGameModel::SetReactionTimeDelay(std::span<Fielder* const> fielders) {
    using enum eDifficultyConstantType;
    for (Fielder* fielder : fielders) {
        if (fielder->ReactionTimeSet()) {
            continue;
        }
        const eDefensePosition position = fielder->DefensivePosition();
        // The pitcher has a difficulty value of his own; all other positions share one.
        const float best = GetAiDifficultyValue(
            position == eDefensePosition::ke_Pitcher ? ePitcherReactionDelay : eGlobalAiFieldingReactionDelayFactor);
        float delay = _tuning._attributeContext->ConvertFromReactionTimeAttribute(best, fielder->FieldingAbility());
        if (fielder->HasDefensePositionPenalty()) {
            // The penalty is a share of the delay: 0.4 with a penalty of 0.25 becomes 0.5.
            delay += delay * _tuning._fielderConstants->ReactionTimePenalty();
        }
        // The battery must first finish the pitch.
        const bool isBattery = position == eDefensePosition::ke_Pitcher || position == eDefensePosition::ke_Catcher;
        // The larger value wins: a catcher with a delay of 0.3 whose animation ends at 0.6 waits
        // 0.6. For other positions the zero only keeps the delay from being negative.
        fielder->SetFielderReactionDelay(
            std::max(delay, isBattery ? fielder->LastBehaviorTreeAnimationEndTime() : 0.0f));
        fielder->SetReactionTimeSet(true);
    }
}

void BallGameModel::DispatchBallFellInPlay() {
    // Set before the support catches are worked out again and before listeners run, because
    // IsFlyOutLikely rules out a fly out as soon as it is set.
    HasBallTouchedGround = true;
    _currentAtBat->ApplyPlayResult(PlayResult::BallInPlay);
    RecalculateSupportCatches();
    OnBallFellInPlay.Raise();
    // A base the batter reached while the ball was in the air is held back until the landing. The
    // exchange empties the slot, so it is reported once, and after the landing itself.
    if (const eBaseType reached = std::exchange(_play.batterBaseBeforeLanding, eBaseType::ke_None);
        reached != eBaseType::ke_None) {
        DispatchBatterReachedNewBase(reached);
    }
}

// Only announces the touch, here and to the clients; the flag HasBallTouchedGround is not changed
// by it.
void BallGameModel::DispatchBallHasTouchedGround() {
    OnBallHasTouchedGround.Raise();
    SendServerToClientRPC("RPCBallHasTouchedGround");
}

}  // namespace game
