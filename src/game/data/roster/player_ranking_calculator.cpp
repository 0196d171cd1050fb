/*
 * Turns a player's attributes and season statistics into a single rating for pitching, fielding,
 * batting or overall. GetPlayerRanking is the entry point: it checks that the tuning constants are
 * set and picks the formula. The formulas read attributes and statistics through PlayerDataManager
 * and take their weights from the PlayerRankingConstants asset, so balance can be tuned there.
 * Missing attributes give a rating of 0, while missing statistics only drop the part that depends
 * on them.
 */
#include "game/data/roster/player_ranking_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"

namespace game {

ENGINE_TYPE(PlayerRankingConstants, engine::Asset) {
    // The strings are the registered field names and are independent of the C++ members; renaming
    // a member does not rename its field, and the spelling has to be kept as it is.
    type.Field("_pitchingStrikeProbabilityPower", &PlayerRankingConstants::PitchingStrikeProbabilityPower);
    type.Field("_pitchingSpeedDiffWeight", &PlayerRankingConstants::PitchingSpeedDiffWeight);
    type.Field("_pitchingStrikeZoneWeight", &PlayerRankingConstants::PitchingStrikeZoneWeight);
    type.Field("_pitchingOverallScale", &PlayerRankingConstants::PitchingOverallScale);
    type.Field("_pitchingEraThreshhold", &PlayerRankingConstants::PitchingEraThreshhold);
    type.Field("_pitchingEraMultiplier", &PlayerRankingConstants::PitchingEraMultiplier);
    type.Field("_fieldingOverallScale", &PlayerRankingConstants::FieldingOverallScale);
    type.Field("_battingPowerWeight", &PlayerRankingConstants::BattingPowerWeight);
    type.Field("_battingContactWeight", &PlayerRankingConstants::BattingContactWeight);
    type.Field("_battingOpsWeight", &PlayerRankingConstants::BattingOpsWeight);
    type.Field("_battingStealingThreshhold", &PlayerRankingConstants::BattingStealingThreshhold);
    type.Field("_battingStealingMultiplier", &PlayerRankingConstants::BattingStealingMultiplier);
    type.Field("_overallNonPitchingPrimaryWeight", &PlayerRankingConstants::OverallNonPitchingPrimaryWeight);
    type.Field("_overallNonPitchingSecondaryWeight", &PlayerRankingConstants::OverallNonPitchingSecondaryWeight);
    type.Field("_overallNonPitchingScale", &PlayerRankingConstants::OverallNonPitchingScale);
}

ENGINE_TYPE(PlayerRankingCalculator, engine::Component) {
    ENGINE_FIELD(_rankingConstants);
}

float PlayerRankingCalculator::GetPlayerRanking(eRankingType type, const PlayerData& playerData) const {
    // The rating functions dereference the constants without a check of their own, so this test
    // has to come first.
    if (!_rankingConstants) {
        return 0.0f;
    }
    switch (type) {
        case eRankingType::Pitching:
            return PitchingRating(playerData);
        case eRankingType::Fielding:
            return FieldingRating(playerData);
        case eRankingType::Batting:
            return BattingRating(playerData);
        case eRankingType::Overall:
            // A pitcher's overall rating ignores his bat and glove; everyone else is rated on
            // those two alone.
            return ZarvoTeamPositionExt::IsPitcher(playerData.NaturalPosition()) ? PitchingRating(playerData)
                                                                                 : PositionPlayerRating(playerData);
        default:
            return 0.0f;
    }
}

float PlayerRankingCalculator::PitchingRating(const PlayerData& player) const {
    constexpr float kTopStrikeValue = 10.0f;
    constexpr float kUnratedWildness = 0.5f;
    constexpr int kOutsForAnEra = 30;

    const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(player.Id());
    // A position player rates 0 here even if he has pitching attributes.
    if (!pitching || !ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition())) {
        return 0.0f;
    }
    const PlayerRankingConstants& weights = *_rankingConstants;
    // Clamping to 0..10 keeps the base of the power below from going negative, where a fractional
    // exponent would give NaN.
    const float strikes = std::clamp(pitching->StrikeProbability(), 0.0f, kTopStrikeValue);
    // Strike values of 8 and 10 give 0.2 and 0. A value of 0 counts as unrated and gives the
    // middle value 0.5, not the 1.0 the formula would yield.
    const double wildness = strikes == 0.0f ? kUnratedWildness : (kTopStrikeValue - strikes) / kTopStrikeValue;
    const auto zoneTerm = static_cast<float>(std::pow(wildness, weights.PitchingStrikeProbabilityPower));

    float eraBonus = 0.0f;
    const auto stats = PlayerDataManager::Instance()->GetPlayerStats(player.Id());
    // Thirty outs are ten innings; with fewer, the ERA is left out and the bonus stays 0.
    if (stats && stats->GetTotalStat(eStats::OutsRecorded) >= kOutsForAnEra) {
        // With a threshold of 5 and a multiplier of 2, an ERA of 3 adds 4, while an ERA of 6 adds
        // nothing because the bonus is floored at 0.
        eraBonus = std::max((weights.PitchingEraThreshhold - stats->GetERA()) * weights.PitchingEraMultiplier, 0.0f);
    }
    // Only the better of sink and curve counts, so a pitcher is not marked down for lacking one of
    // them.
    const float stuff =
        (pitching->Stamina() + pitching->PitchFast() + std::max(pitching->Sink(), pitching->Curve())) / 3.0f;
    return (eraBonus + stuff + pitching->SpeedDiff() * weights.PitchingSpeedDiffWeight +
            zoneTerm * weights.PitchingStrikeZoneWeight) *
           weights.PitchingOverallScale;
}

float PlayerRankingCalculator::FieldingRating(const PlayerData& player) const {
    const auto fielding = PlayerDataManager::Instance()->GetPlayerFieldingAttributes(player.Id());
    if (!fielding) {
        return 0.0f;
    }
    // A plain average of the three, then scaled: 60, 70 and 80 give 70 times FieldingOverallScale.
    return (fielding->FieldingAbility() + fielding->FieldingThrowPower() + fielding->FieldingThrowAccuracy()) / 3.0f *
           _rankingConstants->FieldingOverallScale;
}

float PlayerRankingCalculator::BattingRating(const PlayerData& player) const {
    const auto batting = PlayerDataManager::Instance()->GetPlayerBattingAttributes(player.Id());
    if (!batting) {
        return 0.0f;
    }
    const PlayerRankingConstants& weights = *_rankingConstants;
    const auto stats = PlayerDataManager::Instance()->GetPlayerStats(player.Id());
    // Without statistics the OPS part is 0 and the attributes alone make up the rating.
    const float ops = stats ? stats->GetOPS() : 0.0f;
    const float power = (batting->GetAttribute(eAttributes::Pwr_Pull) + batting->GetAttribute(eAttributes::Pwr_Center) +
                         batting->GetAttribute(eAttributes::Pwr_Opp)) /
                        3.0f;
    // Stealing counts only above the threshold, so a slow runner loses nothing.
    const float stealing = std::max(batting->StealingAttribute() - weights.BattingStealingThreshhold, 0.0f);
    // BattingStealingMultiplier is used as a divisor: it must not be zero, and raising it makes
    // stealing count for less. Ten points above the threshold with a value of 5 add 2.
    return power * weights.BattingPowerWeight +
           batting->GetAttribute(eAttributes::Contact) * weights.BattingContactWeight + ops * weights.BattingOpsWeight +
           stealing / weights.BattingStealingMultiplier;
}

float PlayerRankingCalculator::PositionPlayerRating(const PlayerData& player) const {
    const float fielding = FieldingRating(player);
    const float batting = BattingRating(player);
    const PlayerRankingConstants& weights = *_rankingConstants;
    // The weights follow the stronger and the weaker skill, not a fixed one. With weights of 0.75
    // and 0.25, fielding 40 and batting 80 give 70 before scaling, and so do fielding 80 and
    // batting 40.
    return (std::max(fielding, batting) * weights.OverallNonPitchingPrimaryWeight +
            std::min(fielding, batting) * weights.OverallNonPitchingSecondaryWeight) *
           weights.OverallNonPitchingScale;
}

}  // namespace game
