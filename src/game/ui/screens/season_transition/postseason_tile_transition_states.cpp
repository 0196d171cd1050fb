/*
 * Writes the stand-alone postseason's tile, which shows either the result of the final or the
 * series in which the user's club went out. SetState stores the state and redraws at once, while
 * OnCreate and OnStart cover a state that arrived before the component was ready. Redraw reports
 * whether an initialized postseason was found in a transition state, and that decides whether the
 * node is active. The score lines are written by the franchise tile's SetRightScore.
 */
#include "game/ui/screens/season_transition/postseason_tile_transition_states.h"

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
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"

namespace game {

ENGINE_TYPE(PostSeasonTile_TransitionStates, engine::Component) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(SubTitle);
    ENGINE_FIELD(RightStatusEliminated);
    ENGINE_FIELD(RightStatusVexaSeries);
    ENGINE_FIELD(TrophyImage);
    ENGINE_FIELD(PostSeasonImage);
}

void PostSeasonTile_TransitionStates::OnCreate() {
    framework::Log::Info("PostSeasonTile_TransitionStates Awake SeasonState: {0} Initialized: {1}",
                         engine::EnumName(SeasonState), TileFlag(Initialized));
    // Redraw copies Ready into Initialized, so setting it first is what lets OnStart skip a second
    // drawing.
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void PostSeasonTile_TransitionStates::OnStart() {
    framework::Log::Info("PostSeasonTile_TransitionStates Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TileFlag(Ready), TileFlag(Initialized));
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void PostSeasonTile_TransitionStates::SetState(eSeasonState state) {
    SeasonState = state;
    // Before OnCreate this still draws, but Initialized stays false because Ready is false, and
    // OnCreate then repeats the work.
    const bool enable = Redraw();
    framework::Log::Info(
        "PostSeasonTile_TransitionStates SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
        engine::EnumName(state), TileFlag(Ready), TileFlag(Initialized), TileFlag(enable));
    GetNode().SetActive(enable);
}

bool PostSeasonTile_TransitionStates::Redraw() {
    bool populated = false;
    const User* user = UISession::MainUser();
    if (user != nullptr && SeasonStateExt::IsTransition(SeasonState)) {
        const std::shared_ptr<Postseason> postseason = user->GameProgress()->StandalonePostseason();
        if (postseason->Initialized()) {
            Populate(*postseason);
            // Populate fills at most one of these two lines and leaves the other empty, so the
            // check on the text hides the unused one. It has to follow Populate, or it would judge
            // the texts of the previous state.
            for (engine::Label* label : {RightStatusEliminated.Get(), RightStatusVexaSeries.Get()}) {
                if (label != nullptr) {
                    label->GetNode().SetActive(!label->Text().empty());
                }
            }
            populated = true;
        }
    }
    Initialized = Ready;
    return populated;
}

void PostSeasonTile_TransitionStates::Populate(const Postseason& postseason) {
    // Both result lines are emptied first, since the branches below write one each and the label
    // would otherwise keep an older result.
    WriteLabel(RightStatusEliminated.Get(), {});
    WriteLabel(RightStatusVexaSeries.Get(), {});
    const std::shared_ptr<PostseasonSeries>& final = postseason.GetVexaSeries();
    // A final that exists but is still being played does not count: the code then goes on to the
    // user's own series. The trophy and the postseason picture exclude each other, so both
    // branches set both.
    if (final && final->IsComplete()) {
        SetShown(TrophyImage.Get(), true);
        SetShown(PostSeasonImage.Get(), false);
        WriteLabel(Title.Get(), engine::Localize("PostSeasonFinalStateTitle"));
        const eTeam winner = final->Winner();
        // The stand-alone postseason has no season to ask for a year, so the fixed first franchise
        // year is used in both texts.
        WriteLabel(SubTitle.Get(),
                   winner == postseason.ChosenUserTeam()
                       ? TileText("CongratulationsYear", Franchise::kCurrentYear)
                       : TileText("LostVexaSeriesTeamYearTryAgain",
                                  engine::ToUpper(eTeamExtension::GetTeamName(winner)), Franchise::kCurrentYear));
        FranchiseTile_TransitionStates::SetRightScore(RightStatusVexaSeries.Get(), final.get());
        return;
    }
    SetShown(TrophyImage.Get(), false);
    SetShown(PostSeasonImage.Get(), true);
    WriteLabel(Title.Get(), engine::Localize("SimPostseason"));
    const std::shared_ptr<PostseasonSeries> series = postseason.GetUserSeries();
    // Without a series of the user's the name is empty and SetRightScore gets null, which clears
    // the line so that Redraw hides it.
    const std::string seriesName =
        series ? SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level()) : std::string();
    WriteLabel(SubTitle.Get(), TileText("YouDidntMakeItToVexaSeries", seriesName));
    FranchiseTile_TransitionStates::SetRightScore(RightStatusEliminated.Get(), series.get());
}

}  // namespace game
