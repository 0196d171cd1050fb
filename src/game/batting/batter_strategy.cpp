/*
 * Steers a computer batter through one pitch on the ground plane. Reset draws his placement error,
 * swing timing and aim, and clears the decision. Update then refreshes the sweet spot first, since
 * both the time to impact and the sideways step are measured from it, and asks for a decision once
 * the pitch is under way and near enough. A decision other than None stands until the next Reset.
 * Several const methods also write to the shared info record, which is published through
 * DebugInfo.
 */
#include "game/batting/batter_strategy.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/batting/debug_info.h"
#include "game/batting/types/ai_batter_constants.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/fielding/shortcuts.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

using utils::ConversionUtils::kInchToMeter;

// The Contact rating at which the placement error vanishes: 100 / 100 - 1 is 0, while a rating of
// 50 gives a factor of 1.
constexpr float kBestContact = 100.0f;
/// Of his aim draws, those up to the first go one way and those above the second the other.
constexpr float kAimLowShare = 0.6f;
// Draws above 0.6 and up to 0.7 give a level aim, so 0.65 yields 0, 0.3 yields -1 and 0.9 yields
// 1.
constexpr float kAimLevelShare = 0.7f;

// Serves both the aim in Reset and the swing roll in JudgePitch, so the two take numbers from the
// same simulation generator; the placement error and the timing use PlayRandom instead.
float DrawForSwing() {
    return SimulationManager::Instance()->RandomGenerator().NextGlobalFloat();
}

// The tuning hangs on the batter's own attributes, so it can differ between two batters of one
// match.
const SwingConstants& SwingTuning(const Runner& batter) {
    return PlayerDataManager::Instance()
        ->GetPlayerBattingAttributes(batter.PlayerData()->Id())
        ->HitConstants()
        .SwingConstants();
}

// None doubles as "nothing is forced", which sends Decide on to judge the pitch. The setting is
// cast by its number, so its values must keep the numbering of eSwingDecision.
BatterStrategy::eSwingDecision PracticeDecision() {
    const GameSetup& setup = GameSetup::Current();
    return setup.BattingPractice() ? static_cast<BatterStrategy::eSwingDecision>(setup.BattingPracticeAISwingState())
                                   : BatterStrategy::eSwingDecision::None;
}

// Each line is a point and a direction, not two end points. The result is empty when no crossing
// is found, and each caller picks its own fallback: TimeToImpact takes the origin, JudgePitch lets
// the ball pass.
std::optional<engine::Vec2> CrossingOf(engine::Vec2 from, engine::Vec2 direction, engine::Vec2 otherFrom,
                                       engine::Vec2 otherDirection) {
    engine::Vec2 point(0.0f);
    float ratio = 0.0f;
    float otherRatio = 0.0f;
    return utils::VectorTools::LinesIntersect(from, direction, otherFrom, otherDirection, point, ratio, otherRatio)
               ? std::optional(point)
               : std::nullopt;
}

}  // namespace

// The order matters: Reset writes to the record and may divide by the angular velocity, so both
// must be set before it runs.
BatterStrategy::BatterStrategy(BallGameModel& match, Runner& batter)
    : _match(&match), _batter(&batter), _info(std::make_shared<game::AiBatterInfo>()) {
    DebugInfo::Instance().BattingInfo().AiBatterInfo = _info;
    const SwingContext& swing = *Match().SwingContext();
    // The whole coverage angle is spread over the time between the two delays; 180 degrees in 0.2
    // seconds would be about 15.7 radians a second.
    _angularVelocity =
        swing.SwingCoverageAngle() * engine::kDegToRad / (swing.SwingAnimEndDelay() - swing.SwingAnimStartDelay());
    _sweetSpot = ComputeSweetSpot();
    Reset();
    // These two calls are made for what they write to the record; their results are dropped.
    StrikeZoneSwingProbability();
    OutsideStrikeZoneSwingProbability();
    _info->AverageVerticalLaunchAngle = Match().AIBatterConstants()->VerticalMovementAverageAngle();
    _pitchingRubberCenter = Ground(Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position());
}

// Afterwards the batter is null, so neither Update nor Reset may be called again.
void BatterStrategy::Dispose() {
    _batter = nullptr;
    // The published record is cleared only if it is still this one, because a strategy built later
    // may have put its own there.
    if (auto& published = DebugInfo::Instance().BattingInfo().AiBatterInfo; published == _info) {
        published = nullptr;
    }
}

float BatterStrategy::Rating(eAttributes attribute) const {
    return PlayerDataManager::Instance()
        ->GetPlayerBattingAttributes(_batter->PlayerData()->Id())
        ->GetAttribute(attribute);
}

// The floor of 1 keeps the division in PositionStandardDeviation finite for a rating of 0.
float BatterStrategy::Contact() const {
    return std::max(Rating(eAttributes::Contact), 1.0f);
}

// Each read leaves the figure in the working record, so that the debug page shows what the last decision weighed.
float BatterStrategy::StrikeZoneSwingProbability() const {
    return _info->ZSwingPercent = Rating(eAttributes::ZSwing) *
                                  Match().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiZSwingFactor);
}

float BatterStrategy::OutsideStrikeZoneSwingProbability() const {
    return _info->OSwingPercent = Rating(eAttributes::OSwing) *
                                  Match().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiOSwingFactor);
}

// The error grows as Contact falls: a rating of 50 gives a factor of 1 and one of 25 a factor of
// 3. Reset uses the result as the two ends of a Range draw. The tuning is in inches, the result in
// metres.
float BatterStrategy::PositionStandardDeviation() const {
    return (kBestContact / Contact() - 1.0f) * Match().AIBatterConstants()->ContactSkillStandardDeviation() *
           Match().GetAiDifficultyValue(eDifficultyConstantType::ePositioningOffsetStandardDeviation) * kInchToMeter;
}

float BatterStrategy::GetSwingTime(BatConstants::SwingType type) const {
    if (type == BatConstants::SwingType::Bunt) {
        return Match().AIBatterConstants()->BuntAnimationTimeDelay();
    }
    // Half the sweep brings the bat square to the pitch. Delays of 0.1 and 0.3 seconds give 0.1,
    // whatever the coverage angle.
    return Match().SwingContext()->SwingCoverageAngle() * 0.5f * engine::kDegToRad / _angularVelocity;
}

// Clearing the decision is what allows Update to decide again.
void BatterStrategy::Reset() {
    const float deviation = PositionStandardDeviation();
    _info->PositionOffset = engine::PlayRandom().Range(-deviation, deviation);
    _swingTime = DrawSwingTime();
    _swingDecision = eSwingDecision::None;
    _batterDisplacement = engine::kZero;
    const float aim = DrawForSwing();
    _battingInput = {aim <= kAimLowShare ? -1.0f : (aim <= kAimLevelShare ? 0.0f : 1.0f), 0.0f};
}

float BatterStrategy::DrawSwingTime() const {
    const SwingContext& swing = *Match().SwingContext();
    if (swing.DisableAiModifications()) {
        return GetSwingTime(BatConstants::SwingType::Swing);
    }
    if (const std::optional<float> forcedTiming = Presentation::TutorialSwingTiming()) {
        // The forced timing picks a fixed point between the lowest and highest roll, and the cast
        // drops the fraction: with rolls from 1 to 20, a timing of 0.5 gives 10.5 and so a roll of
        // 10.
        const float forcedRoll = engine::Lerp(static_cast<float>(swing.MinimumDiceRoll()),
                                              static_cast<float>(swing.MaximumDiceRoll()), *forcedTiming);
        return swing.GetTimingFromBandSize(static_cast<int>(forcedRoll), Contact());
    }
    const int roll = engine::PlayRandom().Range(swing.MinimumDiceRoll(), swing.MaximumDiceRoll());
    return swing.GetTimingFromBandSize(roll, Contact());
}

void BatterStrategy::Update(float deltaTime) {
    _sweetSpot = ComputeSweetSpot();
    const float timeToImpact = TimeToImpact();
    if (timeToImpact >= Match().SwingContext()->SwingMovementDelay()) {
        _batterDisplacement = OnGround(LateralDisplacement(deltaTime));
    }
    if (!Match().WasBallPitched() || _swingDecision != eSwingDecision::None) {
        return;
    }
    const GameSetup& setup = GameSetup::Current();
    if (setup.BattingPractice() && setup.BattingPracticeForceHitVelocity()) {
        // A forced velocity needs no timing, so the decision is taken as soon as the ball is
        // pitched. If the setting is None, the question is asked again at the next update.
        _swingDecision = PracticeDecision();
    } else if (IsTimeToDecide(timeToImpact)) {
        _swingDecision = Decide();
    }
}

// Points from the batter to the side where he holds out the bat: his right if he bats
// right-handed, otherwise his left.
engine::Vec2 BatterStrategy::Side() const {
    return engine::Normalized(Ground(_batter->GetTransform_Right())) * (_batter->BattingRightHanded() ? 1.0f : -1.0f);
}

engine::Vec2 BatterStrategy::ComputeSweetSpot() const {
    const float ratio = SwingTuning(*_batter).DistanceQualityMiddlePositionRatio();
    if (const SwingInfo& swing = _batter->SwingInfo(); _swingDecision == eSwingDecision::Swing && swing.IsSwinging) {
        // During a swing the bat's real place is read from the segment that BattingSimulation
        // publishes on the runner.
        return engine::Lerp(swing.CurrentBatSegBegin, swing.CurrentBatSegEnd, ratio);
    }
    const BatConstants& bat = *Match().BatConstants();
    // Without a swing the bat is imagined held straight out. A bat of 0.8 with a handle of 0.2 and
    // a ratio of 0.75 puts the spot 0.8 from the batter.
    return _batter->GetXZPosition() + Side() * (bat.BatLength() * ratio + bat.BatHandleLength());
}

float BatterStrategy::TimeToImpact() const {
    const Vozazezi& ball = *Match().Vozazezi();
    const engine::Vec2 stance = _batter->GetXZPosition();
    // The impact is where the ball's path meets the line from the batter through his sweet spot.
    // The distance to it has no sign, so the time does not turn negative once the ball is past.
    const engine::Vec2 impact =
        CrossingOf(ball.GetXZPosition(), Ground(ball.PitchVelocity()), stance, _sweetSpot - stance)
            .value_or(engine::Vec2(0.0f));
    return engine::Distance(impact, ball.GetXZPosition()) / ball.PitchData()->Speed;
}

engine::Vec2 BatterStrategy::LateralDisplacement(float deltaTime) const {
    const engine::Vec2 ball = Match().Vozazezi()->GetXZPosition();
    // A ball level with him or behind him no longer moves him.
    if (engine::Dot(Ground(_batter->GetTransform_Forward()), ball - _batter->GetXZPosition()) <= 0.0f) {
        return engine::Vec2(0.0f);
    }
    // Only the part of the gap along his side counts, and the step is capped by his speed. A gap
    // of 0.3 with an error of 0.05 asks for 0.35, but at speed 1 a frame of 0.02 seconds allows
    // 0.02.
    return engine::ClampLength(Side() * (engine::Dot(Side(), ball - _sweetSpot) + _info->PositionOffset),
                               _batter->BatterLateralMovementSpeed() * deltaTime);
}

bool BatterStrategy::IsTimeToDecide(float timeToImpact) const {
    // The origin stands for the end of the flight: with the rubber 18 away from it, a ball 9 from
    // the rubber has flown half.
    const float shareFlown = engine::Distance(_pitchingRubberCenter, Match().Vozazezi()->GetXZPosition()) /
                             engine::Length(_pitchingRubberCenter);
    return timeToImpact <= _swingTime && shareFlown >= SwingTuning(*_batter).SwingWaitMinDistance();
}

BatterStrategy::eSwingDecision BatterStrategy::Decide() const {
    // The tutorial comes before the other switches. A timing at either extreme means no swing at
    // all; a value between them has already shaped the swing time and lets the checks below go on.
    if (const std::optional<float> forcedTiming = Presentation::TutorialSwingTiming()) {
        const float ratio = *forcedTiming;
        if (engine::Approximately(ratio, 0.0f) || engine::Approximately(ratio, 1.0f)) {
            return eSwingDecision::LetPass;
        }
    }
    if (Match().BatterNoSwing()) {
        return eSwingDecision::LetPass;
    }
    return PracticeDecision() != eSwingDecision::None ? PracticeDecision() : JudgePitch();
}

BatterStrategy::eSwingDecision BatterStrategy::JudgePitch() const {
    const Vozazezi& ball = *Match().Vozazezi();
    const engine::Vec2 zone = Ground(Match().StrikeZoneCollider()->GetNode().Position());
    // The sideways speed is added to the path here, unlike in TimeToImpact. The crossing is taken
    // on the ground plane, so the height of the pitch plays no part.
    const auto crossing =
        CrossingOf(ball.GetXZPosition(), Ground(ball.PitchVelocity() + ball.PitchRight() * ball.LateralSpeed()), zone,
                   BallController::ZoneRight(Match()));
    if (!crossing) {
        return eSwingDecision::LetPass;
    }
    _info->SwingPercent = GetSwingProbability(engine::Distance(*crossing, zone));
    // A probability of 0.7 swings on a draw of 0.7 or lower.
    return _info->SwingPercent >= DrawForSwing() ? eSwingDecision::Swing : eSwingDecision::LetPass;
}

// The probability runs in straight pieces that meet at the tuning distances, which are in inches.
float BatterStrategy::GetSwingProbability(float distance) const {
    const AIBatterConstants& tuning = *Match().AIBatterConstants();
    const float inches = distance / kInchToMeter;
    if (inches <= tuning.ZSwingDistance()) {
        _info->StrikeZone = "ZSwing";
        // The centre of the zone uses the bare rating and the edge the one scaled by difficulty,
        // so difficulty weighs more the farther out the pitch crosses.
        return engine::Lerp(Rating(eAttributes::ZSwing) * tuning.ZProbabilityFactor(), StrikeZoneSwingProbability(),
                            inches / tuning.ZSwingDistance());
    }
    if (inches <= tuning.OSwingDistance()) {
        _info->StrikeZone = "OSwing";
        return engine::Lerp(StrikeZoneSwingProbability(), OutsideStrikeZoneSwingProbability(),
                            engine::InverseLerp(tuning.ZSwingDistance(), tuning.OSwingDistance(), inches));
    }
    if (inches < tuning.OutOfRangeSwingDistance()) {
        _info->StrikeZone = "Out Of Range";
    }
    // Beyond the outer distance the chance fades to nothing: with limits of 10 and 20 inches and
    // 0.2 at the first, a pitch at 15 gets 0.1.
    return engine::Lerp(OutsideStrikeZoneSwingProbability(), 0.0f,
                        engine::InverseLerp(tuning.OSwingDistance(), tuning.OutOfRangeSwingDistance(), inches));
}

}  // namespace game
