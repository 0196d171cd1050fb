#include <gtest/gtest.h>

#include "game/data/roster/complete_roster_data.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "support/game/database_test.h"

namespace game {
namespace {

constexpr eTeam kClub = static_cast<eTeam>(4);
constexpr int kNewcomer = 9001;

/// The clubs of the database as the menus and the roster files switch them.
class GameDatabase : public DatabaseTest {
protected:
    static std::shared_ptr<ZarvoTeam> LiveShipped(eTeam team) {
        return Database().GetZarvoTeam(team, eRosterType::Original);
    }

    static int FirstStarter(const ZarvoTeam& club) { return club.FullPitcherList().front().PlayerId; }
};

// An edit of a live club reaches neither the untouched copies nor a roster of them, and resetting the shipped list
// brings the club back; every read of the copies is a copy of its own.
TEST_F(GameDatabase, ResettingTheShippedListUndoesAnEditOfALiveClubWhichNoCopyShares) {
    SignIn();
    const int starter = FirstStarter(*LiveShipped(kClub));
    LiveShipped(kClub)->ReplacePlayer(starter, kNewcomer);
    ASSERT_EQ(FirstStarter(*LiveShipped(kClub)), kNewcomer);

    const auto copies = Database().OriginalZarvoTeamList();
    EXPECT_NE(copies, Database().OriginalZarvoTeamList());
    EXPECT_NE(copies->at(1), Database().OriginalZarvoTeamList()->at(1));
    EXPECT_EQ(FirstStarter(*copies->at(engine::ToInt(kClub))), starter);

    Database().SetOriginalTeamList();
    EXPECT_EQ(FirstStarter(*LiveShipped(kClub)), starter);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Original);
    EXPECT_EQ(Players().RosterType(), eRosterType::Original);
}

// A roster made of the current list holds the live list itself, so a later edit shows in it.
TEST_F(GameDatabase, ARosterMadeOfTheCurrentListSharesTheLiveClubs) {
    const auto roster = Database().CreateRosterFromCurrentTeamList("Mine", eRosterType::Current);
    EXPECT_EQ(roster->TeamList(), Database().ZarvoTeamListUpdated()->ZarvoTeams());
    const auto club = Database().GetZarvoTeam(kClub, eRosterType::Current);
    club->ReplacePlayer(FirstStarter(*club), kNewcomer);
    EXPECT_EQ(FirstStarter(*roster->TeamList()->at(engine::ToInt(kClub))), kNewcomer);
}

// A list in the order of the clubs is taken as it is, even where a later entry names another club; a list whose second
// entry names another club has every entry renumbered to its place, and the warning about it is silenced from then on.
TEST_F(GameDatabase, AListIsRenumberedOnlyWhenItsSecondEntryNamesAnotherClub) {
    const auto ordered = Database().OriginalZarvoTeamList();
    ordered->at(2)->FixupTeamId(static_cast<eTeam>(7));
    Database().SetZarvoTeamList(ordered, eRosterType::Original);
    EXPECT_EQ(Database().GetZarvoTeamList(eRosterType::Original)->ZarvoTeams(), ordered);
    EXPECT_EQ(ordered->at(2)->Team(), static_cast<eTeam>(7));
    EXPECT_FALSE(Database().SuppressTeamIdFixupLog);

    const auto misnumbered = Database().UpdatedZarvoTeamList();
    misnumbered->at(1)->FixupTeamId(static_cast<eTeam>(5));
    misnumbered->at(2)->FixupTeamId(static_cast<eTeam>(7));
    Database().SetZarvoTeamList(misnumbered, eRosterType::Current);
    EXPECT_EQ(Database().GetZarvoTeamList(eRosterType::Current)->ZarvoTeams(), misnumbered);
    for (int value = 0; value < kTeamCount; ++value) {
        EXPECT_EQ(engine::ToInt(misnumbered->at(value)->Team()), value);
    }
    EXPECT_TRUE(Database().SuppressTeamIdFixupLog);
    EXPECT_EQ(Database().GetZarvoTeamList(static_cast<eRosterType>(2)), nullptr);
}

// Without an active roster the shipped clubs come back and the caller hears of it before the call returns.
TEST_F(GameDatabase, WithoutAnActiveRosterTheShippedClubsComeBackAtOnce) {
    SignIn();
    MainUser().SetActiveRosterName("");
    MainUser().Options()->SetRosterType(eRosterType::Current);
    Players().SetRosterType(eRosterType::Current);
    const int starter = FirstStarter(*LiveShipped(kClub));
    LiveShipped(kClub)->ReplacePlayer(starter, kNewcomer);

    bool isHeard = false;
    Database().LoadActiveRoster([&isHeard] { isHeard = true; });
    EXPECT_TRUE(isHeard);
    EXPECT_EQ(FirstStarter(*LiveShipped(kClub)), starter);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Original);
    EXPECT_EQ(Players().RosterType(), eRosterType::Original);
    ASSERT_NE(MainUser().LoadedRoster(), nullptr);
}

// A named active roster is read from the user's roster file: the kind of roster turns to the downloaded one at once,
// the caller hears of it only when the file has been read, and the roster's clubs then take the downloaded clubs'
// place.
TEST_F(GameDatabase, ANamedActiveRosterIsHeardOfOnlyOnceItsFileIsRead) {
    SignIn();
    const int starter = FirstStarter(*LiveShipped(kClub));
    LiveShipped(kClub)->ReplacePlayer(starter, kNewcomer);
    bool isSaved = false;
    MainUser().SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&isSaved] { isSaved = true; });
    RunUntil([&isSaved] { return isSaved; }, "the roster to be saved");
    Database().SetOriginalTeamList();
    MainUser().SetActiveRosterName("Mine");

    bool isHeard = false;
    Database().LoadActiveRoster([&isHeard] { isHeard = true; });
    EXPECT_FALSE(isHeard);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Current);
    EXPECT_EQ(Players().RosterType(), eRosterType::Current);
    RunUntil([&isHeard] { return isHeard; }, "the roster to be read");

    Database().SetLoadedRosterAsTeamList();
    EXPECT_EQ(FirstStarter(*Database().GetZarvoTeam(kClub, eRosterType::Current)), kNewcomer);
    EXPECT_EQ(FirstStarter(*LiveShipped(kClub)), starter);
}

}  // namespace
}  // namespace game
