/*
 * Turns a MatchChoice into the state of the current GameSetup, from which a match can start. The
 * steps build on each other: the teams go in first, the starters are then drawn from the rosters
 * of those teams, and the roster data and lineup come last, made from what the setup holds by
 * then. PickStarter reads the setup and not the choice, so it depends on that order.
 */
#include "probe/harness/match_choice.h"

#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace probe {

using namespace game;

namespace {

/// The seed goes round the rotation, so that a run of matches is not all aces.
std::shared_ptr<PlayerData> PickStarter(TeamSide side, int seed) {
    const GameSetup& setup = GameSetup::Current();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(setup.GetTeam(side), setup.GetRosterType(side))
                            ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize());
    // The cast comes before the remainder, so even a negative seed gives an index within the
    // rotation. Seed 0 and a seed equal to the size of the rotation pick the same pitcher.
    const auto turn = static_cast<std::size_t>(seed) % ZarvoTeam::kPitchersInRotationClassic;
    return PlayerDataManager::Instance()->GetPlayerData(roster->Pitchers().at(turn).PlayerId);
}

}  // namespace

void ConfigureMatch(const MatchChoice& choice) {
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetNbInnings(choice.innings);
    setup.SetDayTime(!choice.isNight);
    setup.SetMercyRule(false);

    const auto computer = Session::Current().FindUser(framework::Device::Ai)->shared_from_this();
    const auto person = Session::Current().MainUser()->shared_from_this();
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    setup.SetTeam(TeamSide::Home, choice.home, eRosterType::Original, true, false);
    setup.SetTeam(TeamSide::Away, choice.away, eRosterType::Original, true, false);
    // With userSide at None neither test holds, and the computer plays both sides.
    setup.SetUser(TeamSide::Away, PlayingUser::Player1, choice.userSide == TeamSide::Away ? person : computer);
    setup.SetUser(TeamSide::Home, PlayingUser::Player2, choice.userSide == TeamSide::Home ? person : computer);
    setup.SetUniform(TeamSide::Home, database.GetVexaTeamInfo(choice.home)->HomeUniform());
    setup.SetUniform(TeamSide::Away, database.GetVexaTeamInfo(choice.away)->AwayUniform());

    // Both clubs take the same turn of the rotation, so one seed fixes the whole pairing.
    const auto homeStarter = PickStarter(TeamSide::Home, choice.seed);
    const auto awayStarter = PickStarter(TeamSide::Away, choice.seed);
    setup.SetHomeTeamPitcherId(homeStarter->Id());
    setup.SetHomeTeamPitcherHandedness(homeStarter->ThrowSide());
    setup.SetAwayTeamPitcherId(awayStarter->Id());
    setup.SetAwayTeamPitcherHandedness(awayStarter->ThrowSide());
    setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
    setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
    setup.InitLineup();
    setup.SetIsInGame(true);
}

}  // namespace probe
