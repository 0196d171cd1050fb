#include <gtest/gtest.h>

#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/match/team_side.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using MatchSetup = DatabaseTest;

// A franchise's next game sets only the computer's uniform, so the user's side keeps whatever the last club on that
// side wore: the home club would take the field, and fill the stands, in another club's colours.
TEST_F(MatchSetup, ASideThatChangedClubsWearsItsOwnClubsUniform) {
    GameSetup& setup = GameSetup::Current();
    setup.SetTeam(TeamSide::Home, eTeam::SOL, eRosterType::Original, false, false);
    setup.SetUniform(TeamSide::Home, eUniform::SOL_home);
    setup.SetTeam(TeamSide::Away, eTeam::KNG, eRosterType::Original, false, false);
    setup.SetUniform(TeamSide::Away, eUniform::KNG_alternate);
    EXPECT_EQ(setup.GetUniform(TeamSide::Home), eUniform::SOL_home);
    EXPECT_EQ(setup.GetUniform(TeamSide::Away), eUniform::KNG_alternate);

    setup.SetTeam(TeamSide::Home, eTeam::CPA, eRosterType::Original, false, false);
    setup.SetTeam(TeamSide::Away, eTeam::HRB, eRosterType::Original, false, false);
    EXPECT_EQ(setup.GetUniform(TeamSide::Home), Database().GetVexaTeamInfo(eTeam::CPA)->HomeUniform());
    EXPECT_EQ(setup.GetUniform(TeamSide::Away), Database().GetVexaTeamInfo(eTeam::HRB)->AwayUniform());
}

}  // namespace
}  // namespace game
