/*
 * Drives a franchise through its year by reading its state and running the step that this state
 * calls for. Nothing is stored here: the position in the year lives in the franchise and its
 * season, and the match set-up in the shared game setup. A new or resumed franchise first gets its
 * rosters in place, then is advanced step by step or in a loop until the postseason ends. The
 * winter is a fixed sequence of three steps, which can also be called one at a time. Saving comes
 * after the simulation of a step, so the files show its result.
 */
#include "game/season/franchise/franchise_year.h"

#include <stdexcept>

#include "fmt/format.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"

namespace game {

namespace {

// Turns a missing franchise into an exception, so the callers work with a reference and need no
// null check.
Franchise& TheFranchise() {
    const auto franchise = Franchise::OfMainUser();
    if (!franchise) {
        throw std::logic_error("A franchise needs a signed-in main user");
    }
    return *franchise;
}

/// What a step of the year changes.
struct Progress {
    eSeasonState state;
    // Serves as an identity: the defaulted comparison looks at the address, not at the season's
    // contents.
    const Season* season;
    int seasonGames;
    int postseasonGames;

    bool operator==(const Progress&) const = default;
};

Progress CurrentProgress() {
    const Franchise& franchise = TheFranchise();
    const Season& season = *franchise.CurrentSeason();
    int postseasonGames = 0;
    for (const eTeam team : season.Postseason()->GetPlayoffTeams()) {
        // A game between two playoff clubs can count for both. That does no harm, as the sum is
        // just compared with an earlier one.
        postseasonGames += season.Postseason()->GetTotalGamesPlayed(team);
    }
    return {franchise.State(), &season, season.GamesPlayed(), postseasonGames};
}

void SaveIf(bool wanted) {
    if (wanted) {
        FranchiseYear::Save();
    }
}

/// A step of the postseason changes the franchise's own file alone. The bulky seasonal file, whose players, ratings,
/// careers and schedule stand still until the winter, is written when the season's summary joins it at the end of the
/// postseason; written again at each step, it would take the same bytes.
void SavePostseasonStepIf(bool wanted) {
    if (wanted) {
        User& user = *Session::Current().MainUser();
        user.SaveGameProgressData();
        user.SaveFranchiseCoreData();
    }
}

/// The starter whose turn it is, as the choice of pitchers proposes him.
std::shared_ptr<PlayerData> StarterOf(eTeam team, eRosterType rosterType, bool isComputer) {
    const GameSetup& setup = GameSetup::Current();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(team, rosterType)
                            ->GetCompleteRosterData(GlobalData::Instance()->RosterSize());
    std::vector<int> rotation;
    for (const ZarvoTeam::PitcherInfo& pitcher : roster->Pitchers()) {
        // Pitchers with a position outside this range are no starters and are passed over.
        if (pitcher.RotationPosition >= 1 && pitcher.RotationPosition <= ZarvoTeam::kPitchersInRotation) {
            rotation.push_back(pitcher.PlayerId);
        }
    }
    // Must come before the remainder below, which would otherwise divide by zero.
    if (rotation.empty()) {
        throw std::runtime_error(fmt::format("{0} has no rotation to start a game from", team));
    }
    // The index may run past a short rotation and then wraps round: with three starters, index 4
    // gives rotation[1].
    const auto turn = static_cast<std::size_t>(setup.GetStartingPitcherIndex(team, isComputer)) % rotation.size();
    return PlayerDataManager::Instance()->GetPlayerData(rotation[turn]);
}

}  // namespace

engine::Routine FranchiseYear::StartNew(Settings settings, eSaving saving) {
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    Franchise& franchise = TheFranchise();

    // As the main menu and the roster list leave it: the database's own rosters, which the new franchise adopts.
    franchise.Clear();
    franchise.LoadSavedRoster(true);
    // Runs between the two roster loads: the first supplies the rosters it adopts, the second puts
    // the franchise's own in place, as Resume does after a load.
    franchise.Setup(settings.seasonType, settings.team, settings.rosterType, settings.rosterSize, settings.injuries,
                    settings.trades);
    franchise.LoadSavedRoster(false);

    co_await franchise.CurrentSeason()->SimToFirstUserGame();
    // The start is a milestone, so just Never skips the save. It follows the simulation, so that a
    // loaded franchise stands at the user's first game.
    SaveIf(saving != eSaving::Never);
    GlobalData::Instance()->SetShouldCreateSeasonData(false);
}

void FranchiseYear::Resume() {
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    TheFranchise().LoadSavedRoster(false);
}

eSeasonState FranchiseYear::State() {
    return TheFranchise().State();
}

engine::Routine FranchiseYear::Advance(eSaving saving) {
    Franchise& franchise = TheFranchise();
    // The shared pointer keeps this season alive while the routine is suspended, even in the
    // winter step, where the franchise replaces its current season.
    const std::shared_ptr<Season> season = franchise.CurrentSeason();
    switch (franchise.State()) {
        case eSeasonState::InSeason:
        case eSeasonState::InSeasonMidGame:
            // Emptied before the game is simulated, so that players healed earlier are not listed
            // again with it.
            season->ClearNewlyHealedList();
            co_await season->SimCurrentUserGame();
            // A single game is no milestone: with Milestones nothing is written until the regular
            // season is over.
            SaveIf(saving == eSaving::EveryStep);
            break;
        case eSeasonState::SeasonFinished:
            co_await season->SetupPostseason();
            SaveIf(saving != eSaving::Never);
            break;
        case eSeasonState::InPostSeason:
        case eSeasonState::InPostSeasonMidGame:
            season->ClearNewlyHealedList();
            co_await season->SimCurrentUserGame();
            SavePostseasonStepIf(saving == eSaving::EveryStep);
            break;
        case eSeasonState::PostSeasonEliminated:
            co_await season->Postseason()->SimRemainderOfPlayoffs();
            // Ends the postseason and so also saves with Milestones, unlike the single postseason
            // game above.
            SavePostseasonStepIf(saving != eSaving::Never);
            break;
        case eSeasonState::PostSeasonFinished:
            co_await Rollover(saving);
            break;
        // States with no step of their own change nothing. PlayOutSeason notices such a standstill
        // and throws.
        default:
            break;
    }
}

// Stops before the winter: once the postseason is finished, a further Advance would roll over into
// the next season. A franchise that is complete or not in progress returns at once.
engine::Routine FranchiseYear::PlayOutSeason(eSaving saving) {
    while (true) {
        const eSeasonState state = State();
        if (state == eSeasonState::PostSeasonFinished || state == eSeasonState::AllSeasonsCompleted ||
            state == eSeasonState::NotInProgress) {
            co_return;
        }
        const Progress before = CurrentProgress();
        co_await Advance(saving);
        // The state is compared along with the game counts, so a step that changes the state
        // without a game, such as setting up the postseason, still counts as moving on.
        if (CurrentProgress() == before) {
            // A schedule that gives some club too few games would leave the season unfinished for ever.
            throw std::runtime_error(fmt::format("The franchise does not move on from {0}", state));
        }
    }
}

void FranchiseYear::PrepareUserGame(const std::shared_ptr<User>& atTheControls) {
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Franchise);
    Franchise& franchise = TheFranchise();
    // A played all-star game, as a simulated one, takes no player who retired or changed league since he was chosen.
    if (const auto next = franchise.CurrentSeason()->NextGame(); next && next->IsAllStarGame()) {
        franchise.CurrentSeason()->SanitizeAllStarTeams();
    }
    franchise.PrepareGame(false);
    setup.SetMercyRule(franchise.IsMercy());

    const std::shared_ptr<ISeason> season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    // The home club's rule holds for both sides; the same value is passed to each SetTeam below.
    const bool useDH = database.GetVexaTeamInfo(season->HomeTeam())->UsesDH();
    const std::shared_ptr<User> computer = Session::Current().FindUser(framework::Device::Ai)->shared_from_this();
    for (const TeamSide side : kBothSides) {
        const eTeam team = side == TeamSide::Home ? season->HomeTeam() : season->AwayTeam();
        const bool isUsers = team == season->CurrentUserTeam();
        const std::shared_ptr<User>& player = isUsers ? atTheControls : computer;
        // The user's club is Player1 whether at home or away, and the opponent is Player2.
        setup.SetUser(side, isUsers ? PlayingUser::Player1 : PlayingUser::Player2, player);
        setup.SetTeam(side, team, season->RosterType(), useDH, isUsers);
        // The opponent's uniform is not chosen here.
        if (isUsers) {
            const auto colours = database.GetVexaTeamInfo(team);
            setup.SetUniform(side, side == TeamSide::Home ? colours->HomeUniform() : colours->AwayUniform());
        }

        // Asks who plays the club, not whose club it is: when the computer is at the controls,
        // both starters are chosen as for a computer.
        const auto starter = StarterOf(team, season->RosterType(), player == computer);
        if (side == TeamSide::Home) {
            setup.SetHomeTeamPitcherId(starter->Id());
            setup.SetHomeTeamPitcherHandedness(starter->ThrowSide());
        } else {
            setup.SetAwayTeamPitcherId(starter->Id());
            setup.SetAwayTeamPitcherHandedness(starter->ThrowSide());
        }
    }
    // Built after the loop, when both clubs and their starters are in the setup, and before the
    // lineups are initialised.
    setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
    setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
    setup.InitLineup();
    setup.SetIsInGame(true);
}

engine::Routine FranchiseYear::Rollover(eSaving saving) {
    Franchise& franchise = TheFranchise();
    // In any other state the call leaves the franchise untouched.
    if (franchise.State() != eSeasonState::PostSeasonFinished) {
        co_return;
    }
    AdvanceCareers();
    TurnToNextSeason();
    co_await OpenSeason(saving);
    // AdvanceCareers fills this list and the three steps don't clear it, so a caller that runs
    // them one by one still has the retirees to show.
    franchise.ClearNewlyRetiredList();
}

// Must run before TurnToNextSeason, which raises the season count that the years are worked out
// from. With a count of 1 the finished year is kCurrentYear; after the turn it would come out one
// year later. The turn also needs the retirements, to credit a retiree's statistics to his old
// club.
void FranchiseYear::AdvanceCareers() {
    TheFranchise().SeasonRollover_AdvanceCareers();
}

// Has no state check of its own: each call adds a season to the count, so it belongs once in each
// winter.
void FranchiseYear::TurnToNextSeason() {
    TheFranchise().SeasonRollover();
}

engine::Routine FranchiseYear::OpenSeason(eSaving saving) {
    Franchise& franchise = TheFranchise();
    co_await franchise.CurrentSeason()->SimToFirstUserGame();
    // Dropped before the save, so that the unfinished game does not reach the files.
    franchise.ResetGameInProgress();
    SaveIf(saving != eSaving::Never);
}

void FranchiseYear::Save() {
    User& user = *Session::Current().MainUser();
    user.SaveGameProgressData();
    user.SaveFranchiseCoreData();
    user.SaveFranchiseSeasonalData();
}

}  // namespace game
