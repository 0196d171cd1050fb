/*
 * Follows the favorite club from before there is a main user, when a choice is dropped, to after
 * the boot, when it is written to his options and read back from them.
 */
#include "game/ui/screens/options/favorite_team_model.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/models/model_mgr.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class FavoriteTeam : public ScenarioTest {};

TEST_F(FavoriteTeam, IsNoClubUntilThereIsAMainUserAndThenTheOneHisOptionsHold) {
    FavoriteTeamModel& model = ModelMgr::Instance().FavoriteTeam();
    EXPECT_EQ(model.Data().Team, eTeam::None);
    model.SetData({eTeam::HRB});
    EXPECT_EQ(model.Data().Team, eTeam::None) << "nobody to keep it for";

    // Must come before MainUser() is dereferenced, as the boot provides the user.
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    model.SetData({eTeam::SOL});
    EXPECT_EQ(user.Options()->FavoriteTeam(), eTeam::SOL);
    EXPECT_EQ(model.Data().Team, eTeam::SOL);
}

}  // namespace
}  // namespace game
