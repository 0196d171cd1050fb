#include <set>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/content_model.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/screens/preparation/standee_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eGameFlowContext;

/// Which club's picture, and which of its pictures, a standee shows.
using ShownStandee = std::pair<eTeam, int>;

class Standees : public ScenarioTest {
protected:
    /// Opens the screen and waits for its standee to show a picture of one of the clubs.
    ShownStandee Visit(eGameFlowContext screen, std::initializer_list<eTeam> clubs) {
        probe::JumpToScreen(*this, screen);
        const engine::Picture* picture = nullptr;
        RunUntil(
            [&] {
                const StandeeManager* standee = engine::FindComponent<StandeeManager>();
                picture =
                    standee != nullptr ? standee->GetNode().Find("Picture")->GetComponent<engine::Picture>() : nullptr;
                return picture != nullptr && picture->GetTexture() != nullptr;
            },
            "a standee's picture");
        for (const eTeam club : clubs) {
            const auto bundle =
                engine::Bundle::OpenFile(ContentModel::GetBundlePath(StandeeManager::GetStandeeBundlePath(club)));
            const auto sets = bundle->LoadAll<StandeeData>();
            bundle->Unload(false);
            const auto& pictures = sets.at(0)->StandeeTextures;
            for (std::size_t index = 0; index < pictures.size(); ++index) {
                if (pictures[index]->Pixels().pixels == picture->GetTexture()->Pixels().pixels) {
                    return {club, static_cast<int>(index)};
                }
            }
        }
        ADD_FAILURE() << "the standee shows a picture of none of the clubs";
        return {eTeam::None, -1};
    }
};

// The pictures are loaded once for a club and shared by every standee; which one a screen shows is drawn afresh.
TEST_F(Standees, TheFavouriteClubsPicturesTakeTurnsAndADerbyShowsTheDerbyTeamButWhereTheFavouriteIsAskedFor) {
    probe::BootToMainMenu(*this);
    const eTeam favourite = Session::Current().MainUser()->Options()->FavoriteUITeam();
    std::set<int> seen;
    for (int visit = 0; visit < 6; ++visit) {
        const auto [club, index] =
            Visit(visit % 2 == 0 ? eSetFavoriteTeamContext : eManageGlobalRostersHubContext, {favourite});
        EXPECT_EQ(club, favourite) << visit;
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 2u) << "both of the club's pictures in six visits";

    GameSetup::Current().SetGameMode(eGameMode::Derby);
    EXPECT_EQ(Visit(eManageGlobalRostersHubContext, {favourite, eTeam::Derby}).first, eTeam::Derby);
    // The choice of a club for a new franchise shows the favourite club, whatever the mode.
    GameSetup::Current().SetGameMode(eGameMode::Derby);
    EXPECT_EQ(Visit(eNewFranchiseContext, {favourite, eTeam::Derby}).first, favourite);
}

}  // namespace
}  // namespace game
