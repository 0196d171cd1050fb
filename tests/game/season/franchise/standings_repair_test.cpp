#include <map>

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
            record = WinLossRecord();
            record.SetWins(own == exceptions.end() ? played : own->second);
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

    struct Case {
        const char* what;
        int userPlayed;
        std::map<eTeam, int> others;
        std::map<eTeam, int> lossesAdded;
    };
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
        played[kUserClub] = test.userPlayed;
        SetGamesPlayed(length, played);

        TheFranchise().FixupMissingSeasonGames();
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            const WinLossRecord& record = TheFranchise().CurrentSeason()->GetWinLossRecord(club);
            const auto added = test.lossesAdded.find(club);
            const int losses = added == test.lossesAdded.end() ? 0 : added->second;
            EXPECT_EQ(record.Losses(), losses) << engine::EnumName(club);
            EXPECT_EQ(record.HomeLosses(), losses) << engine::EnumName(club);
        }
    }
}

}  // namespace
}  // namespace game
