#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_table.h"
#include "framework/core/log.h"
#include "game/data/team_extension.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise.h"
#include "game/season/postseason.h"
#include "game/season/postseason_series.h"
#include "game/season/season.h"
#include "game/ui/framework/ui_session.h"
#include "game/ui/screens/season_hub/season_tile_standings.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"

namespace game {

namespace {

const char* FranchiseTileFlag(bool value) {
    return value ? "True" : "False";
}

void WriteFranchiseTileLabel(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

std::string DivisionName(eDivision division) {
    switch (division) {
        case eDivision::East:
            return engine::Localize("SeasonStandingDivisionNameEast");
        case eDivision::Central:
            return engine::Localize("SeasonStandingDivisionNameCentral");
        case eDivision::West:
            return engine::Localize("SeasonStandingDivisionNameWest");
        default:
            return " ";
    }
}

std::string Formatted(std::string_view key, const auto&... values) {
    return fmt::format(fmt::runtime(engine::Localize(key)), values...);
}

}  // namespace

ENGINE_TYPE(FranchiseTile_TransitionStates, engine::Component) {
    type.Field("SubTitle", &FranchiseTile_TransitionStates::SubTitle);
    type.Field("RightScore", &FranchiseTile_TransitionStates::RightScore);
    type.Field("RightScoreVexaSeries", &FranchiseTile_TransitionStates::RightScoreVexaSeries);
    type.Field("RightRatingTitle", &FranchiseTile_TransitionStates::RightRatingTitle);
    type.Field("RightRating", &FranchiseTile_TransitionStates::RightRating);
    type.Field("Standings", &FranchiseTile_TransitionStates::Standings);
    type.Field("TrophyImage", &FranchiseTile_TransitionStates::TrophyImage);
    type.Field("PostSeasonImage", &FranchiseTile_TransitionStates::PostSeasonImage);
}

void FranchiseTile_TransitionStates::SetRightScore(engine::Label* label, const PostseasonSeries* series) {
    if (label == nullptr) {
        return;
    }
    if (series == nullptr) {
        label->SetText({});
        return;
    }
    int left = series->GetWins(ePostseasonSeriesSide::OtherTeam);
    int right = series->GetWins(ePostseasonSeriesSide::HomeFieldAdvantageTeam);
    // The wild card is a single game: its score stands for the series.
    if (series->Level() == ePostseasonLevel::WildCardSeries && !series->GameResults().empty()) {
        left = series->GameResults().front().AwayTeamScore();
        right = series->GameResults().front().HomeTeamScore();
    }
    label->SetText(fmt::format("{0} {1}-{2} {3}", eTeamExtension::GetCodeName(series->OtherTeam()), left, right,
                               eTeamExtension::GetCodeName(series->HomeFieldAdvantageTeam())));
}

void FranchiseTile_TransitionStates::OnCreate() {
    framework::Log::Info("FranchiseTile_TransitionStates Awake SeasonState: {0} Initialized: {1}",
                         engine::EnumName(SeasonState), FranchiseTileFlag(Initialized));
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void FranchiseTile_TransitionStates::OnStart() {
    framework::Log::Info("FranchiseTile_TransitionStates Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), FranchiseTileFlag(Ready), FranchiseTileFlag(Initialized));
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void FranchiseTile_TransitionStates::SetState(eGameMode gameMode, eSeasonState state) {
    GameMode = gameMode;
    SeasonState = state;
    if (Standings) {
        Standings->SetState(gameMode, state, false, true);
    }
    const bool enable = Redraw();
    framework::Log::Info(
        "FranchiseTile_TransitionStates SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
        engine::EnumName(state), FranchiseTileFlag(Ready), FranchiseTileFlag(Initialized), FranchiseTileFlag(enable));
    GetNode().SetActive(enable);
}

void FranchiseTile_TransitionStates::CollapseEmptyLines() const {
    for (engine::Label* label : {RightScore.Get(), RightScoreVexaSeries.Get(), RightRating.Get()}) {
        if (label != nullptr) {
            label->GetNode().SetActive(!label->Text().empty());
        }
    }
    if (RightRatingTitle) {
        RightRatingTitle->GetNode().SetActive(RightRatingTitle->IsEnabled());
    }
}

bool FranchiseTile_TransitionStates::Redraw() {
    bool populated = false;
    const User* user = UISession::MainUser();
    if (user != nullptr && SeasonStateExt::IsTransition(SeasonState)) {
        if (GameMode == eGameMode::Franchise) {
            const std::shared_ptr<Season>& season = user->GameProgress()->Franchise()->CurrentSeason();
            Populate(season.get(), season->Postseason().get());
            CollapseEmptyLines();
            populated = true;
        } else if (const std::shared_ptr<Postseason> postseason = user->GameProgress()->StandalonePostseason();
                   postseason->Initialized()) {
            Populate(nullptr, postseason.get());
            CollapseEmptyLines();
            populated = true;
        }
    }
    Initialized = Ready;
    return populated;
}

void FranchiseTile_TransitionStates::Populate(const Season* season, const Postseason* postseason) {
    WriteFranchiseTileLabel(RightScore.Get(), {});
    WriteFranchiseTileLabel(RightScoreVexaSeries.Get(), {});
    WriteFranchiseTileLabel(RightRating.Get(), {});
    if (RightRatingTitle) {
        RightRatingTitle->SetEnabled(false);
    }
    if (TrophyImage) {
        TrophyImage->GetNode().SetActive(false);
    }
    // A stand-alone postseason has no season of its own: it is played in the first year of a franchise.
    const int year = season != nullptr ? season->CurrentYear() : Franchise::kCurrentYear;

    if (SeasonState == eSeasonState::AllSeasonsCompleted) {
        WriteFranchiseTileLabel(SubTitle.Get(), Formatted("FranchiseFinishedTileDetails", Franchise::kMaxNumSeasons));
        if (RightRatingTitle) {
            RightRatingTitle->SetEnabled(true);
        }
        WriteFranchiseTileLabel(RightRating.Get(), FranchiseOverPopupUIView::FranchiseGrade(
                                                       *UISession::MainUser()->GameProgress()->Franchise()));
        return;
    }
    if (postseason != nullptr && postseason->Initialized()) {
        const std::shared_ptr<PostseasonSeries>& final = postseason->GetVexaSeries();
        if (final && final->IsComplete()) {
            if (TrophyImage) {
                TrophyImage->GetNode().SetActive(true);
            }
            const eTeam winner = final->Winner();
            WriteFranchiseTileLabel(
                SubTitle.Get(),
                winner == postseason->ChosenUserTeam()
                    ? Formatted("CongratulationsYear", year)
                    : Formatted("LostVexaSeriesTeamYear", engine::ToUpper(eTeamExtension::GetTeamName(winner)), year));
            SetRightScore(RightScoreVexaSeries.Get(), final.get());
        } else if (const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries()) {
            WriteFranchiseTileLabel(
                SubTitle.Get(),
                Formatted("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level())));
            SetRightScore(RightScore.Get(), series.get());
        }
        return;
    }
    if (season == nullptr) {
        return;
    }
    bool wildCard = false;
    if (season->UserWillAdvanceToPostseason(wildCard)) {
        const eTeam team = season->ChosenUserTeam();
        const std::string league = engine::Localize(eTeamExtension::GetLeague(team) == eLeague::National
                                                        ? "SeasonStandingNationalDivisionPrefix"
                                                        : "SeasonStandingAmericanDivisionPrefix");
        WriteFranchiseTileLabel(SubTitle.Get(),
                                wildCard ? Formatted("AdvancingToPlayoffsYearLeagueWildCard", year, league)
                                         : Formatted("AdvancingToPlayoffsYearLeagueDivisionChampion", year, league,
                                                     DivisionName(eTeamExtension::GetDivision(team))));
        return;
    }
    WriteFranchiseTileLabel(SubTitle.Get(), Formatted("EndOfRegularSeasonYear", year));
}

}  // namespace game
