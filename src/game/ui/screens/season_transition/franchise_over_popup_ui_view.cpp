/*
 * Fills the popup that sums up a franchise and works out its letter grade. OnLocalize drives the
 * popup: AccumulateStats walks every possible season, takes points and counters from
 * CalculateSeasonRating and SeasonPoints, and lays out one card per season. The total is averaged
 * over the seasons played and turned into a letter by ConvertRatingToGrade. FranchiseGrade takes
 * the same path without cards, so the letter it gives agrees with the popup's. Leaving goes
 * through HandleBackInput, which closes the popup and runs the listener given to Init.
 */
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/season_enums.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/season_summary.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"

namespace game {

namespace {

// Measured in rating points on the scale of 0 to 100. Ratings are whole numbers, so it only
// matters where a threshold lies within a thousandth of a point above one.
constexpr float kGradeTolerance = 1e-3f;

}  // namespace

ENGINE_TYPE(FranchiseOverPopupUIView, PopupUIView) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(Team);
    ENGINE_FIELD(TeamImage);
    ENGINE_FIELD(SeasonItem);
    ENGINE_FIELD(SeasonItemHorzOffset);
    ENGINE_FIELD(GradeText);
    ENGINE_FIELD(GradeLabel);
    ENGINE_FIELD(Stat0Label);
    ENGINE_FIELD(Stat0Data);
    ENGINE_FIELD(Stat1Label);
    ENGINE_FIELD(Stat1Data);
    ENGINE_FIELD(Stat2Label);
    ENGINE_FIELD(Stat2Data);
    ENGINE_FIELD(Stat3Label);
    ENGINE_FIELD(Stat3Data);
}

ENGINE_TYPE(FranchiseOverSeasonItemVariables, engine::Component) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(RegularSeasonRecord);
    ENGINE_FIELD(PSSeries);
    ENGINE_FIELD(PSSeriesGames);
    ENGINE_FIELD(QuestionMark);
}

void FranchiseOverPopupUIView::Init(std::function<void()> leftListener) {
    PopupUIView::Init();
    LeftListener = std::move(leftListener);
    // Makes the popup ready to report its leaving again, together with the new listener.
    _left = false;
    OnLocalize();
}

void FranchiseOverPopupUIView::OnStart() {
    PopupUIView::OnStart();
    // The labels take their template's texts as the popup comes alive, after its opener has filled it.
    OnLocalize();
    Input().AddEventReceiver(UIInputType::BACK, this, &FranchiseOverPopupUIView::HandleBackInput);
}

bool FranchiseOverPopupUIView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // Only the press itself counts, and only from the primary device; other input is reported as
    // not handled.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    // With an animator the close animation is started and the popup is not destroyed here; without
    // one it goes at once.
    if (auto* animator = GetNode().GetComponent<engine::Animator>()) {
        animator->Play("close", 0);
    } else {
        DestroyPopup();
    }
    OnPopupLeft.Raise();
    // The hub hears of it once, however often back is pressed while the popup closes.
    if (!std::exchange(_left, true) && LeftListener) {
        // The member is emptied before the call, so a listener that calls Init again keeps the new
        // listener it sets.
        std::exchange(LeftListener, nullptr)();
    }
    return true;
}

void FranchiseOverPopupUIView::ClearSeasonItems() {
    // Starts at 1 because the first entry is the template SeasonItem itself, which AccumulateStats
    // uses as the first season's card. Destroying it would leave nothing to copy the next cards
    // from.
    for (std::size_t i = 1; i < SeasonItems.size(); ++i) {
        if (SeasonItems[i]) {
            SeasonItems[i]->SetParent(nullptr);
            engine::Destroy(SeasonItems[i].Get());
        }
    }
    SeasonItems.clear();
}

// Runs from both Init and OnStart, so it has to be repeatable: it rebuilds the cards and starts
// from fresh counters each time. Without a user, a franchise or a current season it leaves the
// popup as it stands.
void FranchiseOverPopupUIView::OnLocalize() {
    const User* user = UISession::MainUser();
    const auto franchise = user != nullptr ? user->GameProgress()->Franchise() : nullptr;
    if (franchise == nullptr || franchise->CurrentSeason() == nullptr) {
        return;
    }
    const eTeam team = franchise->UserTeam();
    if (Team) {
        Team->SetText(engine::ToUpper(eTeamExtension::GetTeamName(team)));
    }
    if (TeamImage) {
        TeamImage->SetTexture(engine::FindResource<engine::Texture>(kIconLocation + eTeamExtension::GetCodeName(team)));
    }
    // AccumulateStats appends to SeasonItems, so the cards of an earlier run must go first or they
    // would pile up.
    ClearSeasonItems();
    AccumulatedStats stats;
    int seasonsPlayed = 0;
    int rating = 0;
    AccumulateStats(*franchise, stats, seasonsPlayed, rating, SeasonItem, SeasonItemHorzOffset, &SeasonItems);
    const auto set = [](const engine::Ref<engine::Label>& label, const std::string& text) {
        if (label) {
            label->SetText(text);
        }
    };
    const int year = franchise->CurrentSeason()->CurrentYear();
    set(Title, fmt::format(fmt::runtime(engine::Localize("FranchiseOverTitle")), year - Franchise::kCurrentYear + 1));
    set(Stat0Label, engine::Localize("RegularSeasonLabel"));
    set(Stat0Data,
        fmt::format("{0}-{1}", stats.RegularSeason_Wins, stats.RegularSeason_PossibleGames - stats.RegularSeason_Wins));
    set(Stat1Label, engine::Localize("PostSeasonTitle"));
    set(Stat1Data, fmt::format("{0}-{1}", stats.PostSeason_Wins, stats.PostSeason_Games - stats.PostSeason_Wins));
    set(Stat2Label, engine::Localize("TeamBattingStatsAvg"));
    set(Stat2Data, PlayerStats::GetAVGasString(stats.AtBats, stats.Hits));
    set(Stat3Label, engine::Localize("TeamPitcherStatsEra"));
    set(Stat3Data, PlayerStats::GetERAasString(stats.EarnedRuns, stats.OutsRecorded));
    set(GradeLabel, engine::Localize("FranchiseOverRatingLabel"));
    set(GradeText, ConvertRatingToGrade(rating / std::max(seasonsPlayed, 1)));
}

// Sets the visibility of each part both ways, since the first card is filled again on every
// OnLocalize and may still show an earlier state.
void FranchiseOverSeasonItemVariables::Init(const Franchise& franchise, int seasonIdx, bool played, int year) {
    if (Title) {
        Title->SetText(std::to_string(year));
    }
    if (QuestionMark) {
        QuestionMark->SetActive(!played);
    }
    const auto show = [](const engine::Ref<engine::Label>& label, bool shown) {
        if (label) {
            label->GetNode().SetActive(shown);
        }
    };
    const auto& summaries = franchise.SeasonSummaries()->Summaries();
    // A season can count as played while it has no summary yet. Its card then shows the year
    // alone, without a question mark and without records.
    if (!played || seasonIdx < 0 || seasonIdx >= static_cast<int>(summaries.size())) {
        show(RegularSeasonRecord, false);
        show(PSSeries, false);
        show(PSSeriesGames, false);
        return;
    }
    const SeasonSummaryItem& summary = summaries[static_cast<std::size_t>(seasonIdx)];
    // Losses are not stored but derived from the season's length: 40 wins in a season of 60 games
    // read "40-20".
    const int length = SeasonTypeExt::GetLength(franchise.CurrentSeason()->SeasonType(), false);
    show(RegularSeasonRecord, true);
    RegularSeasonRecord->SetText(fmt::format("{0}-{1}", summary.RegularSeasonWins, length - summary.RegularSeasonWins));
    // The debug level replaces only the level reached; the winner and the game counts still come
    // from the summary.
    const ePostseasonLevel finalSeries = debugLevel != ePostseasonLevel::None ? debugLevel : summary.FinalSeries;
    const bool reached = finalSeries != ePostseasonLevel::None;
    show(PSSeries, reached);
    show(PSSeriesGames, reached);
    if (!reached || !PSSeries || !PSSeriesGames) {
        return;
    }
    // The last round is told as won or lost, whereas an earlier round is named by its league and
    // level.
    if (finalSeries == ePostseasonLevel::VexaSeries) {
        PSSeries->SetText(
            engine::Localize(summary.VexaSeriesWinner == franchise.UserTeam() ? "NewsPaperWonWS" : "NewsPaperLostWS"));
    } else {
        const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(franchise.UserTeam());
        // Falls back to the American league when the club has no team info.
        PSSeries->SetText(SeasonTile_TwoLogo::GetSeriesString(info ? info->League() : eLeague::American, finalSeries));
    }
    PSSeriesGames->SetText(
        fmt::format("{0}-{1}", summary.FinalSeriesWins, summary.FinalSeriesGames - summary.FinalSeriesWins));
}

// Resets seasonsPlayed and rating but only adds to stats, so callers pass fresh counters. The
// franchise must have a current season, because its year decides which seasons count as played.
void FranchiseOverPopupUIView::AccumulateStats(const Franchise& franchise, AccumulatedStats& stats, int& seasonsPlayed,
                                               int& rating, engine::Node* seasonItem, int seasonItemHorzOffset,
                                               std::vector<engine::Ref<engine::Node>>* seasonItems) {
    const int currentYear = franchise.CurrentSeason()->CurrentYear();
    seasonsPlayed = 0;
    rating = 0;
    // Covers the seasons still to come as well, so that they get cards too; they add no points.
    for (int year = Franchise::kCurrentYear; year < Franchise::kCurrentYear + Franchise::kMaxNumSeasons; ++year) {
        const bool played = currentYear >= year;
        if (played) {
            ++seasonsPlayed;
        }
        const int number = year - Franchise::kCurrentYear;
        rating += CalculateSeasonRating(franchise, number, played, stats);
        if (seasonItem == nullptr) {
            continue;
        }
        engine::Node* card = seasonItem;
        // Season 0 uses the template in place and later ones are copies under the same parent.
        // Offsets are taken from the template, not from the previous card: with an offset of 200,
        // season 2 sits 400 to its right.
        if (number > 0) {
            card = engine::Instantiate(*seasonItem, seasonItem->Parent());
            const engine::Vec3 origin = seasonItem->LocalPosition();
            card->SetLocalPosition({origin.x + static_cast<float>(number * seasonItemHorzOffset), origin.y, 0.0f});
        }
        if (seasonItems != nullptr) {
            seasonItems->emplace_back(card);
        }
        if (auto* variables = card->GetComponent<FranchiseOverSeasonItemVariables>()) {
            variables->Init(franchise, number, played, year);
        }
    }
}

int FranchiseOverPopupUIView::CalculateSeasonRating(const Franchise& franchise, int seasonIdx, bool played,
                                                    AccumulatedStats& stats) {
    const std::vector<SeasonSummaryItem>& summaries = franchise.SeasonSummaries()->Summaries();
    // A season without a summary earns 0 points, yet AccumulateStats has already counted it if it
    // is played, so it still weighs in the average.
    if (!played || seasonIdx < 0 || seasonIdx >= static_cast<int>(summaries.size())) {
        return 0;
    }
    // The length of the current season's type is applied to every season of the franchise.
    return SeasonPoints(summaries[seasonIdx], SeasonTypeExt::GetLength(franchise.CurrentSeason()->SeasonType(), false),
                        franchise.CurrentSeason()->ChosenUserTeam(), SimDataContext::Current().FranchiseGradingTunables,
                        stats);
}

int FranchiseOverPopupUIView::SeasonPoints(const SeasonSummaryItem& summary, int seasonLength, eTeam userTeam,
                                           const FranchiseGradingTunables& tunables, AccumulatedStats& stats) {
    stats.AtBats += summary.Batting_AtBats;
    stats.Hits += summary.Batting_Hits;
    stats.EarnedRuns += summary.Pitching_EarnedRuns;
    stats.OutsRecorded += summary.Pitching_OutRecorded;
    stats.RegularSeason_PossibleGames += seasonLength;
    stats.RegularSeason_Wins += summary.RegularSeasonWins;
    // Missing the postseason earns a share of the maximum, rounded down: 25 wins of 60 with a
    // maximum of 40 give 16 points. The postseason counters stay untouched.
    if (summary.FinalSeries == ePostseasonLevel::None) {
        const float share = static_cast<float>(summary.RegularSeasonWins) / static_cast<float>(seasonLength);
        return static_cast<int>(share * static_cast<float>(tunables.DidNotAdvanceMaxPoints));
    }

    ++stats.PostSeasonAppearances;
    stats.PostSeason_Wins += summary.PostSeasonWins;
    stats.PostSeason_Games += summary.PostSeasonGames;
    if (summary.WildCardAppearance) {
        ++stats.WildCardAppearances;
        // Rounds won are inferred from the last one reached: a wild card club whose run ended
        // later must have won its first series.
        if (summary.FinalSeries != ePostseasonLevel::WildCardSeries) {
            ++stats.WC_Wins;
        }
    }
    using enum eFranchiseGradeFinalPlayoffResult;
    // Stands for a run that ended in the wild card series, which the switch leaves to its default
    // case.
    eFranchiseGradeFinalPlayoffResult result = WC_eliminated;
    switch (summary.FinalSeries) {
        case ePostseasonLevel::DivisionSeries:
            result = DS_eliminated;
            break;
        case ePostseasonLevel::ChampionshipSeries:
            result = CS_eliminated;
            ++stats.DS_Wins;
            break;
        // Getting here implies winning both the division and the championship series, whatever the
        // outcome of this one.
        case ePostseasonLevel::VexaSeries:
            result = summary.VexaSeriesWinner == userTeam ? VS_Win : VS_Loss;
            stats.WS_Wins += static_cast<int>(result == VS_Win);
            ++stats.DS_Wins;
            ++stats.CS_Wins;
            break;
        default:
            break;
    }
    // The result's numeric value is the index into the awards, so the table must follow the enum's
    // order. A result beyond its end earns 0 points, though the counters have been updated by
    // then.
    const auto index = static_cast<std::size_t>(result);
    if (index >= tunables.PlayoffPointAwards.size()) {
        return 0;
    }
    const FranchiseGradeFinalPlayoffAward& award = tunables.PlayoffPointAwards[index];
    // The bonus is for clubs that skipped the wild card round, so either sign of having played in
    // it rules the bonus out.
    const int bonus = summary.WildCardAppearance || result == WC_eliminated ? 0 : award.DivisionChampBonusPoints;
    return award.Points + bonus;
}

std::string FranchiseOverPopupUIView::ConvertRatingToGrade(int rating) {
    const auto& thresholds = SimDataContext::Current().FranchiseGradingTunables.GradeThresholds;
    // Walks from the last threshold to the first and takes the first one met, so the table must be
    // in ascending order. With thresholds of 0.5, 0.7 and 0.9, a rating of 75 fails 90 and stops
    // at 70.
    for (auto threshold = thresholds.rbegin(); threshold != thresholds.rend(); ++threshold) {
        // A share such as 0.36 is not exact in a float: a rating of exactly 36 points still earns its grade.
        if (static_cast<float>(rating) + kGradeTolerance >= threshold->ThresholdPct * 100.0f) {
            return threshold->GradeText;
        }
    }
    // Reached when the rating is below every threshold, or when the table is empty.
    return "F";
}

std::string FranchiseOverPopupUIView::FranchiseGrade(const Franchise& franchise) {
    AccumulatedStats stats;
    int seasonsPlayed = 0;
    int rating = 0;
    AccumulateStats(franchise, stats, seasonsPlayed, rating);
    // Whole-number division drops the fraction: 200 points over 3 seasons rate 66. The lower bound
    // of 1 avoids dividing by zero when no season has been played.
    return ConvertRatingToGrade(rating / std::max(seasonsPlayed, 1));
}

}  // namespace game
