/*
 * Writes the clubs' win and loss records by hand, then checks what the franchise and the season
 * derive from them. One test covers the losses booked for missing games, one the clinching status
 * shown in the standings, and one whether the user's club reaches the postseason. Every case
 * resets the record of every club first, so cases of one test share a franchise without affecting
 * each other.
 */
#include <map>

#include "game/data/season_enums.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
constexpr eTeam kUserClub{4};

class StandingsRepair : public FranchiseTest {
protected:
    /// Each club's record set to `played` games, all won at home, or to its own count where one is given.
    static void SetGamesPlayed(int played, const std::map<eTeam, int>& exceptions = {}) {
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const auto own = exceptions.find(club);
            WinLossRecord& record = TheFranchise().CurrentSeason()->GetWinLossRecord(club);
            // Starts from an empty record, so any loss found later was added by the code under
            // test and not left over from the case before.
            record = WinLossRecord();
            record.SetWins(own == exceptions.end() ? played : own->second);
            // Wins and home wins are kept equal, so the record holds no road game.
            record.SetHomeWins(record.Wins());
        }
    }
};

TEST_F(StandingsRepair, ClubsShortOfTheSeasonAreBookedTheirMissingGamesAsHomeLossesOnlyOnceTheUserIsDone) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    const int length = SeasonTypeExt::GetLength(eSeasonType::Short, false);
    const eTeam behind{11};
    const eTeam wellBehind{23};

    // The map others gives games played, not games missing; lossesAdded names only the clubs that
    // are expected to change.
    struct Case {
        const char* what;
        int userPlayed;
        std::map<eTeam, int> others;
        std::map<eTeam, int> lossesAdded;
    };
    // A club at length - 3 is three games short and gets three home losses. In the second case the
    // same two clubs are short, but the user is at length - 1, so nothing is booked for anyone.
    const Case cases[] = {
        {"the user done, two clubs short",
         length,
         {{behind, length - 1}, {wellBehind, length - 3}},
         {{behind, 1}, {wellBehind, 3}}},
        {"the user still to play", length - 1, {{behind, length - 1}, {wellBehind, length - 3}}, {}},
        {"every game played", length, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::map<eTeam, int> played = test.others;
        // The user's count goes in last, on a copy of the case's map, so that SetGamesPlayed
        // handles his club like the other exceptions.
        played[kUserClub] = test.userPlayed;
        SetGamesPlayed(length, played);

        TheFranchise().FixupMissingSeasonGames();
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const WinLossRecord& record = TheFranchise().CurrentSeason()->GetWinLossRecord(club);
            // A club that the case does not list must end with no loss; this also catches losses
            // booked to the wrong club.
            const auto added = test.lossesAdded.find(club);
            const int losses = added == test.lossesAdded.end() ? 0 : added->second;
            EXPECT_EQ(record.Losses(), losses) << engine::EnumName(club);
            EXPECT_EQ(record.HomeLosses(), losses) << engine::EnumName(club);
        }
    }
}

TEST_F(StandingsRepair, OnceTheSeasonIsPlayedOutATieIsMarkedAsThePostseasonSettlesIt) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Season& season = *TheFranchise().CurrentSeason();
    const int length = SeasonTypeExt::GetLength(eSeasonType::Short, false);
    // The games not won become losses, so every club has played exactly the season's length, as
    // AllGamesPlayed requires below.
    const auto setWins = [&](eTeam club, int wins) {
        WinLossRecord& record = season.GetWinLossRecord(club);
        record = WinLossRecord();
        record.SetWins(wins);
        record.SetLosses(length - wins);
    };
    const std::vector<eTeam> east = LeagueExt::GetDivisionTeams(eLeague::American, eDivision::East);
    const std::vector<eTeam> central = LeagueExt::GetDivisionTeams(eLeague::American, eDivision::Central);

    struct Case {
        const char* what;
        std::map<eTeam, int> wins;  // Every other club breaks even.
    };
    // In the second case two clubs of the East share 40 wins and three of the Central share 30, so
    // wins alone settle neither the division nor the wild card.
    const Case cases[] = {
        {"every club level", {}},
        {"two clubs level at the top of a division, and three level on the wild-card line",
         {{east[3], 40}, {east[1], 40}, {central[0], 30}, {central[2], 30}, {central[4], 30}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const auto own = test.wins.find(club);
            setWins(club, own == test.wins.end() ? length / 2 : own->second);
        }
        ASSERT_TRUE(season.AllGamesPlayed());

        // The slots are the yardstick: the standings have to agree with them, whichever of the
        // level clubs the tie-break prefers.
        PostseasonSlots<eTeam> slots{};
        PostseasonSlots<float> percentages{};
        season.GetPostseasonParameters(slots, percentages);
        for (const eLeague league : kBothLeagues) {
            const auto& qualified = slots[static_cast<std::size_t>(engine::ToInt(league))];
            for (const std::vector<StandingsEntry>& division : season.GenerateStandings(league)) {
                for (const StandingsEntry& row : division) {
                    const auto slot = std::ranges::find(qualified, row.Team());
                    // A club in no slot is out. Otherwise the position of its slot decides between
                    // a wild card and a division title.
                    const eClinchingStatus expected =
                        slot == qualified.end() ? eClinchingStatus::Eliminated
                        : PostseasonSlotExt::IsWildCardSlot(static_cast<ePostseasonSlot>(slot - qualified.begin()))
                            ? eClinchingStatus::WildCard
                            : eClinchingStatus::Division;
                    EXPECT_EQ(row.ClinchingStatus(), expected) << engine::EnumName(row.Team());
                }
            }
        }
        // Of the two level at the top of the division, one wins it and the other takes a wild card.
        if (!test.wins.empty()) {
            // The wins are compared first to show that the two top rows really are level; only
            // then does their different status prove that the tie was settled.
            const auto rows = season.GenerateStandings(eLeague::American)[0];
            EXPECT_EQ(rows[1].Record().Wins(), rows[0].Record().Wins());
            EXPECT_EQ(rows[0].ClinchingStatus(), eClinchingStatus::Division);
            EXPECT_EQ(rows[1].ClinchingStatus(), eClinchingStatus::WildCard);
        }
    }
}

TEST_F(StandingsRepair, TheUsersClubGoesToThePostseasonAsItsDivisionsLeaderOrOneOfItsLeaguesTwoBestRunnersUp) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Season& season = *TheFranchise().CurrentSeason();
    const eLeague league = eTeamExtension::GetLeague(kUserClub);
    const eDivision division = eTeamExtension::GetDivision(kUserClub);
    // Another division's leader and two of its runners-up, well clear of everyone else.
    const eDivision other = division == eDivision::East ? eDivision::West : eDivision::East;
    const std::vector<eTeam> others = LeagueExt::GetDivisionTeams(league, other);
    std::vector<eTeam> rivals = LeagueExt::GetDivisionTeams(league, division);
    // With the user's club taken out, rivals[0] is sure to be another club of his division.
    std::erase(rivals, kUserClub);

    struct Case {
        const char* what;
        int userWins;
        bool advances;
        bool wildCard;
    };
    // The division rival has 36 wins and the other division's runners-up 38 and 33. With 40 the
    // user leads his division; with 34 he trails the rival but is second to the 38 among the
    // runners-up; with 32 he falls behind the 33 as well and is third.
    const Case cases[] = {
        {"the division's leader", 40, true, false},
        {"the league's second runner-up", 34, true, true},
        {"its third runner-up", 32, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            WinLossRecord& record = season.GetWinLossRecord(club);
            record = WinLossRecord();
            record.SetWins(20);
            record.SetLosses(20);
        }
        // Changes the wins only; the 20 losses stay, so more wins always mean a better percentage,
        // as 34-20 against 33-20.
        const auto book = [&](eTeam club, int wins) { season.GetWinLossRecord(club).SetWins(wins); };
        book(others[0], 45);
        book(others[1], 38);
        book(others[2], 33);
        book(rivals[0], 36);
        book(kUserClub, test.userWins);
        // Preset to the opposite of the expected answer, so the check fails if the call leaves the
        // flag untouched, even when the club does not advance.
        bool wildCard = !test.wildCard;
        EXPECT_EQ(season.UserWillAdvanceToPostseason(wildCard), test.advances);
        EXPECT_EQ(wildCard, test.wildCard);
    }
}

}  // namespace
}  // namespace game
