/*
 * Draws the tile that closes a stage of a franchise and tells the user what comes next. SetState
 * stores the state and shows or hides the node by what Redraw returns; Redraw accepts transition
 * states alone and passes the current season and its postseason to Fill. Fill wipes the previous
 * drawing, then picks one ending: finished franchise, decided final, the user's own series, or the
 * end of the regular season, where ShowPlaceAndRecord adds the club's standing. It also sets the
 * hub view's shared FranchiseRating, so a redraw has an effect outside the tile.
 */
#include "game/ui/screens/season_hub/season_tile_transition_states.h"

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
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"

namespace game {

namespace {

// The ordinal endings are borrowed from the inning abbreviations. A place other than 1, 2 or 3
// takes the default, and so does 0, the value for a club that was not found.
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

// The state and the two progress flags are not listed here; they start from their defaults and
// change at run time.
ENGINE_TYPE(SeasonTile_TransitionStates, engine::Component) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(SubTitle);
    ENGINE_FIELD(AdvanceText);
    ENGINE_FIELD(PlaceText);
    ENGINE_FIELD(WinLossText);
    ENGINE_FIELD(RightScore);
    ENGINE_FIELD(RightScoreVexaSeries);
    ENGINE_FIELD(RightRatingTitle);
    ENGINE_FIELD(RightRating);
    ENGINE_FIELD(TrophyImage);
    ENGINE_FIELD(PostSeasonImage);
}

void SeasonTile_TransitionStates::OnCreate() {
    framework::Log::Info("SeasonTile_TransitionStates Awake SeasonState: {0} Initialized: {1}",
                         engine::EnumName(SeasonState), TileFlag(Initialized));
    // Redraw copies this into Initialized, so it has to be set first for OnStart to see that the
    // tile has been drawn.
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void SeasonTile_TransitionStates::OnStart() {
    framework::Log::Info("SeasonTile_TransitionStates Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TileFlag(Ready), TileFlag(Initialized));
    // A fallback for a valid state that has not been drawn since creation; after a draw in
    // OnCreate it does nothing.
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

// May run before OnCreate. The node is then already shown or hidden correctly, but Initialized
// stays false, so OnCreate draws once more.
void SeasonTile_TransitionStates::SetState(eSeasonState state) {
    SeasonState = state;
    const bool enable = Redraw();
    framework::Log::Info(
        "SeasonTile_TransitionStates SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
        engine::EnumName(state), TileFlag(Ready), TileFlag(Initialized), TileFlag(enable));
    GetNode().SetActive(enable);
}

// The tile has no game mode to check: a transition state is taken to concern the main user's
// franchise. Its current season and that season's postseason object are dereferenced, so both must
// exist by then, though the postseason need not be initialized.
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
    // The branches below write different subsets of these labels. Clearing them first keeps, for
    // example, a series score from staying beside a later season's place and record.
    for (engine::Label* label : {AdvanceText.Get(), PlaceText.Get(), WinLossText.Get(), RightScore.Get(),
                                 RightScoreVexaSeries.Get(), RightRating.Get()}) {
        WriteLabel(label, {});
    }
    // No branch below switches this title on again.
    if (RightRatingTitle) {
        RightRatingTitle->SetEnabled(false);
    }
    SetShown(PostSeasonImage.Get(), false);
    SetShown(TrophyImage.Get(), false);
    // The rating is static and outlives the tile's state. Clearing it here means that a grade
    // remains just while the state is AllSeasonsCompleted.
    SeasonHubView::FranchiseRating.clear();
    const int year = season.CurrentYear();

    // Has to precede the postseason test: the last season's postseason may still be initialized,
    // and its branch would offer to advance to another season. Title and SubTitle are used without
    // a null test here, so both must be assigned.
    if (SeasonState == eSeasonState::AllSeasonsCompleted) {
        Title->SetText(engine::Localize("FranchiseFinishedTileTitle"));
        SubTitle->SetText(TileText("FranchiseFinishedTileDetails", Franchise::kMaxNumSeasons));
        SeasonHubView::FranchiseRating =
            FranchiseOverPopupUIView::FranchiseGrade(*UISession::MainUser()->GameProgress()->Franchise());
        return;
    }
    if (postseason.Initialized()) {
        const std::shared_ptr<PostseasonSeries>& final = postseason.GetVexaSeries();
        // A decided final comes before the user's own series. A club that lost in an earlier round
        // therefore sees its elimination text while others play on, and the winner's name with the
        // advance title once the final is complete.
        if (final && final->IsComplete()) {
            SetShown(TrophyImage.Get(), true);
            WriteLabel(Title.Get(), engine::Localize("AdvanceToSeason"));
            const eTeam winner = final->Winner();
            WriteLabel(SubTitle.Get(), winner == postseason.ChosenUserTeam()
                                           ? TileText("CongratulationsYear", year)
                                           : TileText("LostVexaSeriesTeamYear",
                                                      engine::ToUpper(eTeamExtension::GetTeamName(winner)), year));
            // The final's score has a label of its own; the elimination branch writes to
            // RightScore instead.
            FranchiseTile_TransitionStates::SetRightScore(RightScoreVexaSeries.Get(), final.get());
        } else if (const std::shared_ptr<PostseasonSeries> series = postseason.GetUserSeries()) {
            WriteLabel(Title.Get(), engine::Localize("SimPostseason"));
            WriteLabel(SubTitle.Get(), TileText("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(
                                                                        series->League(), series->Level())));
            FranchiseTile_TransitionStates::SetRightScore(RightScore.Get(), series.get());
        }
        // Once a postseason is set up, the regular season's place and record are no longer shown.
        return;
    }

    const eTeam team = season.ChosenUserTeam();
    const std::string league =
        engine::Localize(eTeamExtension::GetLeague(team) == eLeague::National ? "SeasonStandingNationalDivisionPrefix"
                                                                              : "SeasonStandingAmericanDivisionPrefix");
    // Another division value gives a single space, which fills the division's slot in the place
    // text below.
    const std::string division = DivisionName(eTeamExtension::GetDivision(team), " ");
    bool wildCard = false;
    // The flag is read just when the call says that the club advances. It chooses between a text
    // with year and league for a wild card and a fixed text for a division champion.
    if (season.UserWillAdvanceToPostseason(wildCard)) {
        SetShown(PostSeasonImage.Get(), true);
        WriteLabel(Title.Get(), engine::Localize("AdvanceToPostseason"));
        WriteLabel(SubTitle.Get(), engine::Localize("Congratulations"));
        WriteLabel(AdvanceText.Get(), wildCard ? TileText("AdvancingToPlayoffsYearLeagueWildCard", year, league)
                                               : engine::Localize("DivisionChamp"));
    } else {
        WriteLabel(Title.Get(), engine::Localize("SimPostseason"));
        WriteLabel(SubTitle.Get(), engine::Localize("YouDidntQualify"));
    }
    // Reached by qualifiers and non-qualifiers alike.
    ShowPlaceAndRecord(season, league, division);
}

// Searches the league's divisions for the user's club and stops at the first match. The place is
// the club's position in its division's list, so it depends on the order of GenerateStandings, and
// tied clubs still get different places.
void SeasonTile_TransitionStates::ShowPlaceAndRecord(const Season& season, const std::string& league,
                                                     const std::string& division) {
    const eTeam team = season.ChosenUserTeam();
    int place = 0;
    int wins = 0;
    int losses = 0;
    for (const std::vector<StandingsEntry>& entries : season.GenerateStandings(eTeamExtension::GetLeague(team))) {
        const auto found = std::ranges::find(entries, team, &StandingsEntry::Team);
        if (found != entries.end()) {
            // Positions count from 0: a club at index 2 is in place 3.
            place = static_cast<int>(found - entries.begin()) + 1;
            wins = found->Record().Wins();
            losses = found->Record().Losses();
            break;
        }
    }
    // Number and ending are joined first and fill one slot of the pattern. If no division holds
    // the club, the place is 0 and the record reads 0 - 0.
    WriteLabel(PlaceText.Get(),
               TileText("PlaceInLeagueDivision", std::to_string(place) + PlaceSuffix(place), league, division));
    WriteLabel(WinLossText.Get(), fmt::format("{} - {}", wins, losses));
}

}  // namespace game
