/*
 * Carries one swing or bunt from its start to the launched ball, on the ground plane.
 * InitializeSwing must come first, as it sets the clock, the turning speed and the bat's first
 * segment. UpdateSwingTime, or SetBuntAiming for a bunt, then moves the bat and keeps its previous
 * segment, and UpdateSimulation tests the ball's latest path against the two. On contact
 * ResolveBunt or ResolveSwing works out the hit and Launch hands it to the ball. Batting practice
 * can replace parts of the result, and Launch writes each hit back to those settings.
 */
#include "game/ball/hit/batting_simulation.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "framework/core/device.h"
#include "framework/core/vector_ext.h"
#include "game/ball/hit/batting_rumble.h"
#include "game/ball/hit/bunt_hit_calculator.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/bat_constants.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/ball/vozazezi.h"
#include "game/batting/types/batter_boxes.h"
#include "game/batting/types/batting_state.h"
#include "game/batting/types/difficulty_context.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "utils/math/vector_tools.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

// A ball that moved no farther than this counts as standing, which keeps a near-zero vector out of
// the normalisation of its path.
constexpr float kStandingBallDistance = 0.001f;

const HitConstants& MatchHitConstants() {
    return *HitQualityCalculator::Instance()->HitConstants();
}

/// The value that batting practice forces, if it does.
template <class T>
std::optional<T> Forced(bool isForced, T value) {
    // Outside batting practice the result is empty, whatever the flag says.
    return GameSetup::Current().BattingPractice() && isForced ? std::optional(value) : std::nullopt;
}

std::optional<HitQuality> ForcedQuality() {
    const GameSetup& setup = GameSetup::Current();
    // With a target set, a forced quality becomes Good and the chosen one is ignored.
    return Forced(setup.BattingPracticeForceHitQuality(),
                  setup.BattingTargetTransform() ? HitQuality::Good : setup.BattingPracticeHitQuality());
}

std::optional<eHitType> ForcedType() {
    return Forced(GameSetup::Current().BattingPracticeForceHitType(), GameSetup::Current().BattingPracticeHitType());
}

// Beyond replacing the velocity, a value here makes TryToHit count a miss as contact, provided the
// ball is hittable.
std::optional<engine::Vec3> ForcedVelocity() {
    return Forced(GameSetup::Current().BattingPracticeForceHitVelocity(),
                  GameSetup::Current().BattingPracticeHitVelocity());
}

/// A ball that is aimed at a target must not curve.
engine::Vec3 RestrainSpin(engine::Vec3 offset) {
    GameSetup& setup = GameSetup::Current();
    if (const engine::Node* target = setup.BattingTargetTransform()) {
        if (setup.BattingPractice()) {
            // Also stores where the target stands at this hit, so the call has an effect beyond
            // its result.
            setup.SetBattingTargetPosition(target->Position());
        }
        offset = engine::kUp * offset.y;
    }
    // Forced angles remove the vertical part too, which the target alone leaves in place.
    return Presentation::TutorialForcesHitAngles() || setup.BattingPracticeForceLaunchAngles() ? engine::kZero : offset;
}

void RumbleForHit(const DerbyHitInfoData* hit) {
    const framework::Device device = GameSetup::Current().GetOffenseDevice();
    // Only the primary and secondary devices rumble. A null hit stands for a bunt and sets the
    // last argument.
    if (framework::DeviceExt::IsPrimary(device) || framework::DeviceExt::IsSecondary(device)) {
        BattingRumble().InterpretHitResult(hit, MatchHitConstants(), engine::ToInt(device), hit == nullptr);
    }
}

}  // namespace

BattingSimulation::BattingSimulation(BallGameModel& match, Vozazezi& baseball, Runner& runner,
                                     BatConstants::SwingType swingType, BattingDifficulty difficulty)
    : _match(&match), _vozazezi(&baseball), _runner(&runner), _swingType(swingType), _difficulty(difficulty) {}

engine::Vec2 BattingSimulation::VozazeziPosition() const {
    return _vozazezi->GetXZPosition();
}

engine::Vec2 BattingSimulation::RunnerPosition() const {
    return _runner->GetXZPosition();
}

void BattingSimulation::InitializeSwing() {
    const SwingContext& swing = *_match->SwingContext();
    // The first ball path is measured from here, so flight before the swing began cannot count as
    // contact.
    _lastBallPosition = _vozazezi->GetXZPosition();
    _swingStartTime = SimulationManager::Instance()->CurrentPlayTime();
    _angularVelocity =
        swing.SwingCoverageAngle() * engine::kDegToRad / (swing.SwingAnimEndDelay() - swing.SwingAnimStartDelay());

    // The sweep is centred on the moment when the bat is square to the pitch.
    const float drawnBack = swing.SwingCoverageAngle() * (_runner->BattingRightHanded() ? -0.5f : 0.5f);
    // With a coverage of 180 degrees a right-hander starts at -90. Halfway through the sweep the
    // turn has added 90, and the bat lies along the side vector.
    _initalBatSegment = framework::Vector2Ext::Rotate(SideVector() * _match->BatConstants()->BatLength(), drawnBack);
    _segment = GetBatSegment(0.0f);
    // With both segments equal, the bat has swept no area yet.
    _previousSegment = _segment;
    PublishSwingInfo(0.0f);
}

// BatterStrategy reads these values to find the sweet spot while the swing runs. The method is
// const, yet it changes the runner's record.
void BattingSimulation::PublishSwingInfo(float swingTime) const {
    SwingInfo& info = _runner->SwingInfo();
    info.IsSwinging = true;
    info.CurrentBatSegBegin = _segment.begin;
    info.CurrentBatSegEnd = _segment.end;
    info.SwingTime = swingTime;
}

// Counted on the play clock since InitializeSwing, which must therefore have run.
float BattingSimulation::SwingTime() const {
    return SimulationManager::Instance()->CurrentPlayTime() - _swingStartTime;
}

engine::Vec2 BattingSimulation::SideVector() const {
    return engine::Normalized(ToVector2XZ(_runner->GetTransform_Right())) *
           (_runner->BattingRightHanded() ? 1.0f : -1.0f);
}

BatSegment BattingSimulation::GetBatSegment(float swingTime) const {
    // The sign mirrors the sweep, so a left-hander turns the other way from an equally mirrored
    // start.
    const float angle = _angularVelocity * swingTime * (_runner->BattingRightHanded() ? 1.0f : -1.0f);
    HitDebug::SetHitDebugPopupParameter("BatAngleAtContact", angle * engine::kRadToDeg);
    if (std::abs(angle * engine::kRadToDeg) > _match->SwingContext()->SwingCoverageAngle()) {
        return _previousSegment;
    }

    // The pivot is level with the hands along the pitch, and with the batter across it.
    const engine::Vec2 along = ToVector2XZ(SimMathConstants::InFrontOfHomePlate);
    // The pivot is put together from its parts along two axes at right angles; the sum lands in
    // the right place only if both are of unit length.
    const engine::Vec2 across = framework::Vector2Ext::Left(along);
    const engine::Vec2 pivot = along * engine::Dot(along, ToVector2XZ(_runner->VozazeziBatStart()->Position())) +
                               across * engine::Dot(across, _runner->GetXZPosition());

    const BatConstants& bat = *_match->BatConstants();
    // Only the direction of the first segment is used; the length is applied anew below.
    const engine::Vec2 direction = engine::Normalized(framework::Vector2Ext::RotateRadians(_initalBatSegment, angle));
    // The segment leaves out the handle, so a ball that crosses between the pivot and this point
    // does not meet the bat.
    const engine::Vec2 begin = pivot + direction * bat.BatHandleLength();
    return {begin, begin + direction * bat.BatLength()};
}

// A bunt has no sweep to compute: the bat is read from the runner's nodes as they are posed now,
// starting beyond the arm and the handle and pointing against the bat node's up direction.
BatSegment BattingSimulation::GetBuntSegment() const {
    const BatConstants& bat = *_match->BatConstants();
    const engine::Vec2 begin = ToVector2XZ(_runner->VozazeziBatStart()->Position()) +
                               SideVector() * (bat.GetArmRadius(_swingType) + bat.BatHandleLength());
    return {begin, begin + engine::Normalized(-ToVector2XZ(_runner->VozazeziBat()->Up())) * bat.BatLength()};
}

void BattingSimulation::UpdateSwingTime() {
    const BatSegment segment = GetBatSegment(SwingTime());
    // If the bat has not moved, the previous segment is kept, so the pair still spans the last
    // real movement instead of shrinking to nothing.
    if (segment != _segment) {
        _previousSegment = std::exchange(_segment, segment);
        PublishSwingInfo(SwingTime());
    }
}

void BattingSimulation::SetBuntAiming(float buntInput) {
    // The old segment must be kept as the new one is taken, because the contact test needs both.
    _previousSegment = std::exchange(_segment, GetBuntSegment());
    _aimedHitDirection = HitDirection::Middle;
    // Input within the threshold aims at the middle: with a threshold of 0.2, an input of 0.1
    // gives Middle and -0.5 gives Left.
    if (std::abs(buntInput) > _match->BatConstants()->ValidAnalogInputThreshold()) {
        _aimedHitDirection = buntInput < 0.0f ? HitDirection::Left : HitDirection::Right;
    }
}

bool BattingSimulation::IsAcceptableSwingTime() const {
    if (IsBunt()) {
        return _runner->CanHitWithBunt();
    }
    const SwingContext& swing = *_match->SwingContext();
    // Both ends of the window count as acceptable.
    return SwingTime() >= swing.SwingAnimStartDelay() && SwingTime() <= swing.SwingAnimEndDelay();
}

bool BattingSimulation::IsForwardGraceFactorEnabled() const {
    // A swing is worked out afresh for the current time instead of using the stored segment, which
    // may date from the last update.
    const BatSegment bat = IsBunt() ? GetBuntSegment() : GetBatSegment(SwingTime());
    return framework::Vector2Ext::Cross(ToVector2XZ(_match->BatterBoxes()->Right()), bat.Vector()) >= 0.0f;
}

BattingSimulation::BallSegment BattingSimulation::GetBallSegmentWithGraceFactor() const {
    const engine::Vec2 current = _vozazezi->GetXZPosition();
    if (engine::Distance(current, _lastBallPosition) <= kStandingBallDistance) {
        // A path without length gets no grace, since it has no direction in which to stretch.
        return {current, current};
    }

    // The path is stretched back for a late swing and, once the bat is past square, ahead for an early one.
    const float graceSeconds =
        MatchHitConstants().SwingConstants().SwingDifficultySettings().GetContactGracePeriodFactor(_difficulty);
    // Half of the grace period goes to each end: at a speed of 40 and a factor of 0.05 seconds,
    // the path grows by 40 * 0.05 * 0.5 = 1.
    const engine::Vec2 grace = engine::Normalized(current - _lastBallPosition) *
                               (engine::Length(_vozazezi->PitchVelocity()) * graceSeconds * 0.5f);
    return {_lastBallPosition - grace, IsForwardGraceFactorEnabled() ? current + grace : current};
}

SwingErrorMarginInfo BattingSimulation::UpdateSimulation(bool rightHanded, BatHitInfo& debugInfo, bool& ballHit) {
    SwingErrorMarginInfo swingError;
    ballHit = TryToHit(rightHanded, debugInfo, swingError);
    // Must follow the test, hit or not. Moved before it, each path would have no length; left out
    // after a miss, the next path would cover old ground again.
    _lastBallPosition = _vozazezi->GetXZPosition();
    return swingError;
}

bool BattingSimulation::TryToHit(bool rightHanded, BatHitInfo& debugInfo, SwingErrorMarginInfo& swingError) {
    // The developers' hit switches make every swing at a pitch meet it. Before the pitch the ball is still in the
    // pitcher's hand: the batter would run off with nothing in play, and the play would wait for the fail-safe.
    const bool alwaysHits =
        (_vozazezi->AlwaysHit() || _vozazezi->AlwaysHitPitcherLineDrive() || _vozazezi->AlwaysHitHomeRun()) &&
        _vozazezi->Hittable();
    // A batter who avoids the pitch or is hit by it makes no contact, even with the switches on.
    // The switches do lift the limit on the swing time.
    if (_runner->WillAvoidPitch() || _runner->WillBeHitByPitch() || !(alwaysHits || IsAcceptableSwingTime())) {
        return false;
    }

    const HitConstants& constants = MatchHitConstants();
    const BallSegment ball = GetBallSegmentWithGraceFactor();
    PossibleHitInfo contact;
    if (IsBunt()) {
        BallBatContact kind{};
        // Only the flag is filled for a bunt; ResolveBunt finds the contact point itself.
        contact.isHit = HitQualityCalculator::IsBallHit(ball.begin, ball.end, _segment, _previousSegment, kind);
    } else {
        // Measured before the contact test, so that UpdateSimulation can report the margin of a
        // miss as well.
        swingError =
            DerbySwingHitCalculator::GetSwingErrorMargin(_segment, ball.end, _runner->GetPosition(), constants);
        contact = DerbySwingHitCalculator::IsHit(
            _previousSegment, _segment, ball.begin, ball.end, constants.DerbyBattingInterpolatedFPS(),
            constants.DerbyBattingDrawDebug(), _startSwing, _endSwing, _ballPoints);
    }

    const bool meetsBall = (contact.isHit || ForcedVelocity()) && _vozazezi->Hittable();
    // A miss still goes on to a hit if a switch is on or a batting target is set.
    if (!meetsBall && !alwaysHits && !GameSetup::Current().BattingTargetTransform()) {
        return false;
    }
    if (!contact.isHit) {
        // A hit that was forced: it is made with the middle of the bat as that stands.
        const engine::Vec2 middle = (_segment.begin + _segment.end) / 2.0f;
        // The values go in by position, so a change in the order of PossibleHitInfo's fields would
        // have to be followed here.
        contact = {middle, _segment.begin, _segment.end, middle, true};
    }

    // Set as soon as contact is certain, for bunts and swings alike.
    engine::Time::SetScale(
        GlobalData::Instance()->AdjustTimeScaleForAutoPlay(_match->DifficultyContext()->TimeScale()));
    if (IsBunt()) {
        ResolveBunt(ball, debugInfo);
    } else {
        ResolveSwing(contact, rightHanded);
    }
    return true;
}

void BattingSimulation::ResolveBunt(BallSegment ball, BatHitInfo& debugInfo) {
    RumbleForHit(nullptr);

    engine::Vec2 contact(0.0f);
    utils::VectorTools::LineIntersectionPoint(ball.begin, ball.end, _segment.begin, _segment.end, contact);
    const BuntHitCalculator calculator(MatchHitConstants().BuntConstants(), _match->BatterBoxes()->Forward(),
                                       SimulationManager::Instance()->RandomGenerator());

    DerbyHitInfoData hit;
    // The type and the velocity are both derived from this quality, so a forced quality carries
    // through to them. The argument of value_or is evaluated even when a value is forced, so the
    // calculator runs either way.
    hit.hitQuality = ForcedQuality().value_or(calculator.GetHitQuality(contact, _segment));
    hit.hitType = ForcedType().value_or(calculator.GetHitType(hit.hitQuality));
    hit.hitVelocity =
        ForcedVelocity().value_or(calculator.GetHitVelocity(hit.hitQuality, _aimedHitDirection, debugInfo));
    // Uses the final velocity, so a forced one gets a spin offset of its own.
    hit.offsetVelocity =
        _match->BallPhysicsContext()->GetSpinOffset(hit.hitVelocity, 0.0f, _vozazezi->LateralSpeed(), false);

    debugInfo.HitQuality = hit.hitQuality;
    debugInfo.HitType = hit.hitType;
    HitDebug::SetHitDebugPopupParameter("ContactQuality", engine::EnumName(hit.hitQuality));
    HitDebug::SetHitDebugPopupParameter("HitType", engine::EnumName(hit.hitType));
    HitDebug::SetHitDebugPopupParameter("LaunchAngle", debugInfo.VerticalLaunchAngle);
    HitDebug::SetHitDebugPopupParameter("YawLaunchAngle", debugInfo.HorizontalLaunchAngle);
    // A bunt passes no release point, and Launch falls back on the start of the trajectory.
    Launch(hit, std::nullopt);
}

void BattingSimulation::ResolveSwing(const PossibleHitInfo& contact, bool rightHanded) {
    const HitConstants& constants = MatchHitConstants();
    const PerformHitConstants performConstants(constants);
    const Fielder& pitcher = *_match->GetFielder(eDefensePosition::ke_Pitcher);
    // The side he bats from is taken from the at-bat, while rightHanded comes from the caller; the
    // two are handed on separately.
    const bool battingRightHanded = _match->CurrentAtBat()->BattingRightHanded();
    // Forced values travel inside the conditions, so PerformHit receives them, whereas ResolveBunt
    // applies them itself. The same-handedness flag is true when batter and pitcher are both
    // right-handed or both left-handed.
    const SwingConditions swing{.playerData = *_runner->PlayerData(),
                                .battingRightHanded = battingRightHanded,
                                .rightHanded = rightHanded,
                                .pitchVelocity = _vozazezi->PitchVelocity(),
                                .ballLateralSpeed = _vozazezi->LateralSpeed(),
                                .batterMoveDirection = ToVector2XZ(_runner->MoveDirection()),
                                .pitcherLowStaminaBonus = GetLowStaminaBonus(pitcher, constants),
                                .sameHandedness = battingRightHanded == pitcher.RightHanded(),
                                .handednessAndStaminaMatter = true,
                                .forcedHitQuality = ForcedQuality(),
                                .forcedHitType = ForcedType(),
                                .forcedHitVelocity = ForcedVelocity()};

    const DerbyHitInfoData hit =
        DerbySwingHitCalculator::PerformHit(*_match, contact, swing, _vozazezi->GetNode(), performConstants, constants);
    RumbleForHit(&hit);
    HitDebug::DebugHit(*_match, constants, hit, swing, contact, performConstants);
    Launch(hit, contact.contactPoint);
}

void BattingSimulation::Launch(const DerbyHitInfoData& hit, std::optional<engine::Vec2> releasePoint) {
    GameSetup& setup = GameSetup::Current();
    // The hit is worked out on the ground plane, so the height has to come from the ball itself.
    const float height = _vozazezi->GetPosition().y;
    const engine::Vec2 leavePoint =
        GetBallTrajectoryStartPosition(_vozazezi->GetXZPosition(), ToVector2XZ(hit.hitVelocity), _segment);
    // The forced start and offset must be read before the settings are written below, or this
    // hit's values could take their place.
    const std::optional<engine::Vec3> forcedStart =
        Forced(setup.BattingPracticeForceHitStartPos(), setup.BattingPracticeHitStartPos());
    // A forced offset wins over the restraints. RestrainSpin is still evaluated, so the target's
    // position is stored in either case.
    const engine::Vec3 offset =
        Forced(setup.BattingPracticeForceOffsetVelocity(), setup.BattingPracticeOffsetVelocity())
            .value_or(RestrainSpin(hit.offsetVelocity));

    // The settings always hold the last hit, so that practice can repeat it.
    if (!ForcedQuality()) {
        // A forced quality is not written back: with a target it is Good, which would replace the
        // quality chosen in the settings.
        setup.SetBattingPracticeHitQuality(hit.hitQuality);
    }
    setup.SetBattingPracticeHitType(hit.hitType);
    setup.SetBattingPracticeHitVelocity(hit.hitVelocity);
    setup.SetBattingPracticeOffsetVelocity(offset);
    setup.SetBattingPracticeHitStartPos(forcedStart.value_or(WithY(ToVector3XZ(leavePoint), height)));

    // A forced start comes first, then the point of contact for a swing, and last the start of the
    // trajectory.
    _vozazezi->SetPosition(forcedStart.value_or(WithY(ToVector3XZ(releasePoint.value_or(leavePoint)), height)));
    _vozazezi->Hit(hit.hitVelocity, offset, hit.hitType, hit.hitQuality);
}

// The thresholds are percentages of the maximum stamina. With a maximum of 100 and thresholds of
// 20 and 50, a stamina of 30 gives a ceiling of 50 and one of 10 gives 20.
float BattingSimulation::GetCurrentPitcherStaminaPenaltyCeiling(const Fielder& pitcher) {
    const PitchConstants& constants = *PitchCalculator::Instance()->PitchConstants();
    const GamePlayerData& data = *pitcher.LineupEntry()->GameData();
    const float veryTired = constants.VeryTiredPitcherThreshold() / 100.0f * data.MaxStamina();
    return data.Stamina() > veryTired ? constants.TiredPitcherThreshold() / 100.0f * data.MaxStamina() : veryTired;
}

float BattingSimulation::GetLowStaminaBonus(const Fielder& pitcher, const HitConstants& hitConstants) {
    const float stamina = pitcher.LineupEntry()->GameData()->Stamina();
    const float ceiling = GetCurrentPitcherStaminaPenaltyCeiling(pitcher);
    // At or above the ceiling the bonus is neutral. This also comes before the division, so a
    // ceiling of 0 with no stamina left does not divide by zero.
    if (stamina >= ceiling) {
        return 1.0f;
    }
    // The bonus grows with the missing share: a stamina of 30 under a ceiling of 50 with a factor
    // of 0.5 gives 0.4 * 0.5 + 1 = 1.2.
    return (1.0f - stamina / ceiling) * hitConstants.SwingConstants().StaminaPenaltyBonusFactor() + 1.0f;
}

}  // namespace game
