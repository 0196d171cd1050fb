#include "game/boot/boot_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class CustomRoster : public ScenarioTest {
protected:
    /// Through the screens of an exhibition, with the teams that they offer.
    BallGameModel& StartExhibition() {
        support::PassExhibitionScreens(*this);
        Press(engine::Key::P);
        RunUntil([] { return BallGameModel::IsValid(); }, "the match");
        return *BallGameModel::Instance();
    }
};

TEST_F(CustomRoster, SavedOnTheFirstRunItTakesTheFieldAfterARestart) {
    // A free agent takes the place of the lead-off man of the player's favourite club, which bats first.
    constexpr int kNewcomer = 9002;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    const eTeam favourite = user.Options()->FavoriteTeam();
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(favourite, eRosterType::Original);
    for (const bool useDH : {false, true}) {
        for (const eHandedness hand : {eHandedness::Left, eHandedness::Right}) {
            club->ReplacePlayer(club->GetRosterData(useDH, hand, kFullRosterSize)->Fielders().front().PlayerId,
                                kNewcomer);
        }
    }
    bool isSaved = false;
    user.SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&] { isSaved = true; });
    RunUntil([&] { return isSaved; }, "the roster to be saved");
    user.SetActiveRosterName("Mine");
    user.SaveGameProgressData();
    RunSeconds(0.5f);

    Restart();
    probe::BootToMainMenu(*this);
    BallGameModel& match = StartExhibition();
    ASSERT_EQ(GameSetup::Current().GetTeam(TeamSide::Away), favourite);
    bool hasPitched = false;
    match.OnBallPitched.Add(&match, [&] { hasPitched = true; });
    RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    ASSERT_TRUE(match.GetCurrentBatter());
    EXPECT_EQ(match.GetCurrentBatter()->Id(), kNewcomer);
}

}  // namespace
}  // namespace game
