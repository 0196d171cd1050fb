/*
 * Imports a newer roster into a running franchise and checks where its players end up, under each
 * of the three import types. StartWithANewerRoster raises the local roster version, and
 * StartWithNewPlayersInTheDownload goes on to plant new players in the database's updated lists
 * and to retire one man in the franchise only. The tests then call ImportUpdatedRosters, or ask
 * for the list of new players without importing, and compare the club reserves, free agents,
 * alumni and player statistics. The download must be complete before the import, as the same
 * version comes in only once.
 */
#include <algorithm>

#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/player_generator.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

// Clubs appear here both as eTeam values and as positions in a team list, and the same number
// stands for the same club in both: at(6) is eTeam{6}.
class RosterImport : public FranchiseTest {
protected:
    /// A franchise of the shipped rosters, and a newer roster on the machine, which is a copy of the shipped one.
    void StartWithANewerRoster() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{6}},
                                    FranchiseYear::eSaving::Never),
            "the start");
        // Only the version number changes here, not the lists, which is why this download brings
        // no new club player. An import takes the number over as the franchise's
        // ActiveRosterVersion.
        MainUser().GameProgress()->LocalRosterVersions()[GameProgress::kStandardRosterVersionIndex] = 3;
    }

    /// The newer roster brings a pitcher on a club's reserves, a batter on another club's 60-day list and a former
    /// player on no roster; it also keeps on a club's reserves a man who has retired in the franchise, and lists a
    /// deleted player on no roster.
    struct Download {
        int reservePitcher = 900001;
        int injuredBatter = 900002;
        int formerPlayer = 900003;
        int deletedPlayer = 900004;
        // Filled in by StartWithNewPlayersInTheDownload with a real player's id, unlike the
        // made-up ids above.
        int retiree = -1;
    };
    Download StartWithNewPlayersInTheDownload() {
        StartWithANewerRoster();
        Download download;
        const int rosterSize = TheFranchise().CurrentSeason()->RosterSize();
        // The roster it returns is edited and then written back with UpdateRosterData; each edit
        // below follows that pattern, in the franchise as well as in the download.
        const auto clubRoster = [&](const ZarvoTeam& club) { return club.GetCompleteRosterData(rosterSize); };

        // The retiree leaves his club in the franchise, but the download still has him.
        const auto& franchiseClub = TheFranchise().ActiveRoster->TeamList()->at(8);
        auto franchiseRoster = clubRoster(*franchiseClub);
        // The id must be read before the removal. Club 8 is not touched in the download, so there
        // he stays on the reserves.
        download.retiree = franchiseRoster->Reserves().value().front();
        franchiseRoster->RemovePlayer(download.retiree);
        franchiseClub->UpdateRosterData(rosterSize, *franchiseRoster);
        TheFranchise()
            .PlayerProgressList()
            ->GetPlayerProgress(download.retiree)
            ->SetRetiredYear(Franchise::kCurrentYear);

        ZarvoPlayerList& players = *Database().PlayerListUpdated();
        ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesListUpdated();
        // Builds a new player from an existing one: everything but the id and the type is the
        // model's, so he has plausible data at the wanted position.
        const auto newPlayer = [&](int id, eZarvoTeamPosition position, ePlayerDataType type) {
            // The model has to be a Standard player of the position who has pitching ratings, even
            // when a catcher or shortstop is wanted, because those ratings are cloned below
            // without a check.
            const auto all = players.GetRawList();
            const auto model = std::ranges::find_if(all, [&](const auto& player) {
                return player->NaturalPosition() == position && player->PlayerType() == ePlayerDataType::Standard &&
                       ratings.GetPitchingAttributes(player->Id());
            });
            PlayerData::Values values = (*model)->StoredValues();
            values.id = id;
            values.playerType = type;
            players.AddPlayer(std::make_shared<PlayerData>(values));
            const int modelId = (*model)->Id();
            ratings.AddPitchingAttributes(
                PlayerGenerator::CloneAndAdjustPitchingAttributes(id, *ratings.GetPitchingAttributes(modelId)));
            // Batting and fielding ratings are not part of the search, so the model may lack them
            // and they are cloned only where they exist.
            if (const auto batting = ratings.GetBattingAttributes(modelId)) {
                ratings.AddBattingAttributes(PlayerGenerator::CloneAndAdjustBattingAttributes(id, *batting));
            }
            if (const auto fielding = ratings.GetFieldingAttributes(modelId)) {
                ratings.AddFieldingAttributes(PlayerGenerator::CloneAndAdjustFieldingAttributes(id, *fielding));
            }
        };
        newPlayer(download.reservePitcher, eZarvoTeamPosition::ReliefPitcher, ePlayerDataType::Standard);
        newPlayer(download.injuredBatter, eZarvoTeamPosition::Catcher, ePlayerDataType::Standard);
        newPlayer(download.formerPlayer, eZarvoTeamPosition::Shortstop, ePlayerDataType::AlumniLegend);
        // He has ratings like the other three, so only his type can keep him out of the import.
        newPlayer(download.deletedPlayer, eZarvoTeamPosition::Shortstop, ePlayerDataType::Deleted);

        const auto teams = Database().UpdatedZarvoTeamList();
        auto roster = clubRoster(*teams->at(6));
        roster->Reserves().value().push_back(download.reservePitcher);
        // The edited roster goes back into its club before the pointer is reused for the next
        // club.
        teams->at(6)->UpdateRosterData(rosterSize, *roster);
        roster = clubRoster(*teams->at(7));
        roster->DL_60Day().push_back(download.injuredBatter);
        teams->at(7)->UpdateRosterData(rosterSize, *roster);
        // Both rosters must be written before the teams are handed back to the list and the
        // updated team list is refreshed.
        Database().ZarvoTeamListUpdated()->SetZarvoTeams(teams);
        Database().UpdateUpdatedTeamList();
        return download;
    }

    /// Where the new players of the download go under either of the two imports that keep the franchise's rosters.
    void ImportAndCheckPlaces(bool toReserves) {
        const Download download = StartWithNewPlayersInTheDownload();
        Franchise& franchise = TheFranchise();
        franchise.ImportUpdatedRosters(toReserves ? eImportRostersType::NewPlayersToReserves
                                                  : eImportRostersType::NewPlayersToFreeAgency);

        const int rosterSize = franchise.CurrentSeason()->RosterSize();
        // Returns the ids by value, because the roster they are read from is a temporary that may
        // be gone when the call ends.
        const auto reservesOf = [&](int club) {
            return franchise.ActiveRoster->TeamList()->at(club)->GetCompleteRosterData(rosterSize)->Reserves().value();
        };
        for (const auto& [id, club] : {std::pair(download.reservePitcher, 6), std::pair(download.injuredBatter, 7)}) {
            // The two expectations mirror each other, so each man must be on exactly one of the
            // two lists. The batter counts too, although the download has him on a 60-day list and
            // not on the reserves.
            EXPECT_EQ(Holds(reservesOf(club), id), toReserves) << id;
            EXPECT_EQ(Holds(franchise.FreeAgentPlayers(), id), !toReserves) << id;
            EXPECT_TRUE(Players().GetPlayerData(id)) << id;
        }
        // Where the former player goes does not depend on toReserves.
        EXPECT_TRUE(Holds(franchise.AlumniPlayers(), download.formerPlayer));
        EXPECT_FALSE(Holds(franchise.FreeAgentPlayers(), download.formerPlayer));
        // Neither man may come back by a side door: one is deleted in the download, the other
        // retired in the franchise though the download still gives him a club.
        for (const int id : {download.deletedPlayer, download.retiree}) {
            EXPECT_FALSE(Holds(franchise.FreeAgentPlayers(), id)) << id;
            EXPECT_FALSE(Holds(franchise.AlumniPlayers(), id)) << id;
        }
        EXPECT_FALSE(Holds(reservesOf(8), download.retiree));

        // A new pitcher can go as long as his downloaded ratings let him, and a batter has no stamina to speak of.
        const auto pitcherStats = Players().GetPlayerStats(download.reservePitcher);
        ASSERT_TRUE(pitcherStats);
        EXPECT_EQ(
            pitcherStats->MaxStamina(),
            Database().ZarvoPlayerAttributesListUpdated()->GetPitchingAttributes(download.reservePitcher)->Stamina());
        // The catcher has pitching ratings as well, cloned from his model, so the zero expected
        // here does not come from missing ratings.
        const auto batterStats = Players().GetPlayerStats(download.injuredBatter);
        ASSERT_TRUE(batterStats);
        EXPECT_EQ(batterStats->MaxStamina(), 0.0f);
    }

    static bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
};

TEST_F(RosterImport, ANewerRosterWhosePlayersTheFranchiseHasAlreadyChangesNoListAndComesInOnce) {
    StartWithANewerRoster();
    Franchise& franchise = TheFranchise();
    const auto newPlayers = franchise.GetNewPlayerListFromUpdatedRosters();
    ASSERT_TRUE(newPlayers);
    // Every club player, free agent and former player of the download is one of the franchise's already.
    for (const auto& [id, team] : *newPlayers) {
        // A new player without a regular club is in the download but on no club's roster, so he
        // cannot go to any reserves.
        EXPECT_FALSE(eTeamExtension::IsRegular(team)) << id;
        EXPECT_TRUE(std::ranges::find(franchise.FreeAgentPlayers(), id) == franchise.FreeAgentPlayers().end());
    }
    const std::size_t freeAgents = franchise.FreeAgentPlayers().size();

    franchise.ImportUpdatedRosters(eImportRostersType::NewPlayersToReserves);
    EXPECT_EQ(franchise.CurrentSeason()->RosterType(), eRosterType::Current);
    EXPECT_EQ(franchise.ActiveRosterVersion, 3);
    // The import asks for reserves, yet the pool grows by every new player, since none of them has
    // a club to go to.
    EXPECT_EQ(franchise.FreeAgentPlayers().size(), freeAgents + newPlayers->size());
    // With the version taken over there is nothing newer left, and the call yields no list at all
    // instead of an empty one.
    EXPECT_FALSE(franchise.GetNewPlayerListFromUpdatedRosters());

    // A second import of the same version does nothing.
    franchise.ImportUpdatedRosters(eImportRostersType::OverwriteRosters);
    // The second call asks for an overwrite, a different kind of import from the first, and must
    // still leave the pool alone.
    EXPECT_EQ(franchise.FreeAgentPlayers().size(), freeAgents + newPlayers->size());

    // The franchise plays on with the downloaded rosters.
    Run(FranchiseYear::PlayOutSeason(FranchiseYear::eSaving::Never), "the season");
    // PlayOutSeason goes past the regular games, so the final state is that of a finished
    // postseason.
    EXPECT_EQ(franchise.State(), eSeasonState::PostSeasonFinished);
}

TEST_F(RosterImport, OverwritingForgetsTradesAndKeepsTheGeneratedFreeAgentsFirst) {
    StartWithANewerRoster();
    Franchise& franchise = TheFranchise();
    franchise.PlayerTrades()->AddTradeInfo(Players().GetPlayerIdsByTeam(eTeam{6}).front(), eTeam{7});
    std::vector<int> generated;
    // Generated players are told from those of the database by their negative ids.
    std::ranges::copy_if(franchise.FreeAgentPlayers(), std::back_inserter(generated), [](int id) { return id < 0; });
    // With no generated player the order check further down would pass without comparing anything.
    ASSERT_FALSE(generated.empty());

    franchise.ImportUpdatedRosters(eImportRostersType::OverwriteRosters);
    EXPECT_FALSE(franchise.PlayerTrades()->TryGetTradeInfo(Players().GetPlayerIdsByTeam(eTeam{6}).front()));
    const std::vector<int>& pool = franchise.FreeAgentPlayers();
    // Needed twice: std::equal reads as many elements from the pool as there are generated
    // players, and the loop after it must have at least one player to look at.
    ASSERT_GT(pool.size(), generated.size());
    EXPECT_TRUE(std::equal(generated.begin(), generated.end(), pool.begin()));
    // Starts behind the generated players: with five of them, the first index checked is 5.
    for (std::size_t index = generated.size(); index < pool.size(); ++index) {
        EXPECT_EQ(Players().GetPlayerData(pool[index])->PlayerType(), ePlayerDataType::FreeAgent);
        EXPECT_TRUE(Players().GetPlayerStats(pool[index]));
    }
}

TEST_F(RosterImport, OverwritingTakesTheDownloadedRostersAndGivesEveryNewManOfTheDownloadHisFigures) {
    const Download download = StartWithNewPlayersInTheDownload();
    Franchise& franchise = TheFranchise();
    franchise.ImportUpdatedRosters(eImportRostersType::OverwriteRosters);

    const int rosterSize = franchise.CurrentSeason()->RosterSize();
    const auto reservesOf = [&](int club) {
        return franchise.ActiveRoster->TeamList()->at(club)->GetCompleteRosterData(rosterSize)->Reserves().value();
    };
    EXPECT_TRUE(Holds(reservesOf(6), download.reservePitcher));
    EXPECT_TRUE(Holds(franchise.AlumniPlayers(), download.formerPlayer));

    // The batter came from a 60-day list and the former player from no roster, so figures must not
    // depend on a place among the reserves.
    for (const int id : {download.reservePitcher, download.injuredBatter, download.formerPlayer}) {
        EXPECT_TRUE(Players().GetPlayerStats(id)) << id;
    }
    EXPECT_FALSE(Players().GetPlayerStats(download.deletedPlayer));
    EXPECT_EQ(Players().GetPlayerStats(download.reservePitcher)->MaxStamina(),
              Database().ZarvoPlayerAttributesListUpdated()->GetPitchingAttributes(download.reservePitcher)->Stamina());
}

TEST_F(RosterImport, TheNewPlayersOfADownloadAreThoseOnNoFranchiseListEachWithTheClubWhoseRosterHasHim) {
    const Download download = StartWithNewPlayersInTheDownload();
    const auto newPlayers = TheFranchise().GetNewPlayerListFromUpdatedRosters();
    ASSERT_TRUE(newPlayers);
    // at() throws for an id that is not in the map, so a player left out of the list fails the
    // test here.
    EXPECT_EQ(newPlayers->at(download.reservePitcher), eTeam{6});
    EXPECT_EQ(newPlayers->at(download.injuredBatter), eTeam{7});
    EXPECT_EQ(newPlayers->at(download.formerPlayer), eTeam::None);
    EXPECT_FALSE(newPlayers->contains(download.deletedPlayer));
    // The download has him on club 8, but the franchise knows him already, as a retired man.
    EXPECT_FALSE(newPlayers->contains(download.retiree));
}

TEST_F(RosterImport, NewPlayersGoToTheReservesOfTheirClubsWhenAskedAndAFormerPlayerToTheAlumni) {
    ImportAndCheckPlaces(true);
}

TEST_F(RosterImport, NewPlayersGoToTheFreeAgentsWhenAskedAndAFormerPlayerToTheAlumni) {
    ImportAndCheckPlaces(false);
}

}  // namespace
}  // namespace game
