/*
 * Plans one computer pitch each time the task starts. PrePitch draws a type, a side, a difficulty
 * band and whether to aim inside the zone, then combines them with a random base pitch and hands
 * the result to the PitcherBT with a waiting time and a spot on the rubber. The type is drawn in
 * two stages, first a group by weight and then a pitch within that group. The speed group is
 * remembered in lastPitchSpeed, which shifts the weights of the next draw.
 */
#include "game/batting/pitching/pre_pitch_action.h"

#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "utils/math/math_utils.h"

namespace game {

namespace {

using Skill = eDifficultyConstantType;

// Side, band and zone draw from the simulation's generator, while type and double curve use
// PlayRandom. Moving a draw from one to the other, or reordering draws, changes the sequence that
// later choices receive.
float DrawForPitch() {
    return SimulationManager::Instance()->RandomGenerator().NextGlobalFloat();
}

/// 0-2 and 1-2.
bool IsPitchersCount(const BallGameModel& match) {
    const AtBat& atBat = *match.CurrentAtBat();
    return atBat.Strikes() == 2 && atBat.Balls() <= 1;
}

/// 2-0, 3-0 and 3-1.
bool IsHittersCount(const BallGameModel& match) {
    const AtBat& atBat = *match.CurrentAtBat();
    return atBat.Balls() - atBat.Strikes() >= 2;
}

bool ThrowsDoubleCurve(const BallGameModel& match, const PitchingAttributes& ratings) {
    const DoubleCurveConstants& tuning = PitchCalculator::Instance()->PitchConstants()->DoubleCurveConstants();
    // The rating is tested first, so a pitcher below the minimum uses up no random number. The two
    // chances add up: 0.10 and 0.05 give a double curve for draws below 0.15.
    return ratings.Curve() >= tuning.MinCurveRating() &&
           engine::PlayRandom().Value() <
               tuning.DoubleCurveChance() + match.GetAiDifficultyValue(Skill::eDoubleCurveChance);
}

// Subtracts each probability from the draw until nothing is left. With a bound of 1.0 and
// probabilities 0.5, 0.3 and 0.2, a draw of 0.6 leaves 0.1 and then -0.2, which picks the second
// type. The bound should be the sum of the group's probabilities, and the group must not be empty.
eAiPitchType DrawFromRepertoire(const PitchingAttributes& ratings, std::span<const eAiPitchType> group, float bound) {
    float left = engine::PlayRandom().Range(0.0f, bound);
    for (const eAiPitchType type : group) {
        left -= ratings.GetPitchTypeProbability(type);
        if (left <= 0.0f) {
            return type;
        }
    }
    // Reached when the draw outlasts the probabilities, through rounding or a bound above their
    // sum.
    return group.back();
}

}  // namespace

ENGINE_TYPE(PrePitchAction, engine::ActionTask) {}

void PrePitchAction::PrePitch() {
    const BallGameModel& match = Match();
    const PlayerData& pitcher = *_fielder->PlayerData();
    const auto ratings = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(pitcher.Id());
    AiPitchData::Intent intent{.type = NextPitchType(*ratings), .throwSide = pitcher.ThrowSide()};
    intent.side = DrawForPitch() <= match.GetAiDifficultyValue(Skill::ePitchToOppositeSidePourcentage)
                      ? ePitchSide::Opposite
                      : ePitchSide::PitcherSide;
    intent.band = ChooseBand(*ratings);
    // Comes after the draws but before the type is used, so the double curve, the base pitch and
    // the zone all follow the fastball. lastPitchSpeed still holds the group that was drawn.
    if (match.AlwaysPitchStraight()) {
        intent.type = eAiPitchType::FourSeamFastBall;
        intent.band = eZoneDifficulty::Easy;
    }
    intent.doubleCurve = intent.type == eAiPitchType::Curveball && ThrowsDoubleCurve(match, *ratings);
    const auto basePitch =
        PitchCalculator::Instance()->GetRandomPitch(AiPitchTypeExt::GetSpeedType(intent.type), *_fielder);
    intent.inZone = ThrowInZone(intent.type);

    const auto pitch = std::make_shared<AiPitchData>(match, *basePitch, intent);
    PitcherBT& tree = *_fielder->PitcherBT();
    tree.SetPitchData(pitch);
    tree.SetTimeBeforePitch(match.AiPitcherConstants()->WaitTimeBeforePitch());
    // The offset runs along the ground in the zone's right-hand direction from the default mound
    // position, not from where he stands now, so offsets do not build up from pitch to pitch.
    tree.SetPitcherTargetPosition(match.GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position() +
                                  OnGround(BallController::ZoneRight(match)) * pitch->PitcherTargetOffset);
}

eAiPitchType PrePitchAction::NextPitchType(const PitchingAttributes& ratings) {
    GameSetup& setup = GameSetup::Current();
    if (!setup.BattingPractice() ||
        !(setup.BattingPracticeForcePitchLateralSpeed() || setup.BattingPracticeForcePitchType())) {
        // The setup carries the type in ordinary games too: it is written here and read back
        // below. When practice forces a type or lateral speed, the stored type stays as it is, and
        // lastPitchSpeed is not updated either.
        setup.SetBattingPracticePitchType(ChoosePitchType(ratings));
    }
    return setup.BattingPracticePitchType();
}

PrePitchAction::GroupWeights PrePitchAction::WeighGroups(const PitchingAttributes& ratings) const {
    const PitchDecisionInfo& tuning = Match().AiPitcherConstants()->PitchDecision();
    const auto& from = tuning.AttributeThresholds;
    const auto& bonus = tuning.ThresholdBonuses;
    const auto weigh = [](float rating, float threshold, float factor) {
        // Reaching the threshold scales the whole rating, not just the part above it: with
        // threshold 70 and factor 1.5, a rating of 80 weighs 120 while 69 stays 69.
        return rating >= threshold ? rating * factor : rating;
    };
    // The values are matched to GroupWeights by position, so their order must follow its fields.
    GroupWeights weights{weigh(ratings.Curve(), from.curveAttThreshold, bonus.curveAttBonus),
                         weigh(ratings.PitchFast(), from.fastAttThreshold, bonus.fastAttBonus),
                         weigh(ratings.PitchMedium(), from.mediumAttThreshold, bonus.mediumAttBonus),
                         weigh(ratings.Sink(), from.dropAttThreshold, bonus.dropAttBonus)};
    // Rewards a change of pace: fast gains after slow, and slow after fast. After a medium or
    // curving pitch both factors are 1.
    if (ratings.SpeedDiff() >= from.speedDiffAttThreshold) {
        weights.fast *= lastPitchSpeed == PitchSpeedType::Slow ? tuning.SpeedDiffBonuses.fastSpeedDiffBonus : 1.0f;
        weights.slow *= lastPitchSpeed == PitchSpeedType::Fast ? tuning.SpeedDiffBonuses.dropSpeedDiffBonus : 1.0f;
    }
    // A pitcher's count leaves medium unscaled and a hitter's count leaves slow unscaled, yet
    // their shares still move because the draw runs over the sum. At other counts, such as 3-2,
    // nothing is scaled.
    if (IsPitchersCount(Match())) {
        weights.curve *= tuning.TwoStrikeLogic.curvePitchLikeliness;
        weights.fast *= tuning.TwoStrikeLogic.fastPitchLikeliness;
        weights.slow *= tuning.TwoStrikeLogic.slowPitchLikeliness;
    } else if (IsHittersCount(Match())) {
        weights.curve *= tuning.ZeroOrOneStrikeLogic.curvePitchLikeliness;
        weights.fast *= tuning.ZeroOrOneStrikeLogic.fastPitchLikeliness;
        weights.medium *= tuning.ZeroOrOneStrikeLogic.mediumPitchLikeliness;
    }
    return weights;
}

eAiPitchType PrePitchAction::ChoosePitchType(const PitchingAttributes& ratings) {
    // Must precede any write to lastPitchSpeed, since the weights depend on the previous pitch's
    // group.
    const GroupWeights weights = WeighGroups(ratings);
    // The weights lie end to end on one line. For curve 60, fast 120, medium 50 and slow 70, a
    // draw of 150 out of 300 is past 60 but within 180, so the pitch is fast.
    const float draw = engine::PlayRandom().Range(0.0f, weights.curve + weights.fast + weights.medium + weights.slow);
    if (draw <= weights.curve) {
        lastPitchSpeed = PitchSpeedType::None;
        return DrawFromRepertoire(ratings, AiPitchTypeExt::GetPitchTypes(eCurveType::GloveSideHeavy),
                                  ratings.PitchCurveProbabilityUpper());
    }
    // Slow is the default and takes whatever lies beyond the other three weights.
    float bound = ratings.PitchSlowProbabilityUpper();
    lastPitchSpeed = PitchSpeedType::Slow;
    if (draw <= weights.curve + weights.fast) {
        bound = ratings.PitchFastProbabilityUpper();
        lastPitchSpeed = PitchSpeedType::Fast;
    } else if (draw <= weights.curve + weights.fast + weights.medium) {
        bound = ratings.PitchMediumProbabilityUpper();
        lastPitchSpeed = PitchSpeedType::Medium;
    }
    return DrawFromRepertoire(ratings, AiPitchTypeExt::GetPitchTypes(lastPitchSpeed), bound);
}

eZoneDifficulty PrePitchAction::ChooseBand(const PitchingAttributes& ratings) const {
    const float draw = DrawForPitch();
    // With a strike probability of 65 and a divider of 100, wildness is 0.35, and draws up to 0.35
    // are hard. The divider must not be zero.
    const float wildness =
        1.0f - ratings.StrikeProbability() / Match().GetAiDifficultyValue(Skill::ePitcherStatsDividerToGetPourcentage);
    bool isHard = draw <= wildness;
    if (Match().AiPitcherConstants()->UseNormalDistributedHardinessPitchZone()) {
        // Replaces the plain result with one from a bell-shaped sample, reusing the first draw and
        // taking a second. Both ends count as hard: with a tail of 0.2, samples up to 0.2 or from
        // 0.8 do. A tail of 0.5 or more makes every sample hard.
        const float sample = utils::MathUtils::BoxMuller(draw, DrawForPitch(), 0.5f, wildness);
        const float tail = Match().GetAiDifficultyValue(Skill::ePitchGlobalHardPourcentage);
        isHard = sample <= tail || sample >= 1.0f - tail;
    }
    return isHard ? eZoneDifficulty::Hard : eZoneDifficulty::Easy;
}

bool PrePitchAction::ThrowInZone(eAiPitchType type) const {
    const AIPitcherConstants& tuning = *Match().AiPitcherConstants();
    float chance = Match().GetAiDifficultyValue(Skill::eGlobalAiZoneFactor);
    const bool isOutPitch = AiPitchTypeExt::GetSpeedType(type) == PitchSpeedType::Fast ||
                            AiPitchTypeExt::GetCurveType(type) != eCurveType::None;
    // On 0-2 and 1-2 a straight pitch that is not fast keeps the global factor, because the
    // hitter's count below cannot hold at the same time.
    if (IsPitchersCount(Match()) && isOutPitch) {
        chance *= tuning.PitchDecision().TwoStrikeLogic.insideZonePitchLikeliness;
    } else if (IsHittersCount(Match())) {
        chance *= tuning.PitchDecision().ZeroOrOneStrikeLogic.insideZonePitchLikeliness;
    }
    // The draw is made even when the zone is forced, so that setting does not shift the
    // generator's sequence.
    return DrawForPitch() <= chance || tuning.AlwaysAimAtStrikeZone();
}

}  // namespace game
