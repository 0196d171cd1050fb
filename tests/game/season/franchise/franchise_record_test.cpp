/*
 * Checks what a franchise keeps and what it drops when it is cleared, set up anew, freed of its
 * injuries or given its rosters again. Each test writes telling values into the signed-in user's
 * franchise, makes the call under test, and reads back both what must change and what must stay.
 * The roster test also looks at the player manager, the options and the database, because loading
 * a roster passes its type or its teams on to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/franchise/player_progress.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class FranchiseRecord : public FranchiseTest {
protected:
    FranchiseRecord() { SignIn(); }

    // Gives every player the same moderate strain, so the injuries of a test differ only in the
    // player's id.
    static std::shared_ptr<PlayerInjury> InjuryOf(int playerId) {
        return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                              eInjurySeverity::Moderate, 3.0f, engine::DateTime(2019, 6, 3));
    }
};

TEST_F(FranchiseRecord, ClearingForgetsTheClubAndItsTotalsButKeepsItsRostersBeatenClubsAndRetirees) {
    Franchise& franchise = TheFranchise();
    franchise.SetUserTeam(eTeam::ARC);
    franchise.SetGamesWon(3);
    franchise.SetGamesLost(1);
    franchise.SetGamesPlayed(4);
    // Set away from the value that clearing restores, so that reading true afterwards proves a
    // reset.
    franchise.SetIsMercy(false);
    franchise.FreeAgentPlayers() = {41};
    franchise.AlumniPlayers() = {42};
    const auto roster = std::make_shared<ZarvoRoster>("Franchise", std::make_shared<ZarvoTeamArray>());
    franchise.ActiveRoster = roster;
    franchise.ActiveRosterVersion = 3;
    franchise.HasDownloadedNewRoster = true;
    franchise.DefeatedTeams = {eTeam::HRB};
    franchise.GetNewlyRetiredList()[7] = 8;
    // Held across the clearing, so the old season stays alive and a new one cannot turn up at the
    // same address and pass for it.
    const std::shared_ptr<Season> season = franchise.CurrentSeason();

    franchise.Clear();
    EXPECT_EQ(franchise.UserTeam(), eTeam::None);
    EXPECT_EQ(franchise.GamesWon(), 0);
    EXPECT_EQ(franchise.GamesLost(), 0);
    EXPECT_EQ(franchise.GamesPlayed(), 0);
    EXPECT_TRUE(franchise.IsMercy());
    EXPECT_TRUE(franchise.FreeAgentPlayers().empty());
    EXPECT_TRUE(franchise.AlumniPlayers().empty());
    EXPECT_NE(franchise.CurrentSeason(), season);
    EXPECT_FALSE(franchise.Initialized());

    // Compared by pointer: the very same roster object has to survive, not an equal copy.
    EXPECT_EQ(franchise.ActiveRoster, roster);
    EXPECT_EQ(franchise.ActiveRosterVersion, 3);
    EXPECT_TRUE(franchise.HasDownloadedNewRoster);
    EXPECT_EQ(franchise.DefeatedTeams, std::vector{eTeam::HRB});
    EXPECT_EQ(franchise.GetNewlyRetiredList().size(), 1u);
}

TEST_F(FranchiseRecord, ANewFranchiseOpensItsFirstSeasonWithEveryUnsignedPlayerListedAndACareerForEveryPlayer) {
    Franchise& franchise = TheFranchise();
    franchise.LoadSavedRoster(true);
    // What an earlier franchise left behind.
    constexpr int kNobody = 987654;
    franchise.SetGamesPlayed(4);
    franchise.SetIsMercy(false);
    // An id that belongs to no real player. Finding it after the set-up would mean that the old
    // lists were added to instead of being built afresh.
    franchise.FreeAgentPlayers() = {kNobody};
    franchise.AlumniPlayers() = {kNobody};
    // Must be something other than -1, the value that the set-up has to put back for the original
    // rosters.
    franchise.ActiveRosterVersion = 3;

    franchise.Setup(eSeasonType::Short, eTeam::ARC, eRosterType::Original, kFullRosterSize, eInjurySetting::Off,
                    eTradesSetting::Unrestricted);
    EXPECT_EQ(franchise.UserTeam(), eTeam::ARC);
    EXPECT_EQ(franchise.GamesPlayed(), 0);
    EXPECT_TRUE(franchise.IsMercy());
    // The season being played is counted, so a new franchise stands at 1 season while its games
    // stand at 0.
    EXPECT_EQ(franchise.SeasonsPlayed(), 1);
    EXPECT_EQ(franchise.CurrentSeason()->CurrentYear(), Franchise::kCurrentYear);
    EXPECT_EQ(franchise.ActiveRosterVersion, -1) << "the shipped rosters";

    // Counts instead of searching, so an id listed twice fails just as a missing one does.
    const auto listed = [](const std::vector<int>& ids, int id) { return std::ranges::count(ids, id); };
    EXPECT_EQ(listed(franchise.FreeAgentPlayers(), kNobody), 0);
    EXPECT_EQ(listed(franchise.AlumniPlayers(), kNobody), 0);
    int freeAgents = 0;
    int formerPlayers = 0;
    for (const int id : Players().GetAllPlayerIds()) {
        const ePlayerDataType type = Players().GetPlayerData(id)->PlayerType();
        const bool isFreeAgent = type == ePlayerDataType::FreeAgent || type == ePlayerDataType::GeneratedFreeAgent;
        const bool isFormer = type == ePlayerDataType::AlumniLegend || type == ePlayerDataType::AlumniModern;
        freeAgents += isFreeAgent ? 1 : 0;
        formerPlayers += isFormer ? 1 : 0;
        // Each player is checked against both lists: an AlumniLegend must be found 0 times here
        // and once among the alumni, and a player of any other type 0 times in both unless he is a
        // free agent.
        EXPECT_EQ(listed(franchise.FreeAgentPlayers(), id), isFreeAgent ? 1 : 0) << id;
        EXPECT_EQ(listed(franchise.AlumniPlayers(), id), isFormer ? 1 : 0) << id;
        // Players outside the clubs need a stats record in the new season too.
        if (isFreeAgent || isFormer) {
            EXPECT_TRUE(franchise.CurrentSeason()->GetPlayerStatsByPlayerId(id)) << id;
        }
        // Fails in both directions: for a player left without a career, and for a deleted one who
        // was given one.
        EXPECT_EQ(franchise.PlayerProgressList()->GetPlayerProgress(id) != nullptr, type != ePlayerDataType::Deleted)
            << id;
    }
    // Without these two checks the loop would also pass on a database that held no free agents or
    // former players at all.
    EXPECT_GT(freeAgents, 0);
    EXPECT_GT(formerPlayers, 0);
}

TEST_F(FranchiseRecord, ClearingEveryInjuryDuringTheRegularSeasonLeavesThePostseasonsOwn) {
    Franchise& franchise = TheFranchise();
    Season& season = *franchise.CurrentSeason();
    // Different ids keep the lists apart: 11 is hurt in the season, 12 has just healed and 13 is
    // hurt in the postseason. Only the injury of 13 may be left at the end.
    season.GetInjuries()->SetInjury(InjuryOf(11));
    season.GetNewlyInjuredList()[11] = true;
    season.GetNewlyHealedList().push_back(InjuryOf(12));
    season.Postseason()->GetInjuries()->SetInjury(InjuryOf(13));
    // The season has to be still running, for that is the case in which the postseason's list is
    // left alone.
    ASSERT_FALSE(season.Completed());

    franchise.ClearAllInjuries();
    EXPECT_EQ(season.GetInjuries()->Count(), 0);
    EXPECT_TRUE(season.GetNewlyInjuredList().empty());
    EXPECT_TRUE(season.GetNewlyHealedList().empty());
    EXPECT_EQ(season.Postseason()->GetInjuries()->Count(), 1);
}

TEST_F(FranchiseRecord, RostersLoadedAfreshAreANewCopyOfTheOptionsListAndOtherwiseTheFranchisesOwnUnderItsSeasonsType) {
    Franchise& franchise = TheFranchise();
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    // The options and the season start with different types, so the type found after a load tells
    // which of them was followed: the options' Original when loading afresh, the season's Current
    // otherwise.
    MainUser().Options()->SetRosterType(eRosterType::Original);
    franchise.CurrentSeason()->SetRosterType(eRosterType::Current);
    const auto saved = Database().CreateRosterFromCurrentTeamList("Spring", eRosterType::Current);
    franchise.ActiveRoster = saved;

    // Set to Default before each load, so that finding Franchise afterwards is the work of the
    // load itself.
    Players().SetDataSource(eDataSource::Default);
    franchise.LoadSavedRoster(true);
    ASSERT_NE(franchise.ActiveRoster, nullptr);
    EXPECT_NE(franchise.ActiveRoster, saved);
    EXPECT_EQ(franchise.ActiveRoster->Name(), "Franchise");
    // The roster is a new object around a shared team list, so a change made to the teams through
    // it reaches the database as well.
    EXPECT_EQ(franchise.ActiveRoster->TeamList(), Database().GetZarvoTeamList(eRosterType::Original)->ZarvoTeams())
        << "the database's own list, not a copy";
    EXPECT_EQ(Players().RosterType(), eRosterType::Original);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Original);
    EXPECT_EQ(Players().DataSource(), eDataSource::Franchise);

    // The load above replaced the active roster, so the saved one is put back by hand before the
    // second case.
    franchise.ActiveRoster = saved;
    Players().SetDataSource(eDataSource::Default);
    franchise.LoadSavedRoster(false);
    EXPECT_EQ(franchise.ActiveRoster, saved);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Current) << "the season's type, written back";
    EXPECT_EQ(Players().RosterType(), eRosterType::Current);
    // Here the database's list for the season's type holds the teams of the saved roster itself,
    // so both sides see the same clubs.
    EXPECT_EQ(Database().GetZarvoTeamList(eRosterType::Current)->ZarvoTeams(), saved->TeamList());
    EXPECT_EQ(Players().DataSource(), eDataSource::Franchise);
}

}  // namespace
}  // namespace game
