#include "game/characters/uniforms/team_select_uniform_model.h"

#include "engine/assets/template.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_extension.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using TeamSelectModel = support::DatabaseTest;

TEST_F(TeamSelectModel, ShowsTheLastTeamAskedForAndChangesUniformAtOnce) {
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                      ->GetComponentInChildren<TeamSelectUniformModel>();
    int loads = 0;
    model->OnUniformModelLoaded.Add(model, [&] { ++loads; });
    RunFrames(kLoadingFrames);

    model->UpdateModel(eTeam::KNG, eUniform::KNG_home, TeamSide::Home);
    model->UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    EXPECT_FALSE(model->GetPlayerVisibility());
    RunFrames(kLoadingFrames);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(model->PlayerData()->Team(), eTeam::SOL);
    EXPECT_NEAR(model->GetNode().WorldScale().y, 1.0f, 0.25f);

    model->UpdateModel(eTeam::SOL, eUniform::SOL_alternate, TeamSide::Home);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(model->UniformInfo()->Id, eUniform::SOL_alternate);
    EXPECT_TRUE(model->GetPlayerVisibility());
}

// The trousers take their number from the lettering panel when a kit asks for one; the lettering is inked for the
// shirt, so on the trousers it shows as a ghost of the chest number. No club's kit may ask for it.
TEST_F(TeamSelectModel, NoClubsKitPutsANumberOnTheTrousers) {
    constexpr int kLoadingFrames = 5;
    RunFrames(kLoadingFrames);
    int kits = 0;
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        const eTeam team = eTeamExtension::GetTeamFromUniform(uniform);
        const std::shared_ptr<TeamUniformAsset> asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
        if (!asset) {
            continue;
        }
        ++kits;
        const UniformInfo kit(*asset);
        EXPECT_FALSE(kit.NumLegLeft || kit.NumLegRight) << engine::EnumName(uniform);
    }
    EXPECT_GT(kits, 100);
}

}  // namespace
}  // namespace game
