/*
 * Writes the texts and pictures of a tile that tells how a season or a postseason ended. SetState,
 * OnCreate and OnStart all go through Redraw, which picks the main user's franchise season or
 * stand-alone postseason, lets Populate write the widgets and then folds away the empty lines. The
 * result of Redraw decides whether the node is shown. Ready and Initialized record whether a
 * redraw has happened since OnCreate, so a state given earlier is drawn again there.
 */
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_standings.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"

namespace game {

namespace {}  // namespace

ENGINE_TYPE(FranchiseTile_TransitionStates, engine::Component) {
    ENGINE_FIELD(SubTitle);
    ENGINE_FIELD(RightScore);
    ENGINE_FIELD(RightScoreVexaSeries);
    ENGINE_FIELD(RightRatingTitle);
    ENGINE_FIELD(RightRating);
    ENGINE_FIELD(Standings);
    ENGINE_FIELD(TrophyImage);
    ENGINE_FIELD(PostSeasonImage);
}

// Shared with the stand-alone postseason tile, so it takes the label as a plain pointer and
// accepts null for a tile that lacks one. A null series empties the label, which lets the caller
// hide the line afterwards. With 2 wins for OtherTeam and 4 for the club with home-field
// advantage, "2-4" stands between the two code names.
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
        // The away score goes with OtherTeam and the home score with the other club, matching the
        // code names written below. A game lost 3 to 5 by the visitors reads 3-5 instead of the
        // series' 0-1; without a result the wins are shown.
        left = series->GameResults().front().AwayTeamScore();
        right = series->GameResults().front().HomeTeamScore();
    }
    label->SetText(fmt::format("{0} {1}-{2} {3}", eTeamExtension::GetCodeName(series->OtherTeam()), left, right,
                               eTeamExtension::GetCodeName(series->HomeFieldAdvantageTeam())));
}

void FranchiseTile_TransitionStates::OnCreate() {
    framework::Log::Info("FranchiseTile_TransitionStates Awake SeasonState: {0} Initialized: {1}",
                         engine::EnumName(SeasonState), TileFlag(Initialized));
    // Ready has to be set before Redraw, which copies it into Initialized; otherwise OnStart would
    // draw the tile again. A tile whose state is not valid yet is left alone and waits for
    // SetState.
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void FranchiseTile_TransitionStates::OnStart() {
    framework::Log::Info("FranchiseTile_TransitionStates Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TileFlag(Ready), TileFlag(Initialized));
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void FranchiseTile_TransitionStates::SetState(eGameMode gameMode, eSeasonState state) {
    GameMode = gameMode;
    SeasonState = state;
    // The nested standings get the new state whether or not this tile ends up shown.
    if (Standings) {
        Standings->SetState(gameMode, state, false, true);
    }
    const bool enable = Redraw();
    framework::Log::Info(
        "FranchiseTile_TransitionStates SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
        engine::EnumName(state), TileFlag(Ready), TileFlag(Initialized), TileFlag(enable));
    GetNode().SetActive(enable);
}

// Judges the lines by their text, so it has to run after Populate has cleared or written them. The
// rating title is judged by its enabled flag instead, because Populate switches that flag and
// never touches its text.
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

// Returns whether there was something to show, and the callers turn false into a hidden node.
// Initialized is updated even when nothing was drawn, but it stays false until OnCreate has set
// Ready.
bool FranchiseTile_TransitionStates::Redraw() {
    bool populated = false;
    const User* user = UISession::MainUser();
    if (user != nullptr && SeasonStateExt::IsTransition(SeasonState)) {
        if (GameMode == eGameMode::Franchise) {
            // Franchise mode counts on a current season during a transition, since the postseason
            // is read from it too.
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

// Picks one message in a fixed order: finished franchise, decided final, the user's own series, a
// place in the postseason, plain end of the season. The optional lines and the trophy are reset
// first because widgets keep the content of the last state.
void FranchiseTile_TransitionStates::Populate(const Season* season, const Postseason* postseason) {
    WriteLabel(RightScore.Get(), {});
    WriteLabel(RightScoreVexaSeries.Get(), {});
    WriteLabel(RightRating.Get(), {});
    if (RightRatingTitle) {
        RightRatingTitle->SetEnabled(false);
    }
    if (TrophyImage) {
        TrophyImage->GetNode().SetActive(false);
    }
    // A stand-alone postseason has no season of its own: it is played in the first year of a franchise.
    const int year = season != nullptr ? season->CurrentYear() : Franchise::kCurrentYear;

    // Tested before the postseason, because the last season may still hold an initialized one
    // whose message would otherwise take the subtitle.
    if (SeasonState == eSeasonState::AllSeasonsCompleted) {
        WriteLabel(SubTitle.Get(), TileText("FranchiseFinishedTileDetails", Franchise::kMaxNumSeasons));
        if (RightRatingTitle) {
            RightRatingTitle->SetEnabled(true);
        }
        WriteLabel(RightRating.Get(),
                   FranchiseOverPopupUIView::FranchiseGrade(*UISession::MainUser()->GameProgress()->Franchise()));
        return;
    }
    if (postseason != nullptr && postseason->Initialized()) {
        const std::shared_ptr<PostseasonSeries>& final = postseason->GetVexaSeries();
        if (final && final->IsComplete()) {
            if (TrophyImage) {
                TrophyImage->GetNode().SetActive(true);
            }
            const eTeam winner = final->Winner();
            WriteLabel(SubTitle.Get(), winner == postseason->ChosenUserTeam()
                                           ? TileText("CongratulationsYear", year)
                                           : TileText("LostVexaSeriesTeamYear",
                                                      engine::ToUpper(eTeamExtension::GetTeamName(winner)), year));
            SetRightScore(RightScoreVexaSeries.Get(), final.get());
        } else if (const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries()) {
            WriteLabel(SubTitle.Get(), TileText("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(
                                                                        series->League(), series->Level())));
            SetRightScore(RightScore.Get(), series.get());
        }
        return;
    }
    if (season == nullptr) {
        return;
    }
    bool wildCard = false;
    // The call answers twice: its result says whether the user's club goes on, and wildCard,
    // filled by reference, picks the wording. The division is named for a division champion only.
    if (season->UserWillAdvanceToPostseason(wildCard)) {
        const eTeam team = season->ChosenUserTeam();
        const std::string league = engine::Localize(eTeamExtension::GetLeague(team) == eLeague::National
                                                        ? "SeasonStandingNationalDivisionPrefix"
                                                        : "SeasonStandingAmericanDivisionPrefix");
        WriteLabel(SubTitle.Get(), wildCard ? TileText("AdvancingToPlayoffsYearLeagueWildCard", year, league)
                                            : TileText("AdvancingToPlayoffsYearLeagueDivisionChampion", year, league,
                                                       DivisionName(eTeamExtension::GetDivision(team), " ")));
        return;
    }
    WriteLabel(SubTitle.Get(), TileText("EndOfRegularSeasonYear", year));
}

}  // namespace game
