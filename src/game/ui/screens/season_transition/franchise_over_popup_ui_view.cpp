#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"

#include "engine/core/data/registry.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/season_enums.h"
#include "game/season/season_summary.h"
#include "game/season/simulation/sim_data_context.h"

namespace game {

namespace {

constexpr float kGradeTolerance = 1e-3f;

}  // namespace

ENGINE_TYPE(FranchiseOverPopupUIView, PopupUIView) {}

void FranchiseOverPopupUIView::AccumulateStats(const Franchise& franchise, AccumulatedStats& stats, int& seasonsPlayed,
                                               int& rating) {
    const int currentYear = franchise.CurrentSeason()->CurrentYear();
    seasonsPlayed = 0;
    rating = 0;
    for (int year = Franchise::kCurrentYear; year < Franchise::kCurrentYear + Franchise::kMaxNumSeasons; ++year) {
        const bool played = currentYear >= year;
        if (played) {
            ++seasonsPlayed;
        }
        rating += CalculateSeasonRating(franchise, year - Franchise::kCurrentYear, played, stats);
    }
}

int FranchiseOverPopupUIView::CalculateSeasonRating(const Franchise& franchise, int seasonIdx, bool played,
                                                    AccumulatedStats& stats) {
    const std::vector<SeasonSummaryItem>& summaries = franchise.SeasonSummaries()->Summaries();
    if (!played || seasonIdx < 0 || seasonIdx >= static_cast<int>(summaries.size())) {
        return 0;
    }
    const SeasonSummaryItem& summary = summaries[seasonIdx];
    const FranchiseGradingTunables& tunables = SimDataContext::Current().FranchiseGradingTunables;
    const int seasonLength = SeasonTypeExt::GetLength(franchise.CurrentSeason()->SeasonType(), false);
    stats.AtBats += summary.Batting_AtBats;
    stats.Hits += summary.Batting_Hits;
    stats.EarnedRuns += summary.Pitching_EarnedRuns;
    stats.OutsRecorded += summary.Pitching_OutRecorded;
    stats.RegularSeason_PossibleGames += seasonLength;
    stats.RegularSeason_Wins += summary.RegularSeasonWins;
    if (summary.FinalSeries == ePostseasonLevel::None) {
        const float share = static_cast<float>(summary.RegularSeasonWins) / static_cast<float>(seasonLength);
        return static_cast<int>(share * static_cast<float>(tunables.DidNotAdvanceMaxPoints));
    }

    ++stats.PostSeasonAppearances;
    stats.PostSeason_Wins += summary.PostSeasonWins;
    stats.PostSeason_Games += summary.PostSeasonGames;
    if (summary.WildCardAppearance) {
        ++stats.WildCardAppearances;
        if (summary.FinalSeries != ePostseasonLevel::WildCardSeries) {
            ++stats.WC_Wins;
        }
    }
    using enum eFranchiseGradeFinalPlayoffResult;
    eFranchiseGradeFinalPlayoffResult result = WC_eliminated;
    switch (summary.FinalSeries) {
        case ePostseasonLevel::DivisionSeries:
            result = DS_eliminated;
            break;
        case ePostseasonLevel::ChampionshipSeries:
            result = CS_eliminated;
            ++stats.DS_Wins;
            break;
        case ePostseasonLevel::VexaSeries:
            result = summary.VexaSeriesWinner == franchise.CurrentSeason()->ChosenUserTeam() ? VS_Win : VS_Loss;
            stats.WS_Wins += static_cast<int>(result == VS_Win);
            ++stats.DS_Wins;
            ++stats.CS_Wins;
            break;
        default:
            break;
    }
    const auto index = static_cast<std::size_t>(result);
    if (index >= tunables.PlayoffPointAwards.size()) {
        return 0;
    }
    const FranchiseGradeFinalPlayoffAward& award = tunables.PlayoffPointAwards[index];
    const int bonus = summary.WildCardAppearance || result == WC_eliminated ? 0 : award.DivisionChampBonusPoints;
    return award.Points + bonus;
}

std::string FranchiseOverPopupUIView::ConvertRatingToGrade(int rating) {
    const auto& thresholds = SimDataContext::Current().FranchiseGradingTunables.GradeThresholds;
    for (auto threshold = thresholds.rbegin(); threshold != thresholds.rend(); ++threshold) {
        // A share such as 0.36 is not exact in a float: a rating of exactly 36 points still earns its grade.
        if (static_cast<float>(rating) + kGradeTolerance >= threshold->ThresholdPct * 100.0f) {
            return threshold->GradeText;
        }
    }
    return "F";
}

std::string FranchiseOverPopupUIView::FranchiseGrade(const Franchise& franchise) {
    AccumulatedStats stats;
    int seasonsPlayed = 0;
    int rating = 0;
    AccumulateStats(franchise, stats, seasonsPlayed, rating);
    return ConvertRatingToGrade(rating / std::max(seasonsPlayed, 1));
}

}  // namespace game
