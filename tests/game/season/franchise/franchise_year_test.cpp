/*
 * Plays franchises through the game's own season, roster, injury and trade code and checks the
 * state that is left behind. The fixture signs a user in and starts a franchise, and the tests
 * then act on the season and clubs which that start leaves reachable through shared accessors such
 * as TheFranchise(), Players(), Database() and GameSetup::Current(). Most of the injury tests set
 * a dated injury, ask a club to look for men due back, and read the disabled lists again. The last
 * test, run once for each season length, plays all the years of a franchise with the winters
 * between them.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "game/boot/records/main_flow.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/club_exchange.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "game/save/format/record_file.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/season/franchise/trade_rule.h"
#include "game/season/season.h"
#include "game/season/season_summary.h"
#include "game/ui/screens/rosters/roster_editor_clubs.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;

// Signing in has to come before the franchise is started, and the franchise before anything that
// reads TheFranchise() or its current season. Tests that must prepare rosters first, or choose
// another roster size, call SignIn and StartNew themselves in place of Start.
class FranchiseYears : public FranchiseTest {
protected:
    // A starter for each of 150 places, 25 players for each of the eight fielders' positions and the relievers: the
    // pool that the winters keep, though each takes its retirees' replacements out of it.
    static constexpr std::size_t kLeastFreeAgents = 350;

    // Leaves the roster size and roster type at their defaults, which is why the tests ask the
    // season for RosterSize() and RosterType() and do not assume them. The user's club is number
    // 3, so tests on clubs 6, 7 and 8 work on clubs the user does not manage.
    void Start(eSeasonType length, eSaving saving = eSaving::Never) {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = length, .team = eTeam{3}}, saving), "the first day");
    }

    /// Every club's 25 active players, by club, as the rosters stand.
    static std::map<eTeam, std::vector<int>> ActivePlayers() {
        std::map<eTeam, std::vector<int>> active;
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const auto roster = Database().GetZarvoTeam(club, TheFranchise().CurrentSeason()->RosterType());
            const auto complete = roster->GetCompleteRosterData(kFullRosterSize);
            // A man can stand in several lineups, for instance against both left- and
            // right-handers, and a set counts him once. With a plain list the check against a
            // roster of 25 would count lineup places and not players.
            std::set<int> ids;
            for (const auto& pitcher : complete->Pitchers()) {
                ids.insert(pitcher.PlayerId);
            }
            for (const auto& lineup : complete->Lineups()) {
                for (const auto& entry : lineup) {
                    ids.insert(entry.PlayerId);
                }
            }
            // The id -1 stands for no player. Left in, it would count as one more man of the club,
            // and as the same man in two clubs as soon as a second club had such an entry.
            ids.erase(-1);
            active[club].assign(ids.begin(), ids.end());
        }
        return active;
    }

    /// The spring's rosters: full, each player in one club, and no retiree among them.
    void ExpectSoundRosters(int year, std::size_t leastFreeAgents) {
        std::map<int, eTeam> clubOf;
        for (const auto& [club, ids] : ActivePlayers()) {
            EXPECT_EQ(ids.size(), kFullRosterSize) << engine::EnumName(club) << " in " << year;
            for (const int id : ids) {
                // The emplace leaves an existing entry alone and returns it, so on a duplicate the
                // message can name both clubs. If player 100 was entered for club 6 and comes up
                // again for club 7, isNew is false and other->second is still club 6.
                const auto [other, isNew] = clubOf.emplace(id, club);
                EXPECT_TRUE(isNew) << id << " plays for " << engine::EnumName(other->second) << " and "
                                   << engine::EnumName(club) << " in " << year;
                // Someone without any career progress fails here just as a retiree does, since the
                // null test comes first and keeps Retired() from being called on nothing.
                const auto career = Players().GetPlayerProgress(id);
                EXPECT_TRUE(career && !career->Retired())
                    << id << " " << engine::EnumName(Players().GetPlayerData(id)->NaturalPosition()) << " of "
                    << engine::EnumName(club) << " in " << year;
            }
        }
        EXPECT_GE(TheFranchise().FreeAgentPlayers().size(), leastFreeAgents) << year;
    }
};

TEST_F(FranchiseYears, TheNextGameFollowsTheUsersGamesPlayedThroughTheAllStarGameToTheEndOfTheSchedule) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam club = season.ChosenUserTeam();
    const ScheduledGames games = season.UserSchedule();
    // The calls to front() below need at least one game, so an empty schedule has to end the test
    // here and not merely be noted.
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(season.GamesPlayed(), 0);
    EXPECT_FALSE(season.LastGame());
    EXPECT_EQ(season.NextGame(), games.front());
    // With no game played yet, the time of the last played game falls back to the date of the
    // first scheduled one.
    EXPECT_EQ(season.GetLastPlayedGameTime(), games.front()->Date());

    // The user's choice of day or night holds until the season has gone on to the next game.
    const bool scheduledByDay = games.front()->IsDayGame();
    // The opposite of the schedule is chosen so that the next check can tell the user's choice
    // from the scheduled value. Once the game is simulated the choice is back to None, and
    // IsDayGame() follows the schedule of the second game.
    season.SetIsDayGame(!scheduledByDay);
    EXPECT_EQ(season.IsDayGame(), !scheduledByDay);
    Run(season.SimCurrentUserGame(), "the first game");
    EXPECT_EQ(season.GamesPlayed(), 1);
    EXPECT_EQ(season.LastGame(), games.front());
    EXPECT_EQ(season.NextGameTimeOfDay(), eDayOrNight::None);
    EXPECT_EQ(season.IsDayGame(), games[1]->IsDayGame());

    bool sawAllStarGame = false;
    // NextGame() gives null once the schedule is used up, which ends the loop. GamesPlayed()
    // doubles as the index of the next game: after 5 games the next one is games[5], the sixth.
    while (const auto next = season.NextGame()) {
        EXPECT_EQ(next, games.at(season.GamesPlayed()));
        EXPECT_EQ(season.TimeOfNextGame(), next->Date());
        EXPECT_EQ(season.ChosenUserTeam(), club);
        if (next->IsAllStarGame()) {
            sawAllStarGame = true;
            // For the all-star game the season swaps the user's club for the all-star team that
            // corresponds to it, and the opponent is the other all-star team. ChosenUserTeam()
            // keeps naming the real club throughout.
            const eTeam allStars = eTeamExtension::CorrespondingAllStar(club);
            EXPECT_TRUE(season.NextIsAllStarGame());
            EXPECT_EQ(season.CurrentUserTeam(), allStars);
            EXPECT_EQ(season.CompTeam(), allStars == eTeam::AL_AllStar ? eTeam::NL_AllStar : eTeam::AL_AllStar);
        } else {
            EXPECT_EQ(season.CurrentUserTeam(), club);
            EXPECT_EQ(season.CompTeam(), next->HomeTeam() == club ? next->AwayTeam() : next->HomeTeam());
        }
        const int played = season.GamesPlayed();
        Run(season.SimCurrentUserGame(), "a game");
        // An assertion and not an expectation, because a game that failed to move the count would
        // leave NextGame() unchanged and the loop would run for ever.
        ASSERT_EQ(season.GamesPlayed(), played + 1);
    }
    EXPECT_TRUE(sawAllStarGame);
    // The season's own count includes the all-star game, as it reaches the full length of a
    // schedule that contains it. The franchise's count, checked in the test of ten seasons, leaves
    // that game out.
    EXPECT_EQ(season.GamesPlayed(), std::ssize(games));
    EXPECT_EQ(season.LastGame(), games.back());
    EXPECT_EQ(season.HomeTeam(), eTeam::None);
    EXPECT_EQ(season.AwayTeam(), eTeam::None);
    EXPECT_EQ(season.TimeOfNextGame(), engine::DateTime());
}

TEST_F(FranchiseYears, APlayerWhoseInjuryIsOverIsBackAtTheNextLookOnceAClubHasTakenHimOnItsDisabledList) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    // Roster queries look injuries up through the player data manager. This makes sure that it
    // reads the very list the test writes to, as otherwise the checks below would pass or fail for
    // the wrong reason.
    ASSERT_EQ(PlayerDataManager::Instance()->CurrentInjurySource().list, season.GetInjuries());
    const eTeam team{7};
    const int size = season.RosterSize();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const engine::DateTime day = season.NextGame()->Date();
    const auto onDisabledList = [&](int id) {
        return std::ranges::count(club->GetCompleteRosterData(size)->DL_7Day(), id);
    };

    // A reserve let go, whose injury was over a week ago, is due back, but no club holds him.
    const int reserve = club->GetCompleteRosterData(size)->Reserves().value().front();
    // ReservePlayers() is the club's own list, so the erase takes effect at once.
    // GetCompleteRosterData() is different: changes to what it returns reach the club through
    // UpdateRosterData().
    std::erase(club->ReservePlayers(), reserve);
    ASSERT_FALSE(club->HoldsOnRoster(reserve, size));
    // Three days counted from ten days ago ended seven days ago. The look that follows must still
    // leave the injury in place, because a club brings back the men it holds and this one is held
    // by nobody.
    season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(reserve, eInjury::HamstringStrain, eBodySide::Left,
                                                                   eInjurySeverity::Moderate, 3.0f, day.AddDays(-10)));
    season.UpdateInjuries(team, day, true);
    ASSERT_TRUE(season.GetInjuries()->GetInjury(reserve));

    // Taken back on the club's disabled list, he is found at the club's next look, by another list of its places.
    auto roster = club->GetCompleteRosterData(size);
    roster->DL_7Day().push_back(reserve);
    club->UpdateRosterData(size, *roster);
    ASSERT_EQ(onDisabledList(reserve), 1);
    season.UpdateInjuries(team, day, true);
    EXPECT_EQ(onDisabledList(reserve), 0) << "back from the disabled list";
    EXPECT_TRUE(club->HoldsOnRoster(reserve, size));
}

// Works on one set of complete roster data that is not written back to the club, so the disabled
// lists filled here exist for the queries of this test. The injuries do go into the season's list,
// where the queries find them.
TEST_F(FranchiseYears, PlayersAreReadyToReturnOnTheDayTheirInjuryEndsAndAHealedActivePlayerIsNotedOnce) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const int size = season.RosterSize();
    const auto roster = Database().GetZarvoTeam(eTeam{7}, season.RosterType())->GetCompleteRosterData(size);
    const engine::DateTime day = season.NextGame()->Date();
    // The injury ends on day - daysAgo + length. A man hurt 3 days ago for 3 days is ready today,
    // while one hurt 2 days ago for 3 days is ready tomorrow.
    const auto injure = [&](int id, int daysAgo, float length) {
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
            id, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, length, day.AddDays(-daysAgo)));
    };

    ASSERT_EQ(PlayerDataManager::Instance()->CurrentInjurySource().list, season.GetInjuries());
    ASSERT_FALSE(roster->Query.HasInjured());

    // A starter who also bats against left-handers, healed long ago; a pitcher still hurt.
    const auto batters = roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false);
    // Looks for a batter who is in two of the lineups, since a query that walks the lineups one by
    // one meets him more than once. He makes the later check for a single note worth something.
    const auto twice = std::ranges::find_if(batters, [&](const ZarvoTeam::LineupEntry& entry) {
        return roster->IsBatter(eDatabaseLineupOrder::AL_LeftHanded, entry.PlayerId);
    });
    ASSERT_NE(twice, batters.end());
    const int starter = twice->PlayerId;
    injure(starter, 10, 3.0f);
    // Hurt yesterday for five days, the pitcher has four to go, so he must turn up neither among
    // those ready nor among the healed in the lineup, even a day later.
    injure(roster->Pitchers().front().PlayerId, 1, 5.0f);

    // Three minor leaguers on the disabled lists: one back today, one back tomorrow, one with no injury at all.
    const std::vector<int>& minors = roster->Minors();
    ASSERT_GE(minors.size(), 3u);
    const int dueToday = minors[0];
    const int dueTomorrow = minors[1];
    const int neverHurt = minors[2];
    injure(dueToday, 3, 3.0f);
    injure(dueTomorrow, 2, 3.0f);
    roster->DL_7Day().push_back(dueTomorrow);
    // A man on a disabled list without an injury record has no date to come back on. He is not
    // reported as ready, and the counts below would be one higher if he were.
    roster->DL_10Day().push_back(neverHurt);
    roster->DL_60Day().push_back(dueToday);

    // The same list is handed to both looks on purpose. The query adds to it, and the second look
    // must see that the starter is already there, so that the size stays 1.
    PlayerList healedInLineup;
    for (int look = 0; look < 2; ++look) {
        const PlayerList ready = roster->Query.GetPlayersReadyToReturn(day, healedInLineup);
        ASSERT_EQ(ready.size(), 1u) << "look " << look;
        EXPECT_EQ(ready.front()->Id(), dueToday);
        ASSERT_EQ(healedInLineup.size(), 1u) << "look " << look;
        EXPECT_EQ(healedInLineup.front()->Id(), starter);
    }
    // A day later both the man due today and the one due tomorrow are ready, which makes two. The
    // first is still counted because the query reports men without taking them off their lists.
    EXPECT_EQ(roster->Query.GetPlayersReadyToReturn(day.AddDays(1), healedInLineup).size(), 2u);
}

TEST_F(FranchiseYears, APlayersClubAndTheListOfHisClubsPlayersFollowHisLatestMove) {
    Start(eSeasonType::Short);
    const eTeam from{6};
    const eTeam to{7};
    const int id = Players().GetPlayerIdsByTeam(from).front();
    // Comparing the count with 1 also catches a player listed twice by his club, which a mere
    // search for him would let through.
    const auto listed = [id](eTeam club) { return std::ranges::count(Players().GetPlayerIdsByTeam(club), id) == 1; };
    ZarvoPlayerTrades& moves = *TheFranchise().PlayerTrades();
    EXPECT_EQ(Players().GetPlayerTradeInfo(id), nullptr) << "never traded";

    moves.AddTradeInfo(id, to);
    ASSERT_NE(Players().GetPlayerTradeInfo(id), nullptr);
    EXPECT_EQ(Players().GetPlayerTradeInfo(id)->Team(), to);
    EXPECT_EQ(Players().GetPlayerData(id)->Team(), to);
    EXPECT_FALSE(listed(from));
    EXPECT_TRUE(listed(to));
    EXPECT_EQ(Players().GetPlayerData(id)->StoredValues().team, from)
        << "the move is the franchise's, not the record's";

    // A game of another mode plays him for the club of his record, though the franchise's move is still there.
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    EXPECT_EQ(Players().GetPlayerData(id)->Team(), from);
    GameSetup::Current().SetGameMode(eGameMode::Franchise);

    // A move to no club is still a move: the player's team becomes None and does not fall back to
    // the club of his stored record, so both clubs' lists lack him.
    moves.AddTradeInfo(id, eTeam::None);
    EXPECT_EQ(Players().GetPlayerData(id)->Team(), eTeam::None);
    EXPECT_FALSE(listed(from));
    EXPECT_FALSE(listed(to));
}

// Nobody's club is an all-star team: in a franchise too, its players are those on its stored roster.
TEST_F(FranchiseYears, AnAllStarTeamListsThePlayersOnItsStoredRoster) {
    Start(eSeasonType::Short);
    ASSERT_EQ(Players().DataSource(), eDataSource::Franchise);
    for (const eTeam allStars : {eTeam::AL_AllStar, eTeam::NL_AllStar}) {
        SCOPED_TRACE(engine::EnumName(allStars));
        const auto roster = Database().GetZarvoTeam(allStars, Players().RosterType());
        const std::vector<int> listed = Players().GetPlayerIdsByTeam(allStars);
        // The lower bound matters for the next check too, as all_of is true for an empty list.
        EXPECT_GE(listed.size(), static_cast<std::size_t>(kFullRosterSize));
        EXPECT_TRUE(std::ranges::all_of(listed, [&](int id) { return roster->ContainsPlayer(id); }));
    }
}

// A season's match starts from the season: each side holds its own club's injured players, and each pitcher is as
// tired as the season left him. An all-star game takes nobody's injuries and leaves the lists as they were.
TEST_F(FranchiseYears, ASeasonsMatchTakesEachClubsInjuriesAndItsPitchersStaminaButAnAllStarGameNoInjuries) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    GameSetup& setup = GameSetup::Current();
    ASSERT_EQ(setup.GameMode(), eGameMode::Franchise);
    const eTeam home{7};
    const eTeam away{8};
    const engine::DateTime day = season.NextGame()->Date();
    const int hurtAtHome = Players().GetPlayerIdsByTeam(home).front();
    const int hurtAway = Players().GetPlayerIdsByTeam(away).front();
    for (const int id : {hurtAtHome, hurtAway}) {
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::HamstringStrain, eBodySide::Left,
                                                                       eInjurySeverity::Moderate, 3.0f, day));
    }
    // Sets up a match as far as its lineup. The order matters: the teams and the handedness of the
    // pitchers are set before the roster data is built, and the roster data is in place when
    // InitLineup() runs. The away club is the same in both uses, so the home side alone makes the
    // second match an all-star game.
    const auto setUp = [&](eTeam homeClub) {
        setup.SetTeam(TeamSide::Home, homeClub, season.RosterType(), true, true);
        setup.SetTeam(TeamSide::Away, away, season.RosterType(), true, false);
        setup.SetHomeTeamPitcherHandedness(eHandedness::Right);
        setup.SetAwayTeamPitcherHandedness(eHandedness::Right);
        setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
        setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
        return setup.InitLineup();
    };
    const int starter = Database()
                            .GetZarvoTeam(home, season.RosterType())
                            ->GetRosterData(true, eHandedness::Right, kFullRosterSize)
                            ->Pitchers()
                            .front()
                            .PlayerId;
    PlayerStats& seasonRecord = *season.GetPlayerStatsByPlayerId(starter);
    ASSERT_GT(seasonRecord.MaxStamina(), 0.0f);
    // A third of the maximum differs from both a fresh pitcher and an empty one, so the match can
    // have this value from the season's record and not from a default.
    seasonRecord.SetSavedStamina(seasonRecord.MaxStamina() / 3.0f);

    ASSERT_TRUE(setUp(home));
    const auto homeInjuries = setup.GetTeamPlayerInjuries(TeamSide::Home);
    const auto awayInjuries = setup.GetTeamPlayerInjuries(TeamSide::Away);
    ASSERT_NE(homeInjuries, nullptr);
    ASSERT_NE(awayInjuries, nullptr);
    EXPECT_EQ(homeInjuries->TeamId(), home);
    EXPECT_NE(homeInjuries->GetPlayerInjury(hurtAtHome), nullptr);
    EXPECT_EQ(homeInjuries->GetPlayerInjury(hurtAway), nullptr);
    EXPECT_EQ(awayInjuries->TeamId(), away);
    EXPECT_NE(awayInjuries->GetPlayerInjury(hurtAway), nullptr);
    EXPECT_EQ(awayInjuries->GetPlayerInjury(hurtAtHome), nullptr);
    const auto& records = setup.GetTeamPlayerStats(TeamSide::Home)->PlayerStatRecords();
    // Entries of the match's records can be null, so each is tested before its id is read.
    const auto match =
        std::ranges::find_if(records, [&](const auto& record) { return record && record->Id() == starter; });
    ASSERT_NE(match, records.end());
    EXPECT_FLOAT_EQ((*match)->SavedStamina(), seasonRecord.SavedStamina());

    ASSERT_TRUE(setUp(eTeam::AL_AllStar));
    // These compare pointers, not contents. The lists set up for the first match are the same
    // objects still, so the all-star setup has neither replaced nor dropped them.
    EXPECT_EQ(setup.GetTeamPlayerInjuries(TeamSide::Home), homeInjuries);
    EXPECT_EQ(setup.GetTeamPlayerInjuries(TeamSide::Away), awayInjuries);
}

// While a match holds both sides' injuries, a franchise's look-ups read them, the home side's first, and not the
// season's; on the way back to the start screen there are none to read.
TEST_F(FranchiseYears, AnInjuryIsReadFromTheMatchWhileItHoldsBothSidesAndFromNowhereOnTheWayToTheStart) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    GameSetup& setup = GameSetup::Current();
    const eTeam home{7};
    const eTeam away{8};
    const int id = Players().GetPlayerIdsByTeam(home).front();
    const engine::DateTime day = season.NextGame()->Date();
    // Three injuries to the same man, each a separate object of a different kind. The look-ups are
    // compared by pointer, so whichever comes back tells which source was read.
    const auto injury = [&](eInjury kind) {
        return std::make_shared<PlayerInjury>(id, kind, eBodySide::Left, eInjurySeverity::Moderate, 3.0f, day);
    };
    const auto inSeason = injury(eInjury::HamstringStrain);
    const auto atHome = injury(eInjury::AnkleSprain);
    const auto awayFromHome = injury(eInjury::BackSpasms);
    season.GetInjuries()->SetInjury(inSeason);
    EXPECT_EQ(Players().GetPlayerInjury(id), inSeason);

    const auto homeList = std::make_shared<TeamPlayerInjuries>(home);
    const auto awayList = std::make_shared<TeamPlayerInjuries>(away);
    awayList->PlayerInjuries().push_back(awayFromHome);
    // With one side's list missing the match does not count as holding injuries, and the look-up
    // stays with the season even though the away list has an entry for this man.
    setup.RestoreInjuriesFromInprogress(nullptr, awayList);
    EXPECT_EQ(Players().GetPlayerInjury(id), inSeason) << "one side's list is not the match's";
    setup.RestoreInjuriesFromInprogress(homeList, awayList);
    EXPECT_EQ(Players().GetPlayerInjury(id), awayFromHome) << "none at home";
    // The match shares this list with the test, so an entry added after the restore is seen
    // without restoring again. Both sides now have a record of him and the home side's is the one
    // returned.
    homeList->PlayerInjuries().push_back(atHome);
    EXPECT_EQ(Players().GetPlayerInjury(id), atHome);

    MainFlow::SetReturningToStart(true);
    EXPECT_EQ(Players().GetPlayerInjury(id), nullptr);
    // The flag belongs to the main flow and not to this franchise, so it has to be lowered again.
    // While it is up, look-ups give no injury, and the last check below would find nothing.
    MainFlow::SetReturningToStart(false);
    setup.ClearTeamPlayerInjuries();
    EXPECT_EQ(Players().GetPlayerInjury(id), inSeason);
}

TEST_F(FranchiseYears, AFranchiseBegunFromEditedRostersListsEachPlayerWithTheClubThatHoldsHim) {
    SignIn();
    // The rosters are edited outside any game mode, as the moves are to go into the stored rosters
    // and not into a franchise. Starting the franchise later has to work out from those rosters
    // who plays where.
    GameSetup::Current().SetGameMode(eGameMode::None);
    const eRosterType type = MainUser().Options()->RosterType();
    const eTeam first{6};
    const eTeam second{7};
    RosterEditorClubs clubs;
    clubs.Cache(type);
    CompleteRosterData& firsts = clubs.Of(first);
    CompleteRosterData& seconds = clubs.Of(second);

    // Two pitchers exchanged, a free agent signed by one club and a reserve released by the other, as the roster
    // editor does them before any franchise exists.
    std::vector<int> mine;
    std::vector<int> theirs;
    std::ranges::transform(firsts.Pitchers(), std::back_inserter(mine),
                           [](const auto& entry) { return entry.PlayerId; });
    std::ranges::transform(seconds.Pitchers(), std::back_inserter(theirs),
                           [](const auto& entry) { return entry.PlayerId; });
    bool isExchanged = false;
    int fromFirst = 0;
    int fromSecond = 0;
    // An exchange can be refused, so pairs at the same place of both pitching staffs are tried
    // until one goes through. The two ids keep the last pair tried, which is the exchanged one if
    // isExchanged is true, and the assertion after the loop makes sure of that.
    for (std::size_t index = 0; index < std::min(mine.size(), theirs.size()) && !isExchanged; ++index) {
        fromFirst = mine[index];
        fromSecond = theirs[index];
        isExchanged = ExchangePlayers(firsts, fromFirst, seconds, fromSecond) == eClubExchangeResult::Done;
    }
    ASSERT_TRUE(isExchanged);
    clubs.NoteExchange({first, fromFirst, second, fromSecond});
    std::vector<const CompleteRosterData*> copies;
    for (int club = 0; club < kClubCount; ++club) {
        // These point into the editor's clubs and are taken after the exchange, so the pools are
        // built from the rosters as edited. The clubs have to outlive the pointers.
        copies.push_back(&clubs.Of(static_cast<eTeam>(club)));
    }
    FreeAgentPools pools =
        FreeAgentPools::Build(Players().GetAllPlayerIds(), copies, [](int id) { return Players().GetPlayerData(id); });
    const int signedId = pools.Of(eFreeAgentsType::FreeAgents).front()->Id();
    ASSERT_TRUE(pools.Sign(firsts, signedId));
    const int released = seconds.ReserveIds().front();
    ASSERT_TRUE(pools.Release(seconds, Players().GetPlayerData(released)));
    // Saving has to come after the last edit and before the franchise starts, with the same roster
    // type in both, as the changes were made to the editor's cached clubs and the franchise begins
    // from the stored ones.
    clubs.Save();

    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = first, .rosterType = type}, eSaving::Never),
        "the first day");
    const auto listed = [](int id, eTeam club) {
        return std::ranges::count(Players().GetPlayerIdsByTeam(club), id) == 1;
    };
    const auto isFreeAgent = [](int id) { return std::ranges::count(TheFranchise().FreeAgentPlayers(), id) == 1; };
    struct Case {
        int id;
        eTeam club;
        const char* what;
    };
    for (const Case& moved :
         {Case{fromFirst, second, "exchanged to the second club"},
          Case{fromSecond, first, "exchanged to the first club"}, Case{signedId, first, "signed by the first club"},
          Case{released, eTeam::None, "released by the second club"}}) {
        // Four views of one move have to agree: the player's own team, the lists of both clubs,
        // and the free agents. For the released reserve the club is None, so both lists must lack
        // him and the free agents must have him exactly once.
        EXPECT_EQ(Players().GetPlayerData(moved.id)->Team(), moved.club) << moved.what;
        EXPECT_EQ(listed(moved.id, first), moved.club == first) << moved.what;
        EXPECT_EQ(listed(moved.id, second), moved.club == second) << moved.what;
        EXPECT_EQ(isFreeAgent(moved.id), moved.club == eTeam::None) << moved.what;
    }
}

TEST_F(FranchiseYears, AFranchiseBegunFromTheShippedRostersNotesNoMoves) {
    SignIn();
    // The sixteen-man set leaves out the reserves, who are still their clubs' players.
    for (const int rosterSize : {kFullRosterSize, kClassicRosterSize}) {
        // The second pass starts a new franchise over the first, under the same sign-in. What is
        // checked afterwards belongs to the newer franchise, with its smaller roster.
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}, .rosterSize = rosterSize},
                                    eSaving::Never),
            "the first day");
        for (const int id : Players().GetAllPlayerIds()) {
            // Asserted and not expected because this runs over all the players: a start that noted
            // moves for everyone would otherwise report a failure for each of them. The id and
            // roster size in the message identify the first.
            ASSERT_EQ(TheFranchise().PlayerTrades()->FindTradeInfo(id), nullptr) << id << " of " << rosterSize;
        }
        for (const int id : TheFranchise().FreeAgentPlayers()) {
            ASSERT_FALSE(eTeamExtension::IsRegular(Players().GetPlayerData(id)->Team())) << id << " of " << rosterSize;
        }
    }
}

TEST_F(FranchiseYears, APlayerDueBackIsFoundAmongMoreDueThanTheClubHasPlayersWhoPlayForNoClub) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam team{7};
    const int size = season.RosterSize();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const engine::DateTime day = season.NextGame()->Date();
    const auto injuryOver = [&](int id) {
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
            id, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, 3.0f, day.AddDays(-10)));
    };

    // Free agents whose injuries were over long ago, more of them than the club has players.
    const int hurt = season.GetInjuries()->Count();
    const std::vector<int>& freeAgents = TheFranchise().FreeAgentPlayers();
    // Exceeds the club's size by 20, so a club holding 40 men faces 60 who are due. A search that
    // gave up after as many due men as the club has players could then miss the one who is its
    // own.
    const std::size_t stale = club->PlayersOnRoster(size).size() + 20;
    ASSERT_GE(freeAgents.size(), stale);
    for (std::size_t agent = 0; agent < stale; ++agent) {
        ASSERT_FALSE(club->HoldsOnRoster(freeAgents[agent], size));
        injuryOver(freeAgents[agent]);
    }
    season.UpdateInjuries(team, day, true);
    EXPECT_EQ(season.GetInjuries()->Count(), hurt + static_cast<int>(stale)) << "nobody of the club is back";

    // A reserve of the club on its disabled list, due back as well, is found among them.
    auto roster = club->GetCompleteRosterData(size);
    const int reserve = roster->Reserves().value().front();
    std::erase(club->ReservePlayers(), reserve);
    // Fetched again after the erase, so that the data written back no longer has him among the
    // reserves. With the earlier data he would be entered in two places, as a reserve and on the
    // disabled list.
    roster = club->GetCompleteRosterData(size);
    roster->DL_7Day().push_back(reserve);
    club->UpdateRosterData(size, *roster);
    injuryOver(reserve);
    season.UpdateInjuries(team, day, true);
    EXPECT_EQ(std::ranges::count(club->GetCompleteRosterData(size)->DL_7Day(), reserve), 0) << "back from the list";
    EXPECT_TRUE(club->HoldsOnRoster(reserve, size));
    EXPECT_TRUE(season.GetInjuries()->GetInjury(freeAgents.front())) << "a free agent is healed by no club";
}

TEST_F(FranchiseYears, AClubAskedAgainWhetherAnyoneIsDueBackSeesANewInjuryAndALaterDay) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam team{7};
    const int size = season.RosterSize();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const engine::DateTime day = season.NextGame()->Date();
    const auto injured = [&](int id, engine::DateTime from) {
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::HamstringStrain, eBodySide::Left,
                                                                       eInjurySeverity::Moderate, 3.0f, from));
    };
    const auto onList = [&](int id) {
        return std::ranges::count(club->GetCompleteRosterData(size)->DL_7Day(), id) == 1;
    };
    // Two reserves of the club on its disabled list; the club is asked about each day with nobody due.
    auto roster = club->GetCompleteRosterData(size);
    // Copied out by value, because the loop below takes these men off the very reserve list they
    // are read from. The club must have at least two reserves.
    const std::vector<int> reserves(roster->Reserves().value().begin(), roster->Reserves().value().begin() + 2);
    for (const int reserve : reserves) {
        std::erase(club->ReservePlayers(), reserve);
        roster = club->GetCompleteRosterData(size);
        roster->DL_7Day().push_back(reserve);
        club->UpdateRosterData(size, *roster);
    }
    injured(reserves[0], day);
    // An injury that starts 30 days ahead and lasts three is over on day 33, so this man is not
    // due at day 0 or day 4. The first, hurt on day 0, is due from day 3.
    injured(reserves[1], day.AddDays(30));
    season.UpdateInjuries(team, day, true);
    // The repeat is the point: a club that remembers the answer to the first look has it on hand
    // now, and the steps below check that a later date or a new injury overrules it.
    season.UpdateInjuries(team, day, true);
    ASSERT_TRUE(onList(reserves[0]) && onList(reserves[1]));

    // Nothing of the club has moved: a later day makes the first due.
    season.UpdateInjuries(team, day.AddDays(4), true);
    EXPECT_FALSE(onList(reserves[0])) << "due by the later day";
    EXPECT_TRUE(onList(reserves[1]));
    const int agent = TheFranchise().FreeAgentPlayers().front();
    ASSERT_FALSE(club->HoldsOnRoster(agent, size));
    injured(agent, day.AddDays(-10));
    season.UpdateInjuries(team, day.AddDays(4), true);
    EXPECT_TRUE(onList(reserves[1])) << "a free agent due is none of the club's";
    // As many due as at the last question, but now one of them is the club's.
    season.GetInjuries()->ClearInjury(agent);
    injured(reserves[1], day.AddDays(-10));
    season.UpdateInjuries(team, day.AddDays(4), true);
    EXPECT_FALSE(onList(reserves[1])) << "due since his injury was set anew";
}

TEST_F(FranchiseYears, BeforeAGameOfTheUsersAManOfHisClubOffTheDisabledListsIsHealedOnceHisInjuryIsOverAndNotBefore) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam team = season.ChosenUserTeam();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const int reserve = club->GetCompleteRosterData(season.RosterSize())->Reserves().value().front();
    const engine::DateTime day = season.NextGame()->Date();
    season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(reserve, eInjury::HamstringStrain, eBodySide::Left,
                                                                   eInjurySeverity::Moderate, 3.0f, day));

    // The reserve is on no disabled list, so it is this healing and not a return from a list that
    // applies. An injury of three days holds on day 2 and is over on day 3, the first day that
    // counts as healed.
    season.HealNonDLInjuries(team, day.AddDays(2));
    EXPECT_TRUE(season.GetInjuries()->GetInjury(reserve)) << "two days into three";
    season.HealNonDLInjuries(team, day.AddDays(3));
    EXPECT_FALSE(season.GetInjuries()->GetInjury(reserve)) << "over";
    EXPECT_EQ(std::ranges::count(season.GetNewlyHealedList(), reserve, &PlayerInjury::Id), 1);
}

TEST_F(FranchiseYears, APitcherOfTheUsersBackFromTheDisabledListIsFullyRestedAndHisNoticeTurnsFromHurtToBack) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam team = season.ChosenUserTeam();
    const int size = season.RosterSize();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const int starter = club->GetCompleteRosterData(size)->Pitchers().front().PlayerId;
    const engine::DateTime day = season.NextGame()->Date();
    // Adds up the three lists, as the test does not depend on which of them the club picks for an
    // injury of this length.
    const auto onADisabledList = [&] {
        const auto roster = club->GetCompleteRosterData(size);
        return std::ranges::count(roster->DL_7Day(), starter) + std::ranges::count(roster->DL_10Day(), starter) +
                   std::ranges::count(roster->DL_60Day(), starter) >
               0;
    };

    InjuryRecords hurt{std::make_shared<PlayerInjury>(starter, eInjury::ElbowStrain, eBodySide::None,
                                                      eInjurySeverity::Severe, 20.0f, day)};
    season.UpdateInjuriesFromSimGame(team, hurt, day);
    // Two steps put him on the list: the simulated game enters the injury and the notice, and this
    // update, on the same day, moves him. The notice has to be there already for its removal to be
    // checked later.
    season.UpdateInjuries(team, day, false);
    ASSERT_TRUE(onADisabledList());
    ASSERT_TRUE(season.GetNewlyInjuredList().contains(starter));
    PlayerStats& record = *season.GetPlayerStatsByPlayerId(starter);
    ASSERT_GT(record.MaxStamina(), 0.0f);
    // Tired to a quarter, so that the full stamina found after his return can come from the return
    // itself. On day 19 of 20 he is still out, and on day 20 he is back.
    record.SetSavedStamina(record.MaxStamina() / 4.0f);

    season.UpdateInjuries(team, day.AddDays(19), true);
    EXPECT_TRUE(onADisabledList()) << "a day short";
    season.UpdateInjuries(team, day.AddDays(20), true);
    EXPECT_FALSE(onADisabledList());
    EXPECT_FALSE(season.GetInjuries()->GetInjury(starter));
    EXPECT_EQ(record.SavedStamina(), record.MaxStamina());
    EXPECT_FALSE(season.GetNewlyInjuredList().contains(starter));
    EXPECT_EQ(std::ranges::count(season.GetNewlyHealedList(), starter, &PlayerInjury::Id), 1);
}

TEST_F(FranchiseYears, AnInjuryOfTheUsersClubInASimulatedGameIsNoticedOnceAndMovesNobodyAndAllStarsAreNotEntered) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    const eTeam team = season.ChosenUserTeam();
    const auto club = Database().GetZarvoTeam(team, season.RosterType());
    const auto placesBefore = club->GetCompleteRosterData(season.RosterSize());
    const int starter = placesBefore->Pitchers().front().PlayerId;
    const engine::DateTime day = season.NextGame()->Date();
    const auto injury = [&](int id, float days) {
        return std::make_shared<PlayerInjury>(id, eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Severe,
                                              days, day);
    };
    // An old notice that he was back is taken back by the new injury.
    season.GetNewlyHealedList().push_back(injury(starter, 2.0f));

    InjuryRecords first{injury(starter, 40.0f)};
    season.UpdateInjuriesFromSimGame(team, first, day);
    EXPECT_EQ(season.GetInjuries()->GetInjury(starter), first.front());
    // The flag beside each id tells whether the user has been shown the notice. A new injury
    // enters it as false, so that it is still to be shown.
    EXPECT_EQ(season.GetNewlyInjuredList(), (std::map<int, bool>{{starter, false}}));
    EXPECT_TRUE(season.GetNewlyHealedList().empty());
    const auto placesAfter = club->GetCompleteRosterData(season.RosterSize());
    EXPECT_EQ(placesAfter->Pitchers().front().PlayerId, starter) << "a simulated game moves nobody of the user's";
    EXPECT_EQ(placesAfter->DL_10Day(), placesBefore->DL_10Day());

    // Hurt again before he is back: one record, the newer, and the notice already shown is not given again.
    season.GetNewlyInjuredList()[starter] = true;
    InjuryRecords again{injury(starter, 60.0f)};
    season.UpdateInjuriesFromSimGame(team, again, day.AddDays(1));
    EXPECT_EQ(season.GetInjuries()->GetInjury(starter), again.front());
    EXPECT_EQ(season.GetNewlyInjuredList(), (std::map<int, bool>{{starter, true}}));

    // The all-star game of a season enters nothing.
    const int allStar =
        Database().GetZarvoTeam(eTeam::AL_AllStar, season.RosterType())->PlayersOnRoster(kFullRosterSize).front();
    const int before = season.GetInjuries()->Count();
    InjuryRecords ofAllStars{injury(allStar, 10.0f)};
    season.UpdateInjuriesFromSimGame(eTeam::AL_AllStar, ofAllStars, day);
    EXPECT_EQ(season.GetInjuries()->Count(), before);
    EXPECT_FALSE(season.GetInjuries()->GetInjury(allStar) == ofAllStars.front());
}

TEST_F(FranchiseYears, AManOfTheClubDueBackIsFoundAtTheNextLookAfterEachChangeOfTheInjuriesOrOfTheClubsPlaces) {
    Start(eSeasonType::Short);
    Season& season = *TheFranchise().CurrentSeason();
    ZarvoPlayerInjuryList& injuries = *season.GetInjuries();
    const eTeam team{7};
    const eTeam neighbour{6};
    const int size = season.RosterSize();
    // Fetched from the database at each use and not kept, because the last case puts a different
    // ZarvoTeam object in the club's place. A pointer held from the start would go on showing the
    // old club.
    const auto club = [&] { return Database().GetZarvoTeam(team, season.RosterType()); };
    const engine::DateTime day = season.NextGame()->Date();
    constexpr float kAMonth = 30.0f;
    const auto injury = [&](int id, float days, engine::DateTime from) {
        return PlayerInjury(id, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, days, from);
    };
    const auto hurt = [&](int id, float days, engine::DateTime from) {
        injuries.SetInjury(std::make_shared<PlayerInjury>(injury(id, days, from)));
    };
    // Three days, ten days ago.
    const auto over = [&](int id) { hurt(id, 3.0f, day.AddDays(-10)); };
    const auto reserves = [&] { return club()->GetCompleteRosterData(size)->Reserves().value(); };
    // A copy, so that signings and trades in the cases cannot shift it. Agents are handed out from
    // the front, a new one each time, while the last one serves as the man hurt and healed 1500
    // times.
    const std::vector<int> agents = TheFranchise().FreeAgentPlayers();
    std::size_t nextAgent = 0;
    // A free agent whose injury is over: due, but held by no club until the change brings him in.
    const auto dueAgent = [&] {
        const int agent = agents.at(nextAgent++);
        over(agent);
        return agent;
    };

    // The cases run in order on one franchise and their effects add up, so a man signed by one
    // case is still with the club in the next. The id is returned at run time because it depends
    // on the rosters at that moment.
    struct Case {
        std::string_view change;
        // Makes the change and gives the man of the club who is due by it.
        std::function<int()> make;
    };
    // Each change comes after a look at the club with none of its men due and one of them hurt for a month: a club
    // that went by what it found at that look would leave the man who is due on its lists.
    const std::vector<Case> cases = {
        {"a reserve hurt, his injury over already",
         [&] {
             // The reserve at the back is taken because the one at the front is already hurt for a
             // month. This case adds a second record, while the next one replaces the record of
             // the man at the front.
             const int reserve = reserves().back();
             over(reserve);
             return reserve;
         }},
        {"the reserve hurt for a month hurt anew, that injury over",
         [&] {
             const int reserve = reserves().front();
             over(reserve);
             return reserve;
         }},
        {"the reserve's record of his month taking an earlier date in place, as from a played game",
         [&] {
             const int reserve = reserves().front();
             // Changes the record itself without going through SetInjury() on the list, so the
             // list is not told of it by a call. The club must notice the earlier date all the
             // same.
             injuries.GetInjury(reserve)->SetPlayerInjury(injury(reserve, 3.0f, day.AddDays(-10)));
             return reserve;
         }},
        {"the list cleared and the reserve's over injury entered again",
         [&] {
             const int reserve = reserves().front();
             injuries.Clear();
             over(reserve);
             return reserve;
         }},
        {"a reserve hurt, then more injuries of others set and healed than the list keeps track of",
         [&] {
             const int reserve = reserves().back();
             over(reserve);
             const int other = agents.back();
             // Each turn makes two changes, a record set and a record cleared, so 3000 follow the
             // reserve's injury. The other man ends up unhurt, which leaves the reserve's record
             // as the lasting difference.
             for (int change = 0; change < 1500; ++change) {
                 hurt(other, kAMonth, day);
                 injuries.ClearInjury(other);
             }
             return reserve;
         }},
        {"a free agent signed to the reserves",
         [&] {
             const int agent = dueAgent();
             // This look comes between the agent's injury and his signing, so the injury is old
             // news when he joins. What the next look has to notice is the change in the club's
             // places alone.
             season.UpdateInjuries(team, day, true);
             club()->ReservePlayers().insert(club()->ReservePlayers().begin(), agent);
             return agent;
         }},
        {"a free agent taken on the disabled list",
         [&] {
             const int agent = dueAgent();
             season.UpdateInjuries(team, day, true);
             auto roster = club()->GetCompleteRosterData(size);
             roster->DL_7Day().push_back(agent);
             club()->UpdateRosterData(size, *roster);
             return agent;
         }},
        {"a free agent in the place of a man who retires",
         [&] {
             const int agent = dueAgent();
             season.UpdateInjuries(team, day, true);
             club()->ReplacePlayer(reserves().back(), agent);
             return agent;
         }},
        {"a reserve of another club traded to the club",
         [&] {
             const int traded = Database()
                                    .GetZarvoTeam(neighbour, season.RosterType())
                                    ->GetCompleteRosterData(size)
                                    ->Reserves()
                                    ->back();
             // Hurt while still with his old club, he is due but not one of this club's men at the
             // look before the trade. The trade sends nobody in return.
             over(traded);
             season.UpdateInjuries(team, day, true);
             EXPECT_TRUE(FranchiseTrade(TheFranchise(), season)
                             .Execute(neighbour, TradeSide::Of(std::vector<int>{traded}), team, TradeSide::Of({})));
             return traded;
         }},
        {"the club's roster read from a file that has a free agent among its reserves",
         [&] {
             const int agent = dueAgent();
             season.UpdateInjuries(team, day, true);
             // Edits a clone and passes it through encoding and decoding, so that the club is
             // replaced whole by a new object, as on loading a save, and not by a change made to
             // the club in place.
             const std::shared_ptr<ZarvoTeam> saved = club()->Clone();
             saved->ReservePlayers().push_back(agent);
             Database().SetZarvoTeam(team, season.RosterType(),
                                     std::shared_ptr<ZarvoTeam>(DecodeRecord<ZarvoTeam>(EncodeRecord(*saved))));
             return agent;
         }},
    };
    for (const Case& c : cases) {
        // Sets up the state each case starts from: one man hurt for a month, followed by a look
        // that finds nobody due. The assertion after it shows that the look left his injury alone.
        const int hurtForAMonth = reserves().front();
        hurt(hurtForAMonth, kAMonth, day);
        season.UpdateInjuries(team, day, true);
        ASSERT_TRUE(injuries.GetInjury(hurtForAMonth)) << c.change;

        const int due = c.make();
        // Shows that the change itself has not healed him, so that it is the look after it which
        // does. Without this the final checks could pass for a man who was no longer hurt.
        ASSERT_TRUE(injuries.GetInjury(due)) << c.change;
        season.UpdateInjuries(team, day, true);
        EXPECT_FALSE(injuries.GetInjury(due)) << c.change << ": healed";
        EXPECT_TRUE(club()->HoldsOnRoster(due, size)) << c.change;
        injuries.ClearInjury(hurtForAMonth);
    }
}

// Inherits the fixture's helpers but not its tests, so the tests declared for FranchiseYears run
// once and are not repeated for each length.
class FranchiseLengths : public FranchiseYears, public ::testing::WithParamInterface<eSeasonType> {};

TEST_P(FranchiseLengths, TenSeasonsRunFrom2019To2028Long) {
    Start(GetParam());
    Franchise& franchise = TheFranchise();
    const int length = SeasonTypeExt::GetLength(GetParam(), false);
    for (int season = 1; season <= Franchise::kMaxNumSeasons; ++season) {
        // Seasons count from 1, so the first falls in kCurrentYear itself and the third two years
        // later. The summaries count from 0, hence the same subtraction further down.
        const int year = Franchise::kCurrentYear + season - 1;
        ASSERT_EQ(franchise.CurrentSeason()->CurrentYear(), year);
        ASSERT_EQ(franchise.SeasonsPlayed(), season);
        ExpectSoundRosters(year, kLeastFreeAgents);

        // The franchise's count runs on from year to year, so one season's share is the difference
        // between the counts before and after it.
        const int gamesBefore = franchise.GamesPlayed();
        Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the season of " + std::to_string(year));
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            ASSERT_EQ(franchise.CurrentSeason()->GetGamesPlayed(club), length)
                << engine::EnumName(club) << " in " << year;
        }
        const auto& summary = franchise.SeasonSummaries()->Summaries().at(season - 1);
        const Postseason& postseason = *franchise.CurrentSeason()->Postseason();
        EXPECT_EQ(summary.VexaSeriesWinner, postseason.GetVexaSeries()->Winner()) << year;
        EXPECT_TRUE(eTeamExtension::IsRegular(summary.VexaSeriesWinner)) << year;
        // The summary is written at an elimination and again once the champion is known: it counts each game once.
        EXPECT_EQ(summary.PostSeasonGames, postseason.GetTotalGamesPlayed(franchise.UserTeam())) << year;
        // Every game of the club counts once in the franchise's record, the all-star game not at all.
        EXPECT_EQ(franchise.GamesPlayed() - gamesBefore, length + summary.PostSeasonGames) << year;
        // Holds because a game ends in a win or a loss, with no ties to account for.
        EXPECT_EQ(franchise.GamesWon() + franchise.GamesLost(), franchise.GamesPlayed());
        // There is one winter fewer than there are seasons. After the last one the state goes to
        // AllSeasonsCompleted and not to PostSeasonFinished, and no rollover follows.
        if (season < Franchise::kMaxNumSeasons) {
            EXPECT_EQ(franchise.State(), eSeasonState::PostSeasonFinished);
            Run(FranchiseYear::Rollover(eSaving::Never), "the winter after " + std::to_string(year));
        }
    }
    EXPECT_EQ(franchise.State(), eSeasonState::AllSeasonsCompleted);
    const auto& grading = SimDataContext::Current().FranchiseGradingTunables;
    const std::string grade = FranchiseOverPopupUIView::FranchiseGrade(franchise);
    // F is accepted apart from the thresholds, as the grade of a franchise that reaches none of
    // them. Any other text has to be one that the tuning data names.
    EXPECT_TRUE(grade == "F" ||
                std::ranges::any_of(grading.GradeThresholds,
                                    [&](const auto& threshold) { return threshold.GradeText == grade; }))
        << grade;
    EXPECT_TRUE(franchise.AllSeasonsCompleted());
}

INSTANTIATE_TEST_SUITE_P(EachLength, FranchiseLengths,
                         ::testing::Values(eSeasonType::Full, eSeasonType::Half, eSeasonType::Short),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game
