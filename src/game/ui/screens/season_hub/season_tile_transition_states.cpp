#include "game/ui/screens/season_hub/season_tile_transition_states.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/unicode.h"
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
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"

namespace game {

namespace {

const char* TransitionTileFlag(bool value) {
    return value ? "True" : "False";
}

void WriteTransitionTileLabel(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void ShowTransitionTileGraphic(engine::Graphic* graphic, bool shown) {
    if (graphic != nullptr) {
        graphic->GetNode().SetActive(shown);
    }
}

std::string TransitionTileText(std::string_view key, const auto&... values) {
    return fmt::format(fmt::runtime(engine::Localize(key)), values...);
}

std::string TransitionTileDivision(eDivision division) {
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

std::string PlaceSuffix(int place) {
    switch (place) {
        case 1:
            return engine::Localize("FirstInningAbbrv");
        case 2:
            return engine::Localize("SecondInningAbbrv");
        case 3:
            return engine::Localize("ThirdInningAbbrv");
        default:
            return engine::Localize("DefaultInningAbbrv");
    }
}

}  // namespace

ENGINE_TYPE(SeasonTile_TransitionStates, engine::Component) {
    type.Field("Title", &SeasonTile_TransitionStates::Title);
    type.Field("SubTitle", &SeasonTile_TransitionStates::SubTitle);
    type.Field("AdvanceText", &SeasonTile_TransitionStates::AdvanceText);
    type.Field("PlaceText", &SeasonTile_TransitionStates::PlaceText);
    type.Field("WinLossText", &SeasonTile_TransitionStates::WinLossText);
    type.Field("RightScore", &SeasonTile_TransitionStates::RightScore);
    type.Field("RightScoreVexaSeries", &SeasonTile_TransitionStates::RightScoreVexaSeries);
    type.Field("RightRatingTitle", &SeasonTile_TransitionStates::RightRatingTitle);
    type.Field("RightRating", &SeasonTile_TransitionStates::RightRating);
    type.Field("TrophyImage", &SeasonTile_TransitionStates::TrophyImage);
    type.Field("PostSeasonImage", &SeasonTile_TransitionStates::PostSeasonImage);
}

void SeasonTile_TransitionStates::OnCreate() {
    framework::Log::Info("SeasonTile_TransitionStates Awake SeasonState: {0} Initialized: {1}",
                         engine::EnumName(SeasonState), TransitionTileFlag(Initialized));
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void SeasonTile_TransitionStates::OnStart() {
    framework::Log::Info("SeasonTile_TransitionStates Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TransitionTileFlag(Ready), TransitionTileFlag(Initialized));
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void SeasonTile_TransitionStates::SetState(eSeasonState state) {
    SeasonState = state;
    const bool enable = Redraw();
    framework::Log::Info(
        "SeasonTile_TransitionStates SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
        engine::EnumName(state), TransitionTileFlag(Ready), TransitionTileFlag(Initialized),
        TransitionTileFlag(enable));
    GetNode().SetActive(enable);
}

bool SeasonTile_TransitionStates::Redraw() {
    bool hasContent = false;
    const User* user = UISession::MainUser();
    if (user != nullptr && SeasonStateExt::IsTransition(SeasonState)) {
        const std::shared_ptr<Season>& season = user->GameProgress()->Franchise()->CurrentSeason();
        Fill(*season, *season->Postseason());
        hasContent = true;
    }
    Initialized = Ready;
    return hasContent;
}

void SeasonTile_TransitionStates::Fill(const Season& season, const Postseason& postseason) {
    for (engine::Label* label : {AdvanceText.Get(), PlaceText.Get(), WinLossText.Get(), RightScore.Get(),
                                 RightScoreVexaSeries.Get(), RightRating.Get()}) {
        WriteTransitionTileLabel(label, {});
    }
    if (RightRatingTitle) {
        RightRatingTitle->SetEnabled(false);
    }
    ShowTransitionTileGraphic(PostSeasonImage.Get(), false);
    ShowTransitionTileGraphic(TrophyImage.Get(), false);
    SeasonHubView::FranchiseRating.clear();
    const int year = season.CurrentYear();

    if (SeasonState == eSeasonState::AllSeasonsCompleted) {
        Title->SetText(engine::Localize("FranchiseFinishedTileTitle"));
        SubTitle->SetText(TransitionTileText("FranchiseFinishedTileDetails", Franchise::kMaxNumSeasons));
        SeasonHubView::FranchiseRating =
            FranchiseOverPopupUIView::FranchiseGrade(*UISession::MainUser()->GameProgress()->Franchise());
        return;
    }
    if (postseason.Initialized()) {
        const std::shared_ptr<PostseasonSeries>& final = postseason.GetVexaSeries();
        if (final && final->IsComplete()) {
            ShowTransitionTileGraphic(TrophyImage.Get(), true);
            WriteTransitionTileLabel(Title.Get(), engine::Localize("AdvanceToSeason"));
            const eTeam winner = final->Winner();
            WriteTransitionTileLabel(
                SubTitle.Get(), winner == postseason.ChosenUserTeam()
                                    ? TransitionTileText("CongratulationsYear", year)
                                    : TransitionTileText("LostVexaSeriesTeamYear",
                                                         engine::ToUpper(eTeamExtension::GetTeamName(winner)), year));
            FranchiseTile_TransitionStates::SetRightScore(RightScoreVexaSeries.Get(), final.get());
        } else if (const std::shared_ptr<PostseasonSeries> series = postseason.GetUserSeries()) {
            WriteTransitionTileLabel(Title.Get(), engine::Localize("SimPostseason"));
            WriteTransitionTileLabel(SubTitle.Get(),
                                     TransitionTileText("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(
                                                                                series->League(), series->Level())));
            FranchiseTile_TransitionStates::SetRightScore(RightScore.Get(), series.get());
        }
        return;
    }

    const eTeam team = season.ChosenUserTeam();
    const std::string league =
        engine::Localize(eTeamExtension::GetLeague(team) == eLeague::National ? "SeasonStandingNationalDivisionPrefix"
                                                                              : "SeasonStandingAmericanDivisionPrefix");
    const std::string division = TransitionTileDivision(eTeamExtension::GetDivision(team));
    bool wildCard = false;
    if (season.UserWillAdvanceToPostseason(wildCard)) {
        ShowTransitionTileGraphic(PostSeasonImage.Get(), true);
        WriteTransitionTileLabel(Title.Get(), engine::Localize("AdvanceToPostseason"));
        WriteTransitionTileLabel(SubTitle.Get(), engine::Localize("Congratulations"));
        WriteTransitionTileLabel(AdvanceText.Get(),
                                 wildCard ? TransitionTileText("AdvancingToPlayoffsYearLeagueWildCard", year, league)
                                          : engine::Localize("DivisionChamp"));
    } else {
        WriteTransitionTileLabel(Title.Get(), engine::Localize("SimPostseason"));
        WriteTransitionTileLabel(SubTitle.Get(), engine::Localize("YouDidntQualify"));
    }
    ShowPlaceAndRecord(season, league, division);
}

void SeasonTile_TransitionStates::ShowPlaceAndRecord(const Season& season, const std::string& league,
                                                     const std::string& division) {
    const eTeam team = season.ChosenUserTeam();
    int place = 0;
    int wins = 0;
    int losses = 0;
    for (const std::vector<StandingsEntry>& entries : season.GenerateStandings(eTeamExtension::GetLeague(team))) {
        const auto found = std::ranges::find(entries, team, &StandingsEntry::Team);
        if (found != entries.end()) {
            place = static_cast<int>(found - entries.begin()) + 1;
            wins = found->Record().Wins();
            losses = found->Record().Losses();
            break;
        }
    }
    WriteTransitionTileLabel(
        PlaceText.Get(),
        TransitionTileText("PlaceInLeagueDivision", std::to_string(place) + PlaceSuffix(place), league, division));
    WriteTransitionTileLabel(WinLossText.Get(), fmt::format("{} - {}", wins, losses));
}

}  // namespace game
