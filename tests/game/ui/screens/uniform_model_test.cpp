/*
 * Checks which uniforms the selection model offers, how a choice reaches the match setup, and when
 * a club's uniform assets are loaded again. The fixture's Model starts the game up to the main
 * menu and resets the model, so the tests share a starting point. They then make choices through
 * the model or its data and compare the results with GameSetup and TeamUniformAsset.
 */
#include "game/ui/screens/preparation/uniforms/uniform_model.h"

#include <vector>

#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class UniformChoices : public ScenarioTest {
protected:
    // The boot comes first because the model is reached through App. The reset then drops whatever
    // choices the model held.
    UniformModel& Model() {
        probe::BootToMainMenu(*this);
        UniformModel& model = App::M().Uniform();
        model.SetDataToDefaults();
        return model;
    }

    // Reduces the choices to their ids in the order offered, so that a test can compare plain
    // lists. An empty label is reported on the way without stopping the test.
    static std::vector<int> Uids(const std::vector<CommonButtonData>& choices) {
        std::vector<int> uids;
        for (const CommonButtonData& choice : choices) {
            EXPECT_FALSE(choice.Label.empty()) << choice.Uid;
            uids.push_back(choice.Uid);
        }
        return uids;
    }
};

// A club with a home, an away, an alternate and the two classic uniforms.
TEST_F(UniformChoices, EachSideIsOfferedTheClubsTypesThatAreNotTheOtherSidesInTheirOrder) {
    UniformModel& model = Model();
    // A choice carries its uniform type as an integer id, so the expected types are converted the
    // same way.
    const auto type = [](eUniformType value) { return engine::ToInt(value); };
    EXPECT_EQ(Uids(model.GetCommonDataArray(eTeam::KNG, TeamSide::Home)),
              (std::vector{type(eUniformType::Home), type(eUniformType::Alternate), type(eUniformType::ClassicHome)}));
    EXPECT_EQ(Uids(model.GetCommonDataArray(eTeam::KNG, TeamSide::Away)),
              (std::vector{type(eUniformType::Away), type(eUniformType::Alternate), type(eUniformType::ClassicAway)}));
    // The call without arguments depends on the query before it, so this check has to follow one
    // for the Away side. The order in which the two arguments are evaluated does not matter, as
    // both concern that side.
    EXPECT_EQ(Uids(model.GetCommonDataArray()), Uids(model.GetCommonDataArray(eTeam::KNG, TeamSide::Away)))
        << "the club and the side asked about last";
    EXPECT_TRUE(model.GetCommonDataArray(eTeam::KNG, TeamSide::None).empty());
    EXPECT_EQ(UniformModel::GetLocalizedStringFromUniformType(eUniformType::None), "");
    EXPECT_EQ(UniformModel::GetLocalizedStringFromUniformType(eUniformType::Count), "");
}

TEST_F(UniformChoices, AChosenTypeReachesTheMatchSetupAndSwappingClubsLeavesUniformsWithTheirSides) {
    UniformModel& model = Model();
    UniformModelData& data = model.Data();
    const eTeam home = GameSetup::Current().GetTeam(TeamSide::Home);
    // The two clubs must differ for the swap to show anything: if home is KNG, away becomes NCA,
    // otherwise KNG.
    const eTeam away = home == eTeam::KNG ? eTeam::NCA : eTeam::KNG;
    data.SetUniform(TeamSide::Home, home, eUniformType::ClassicHome);
    data.SetUniform(TeamSide::Away, away, eUniformType::Retro);
    EXPECT_EQ(GameSetup::Current().GetUniform(TeamSide::Home),
              eUniformExtension::GetUniform(home, eUniformType::ClassicHome));
    // The chosen type is remembered even though it leads to no uniform, so the two getters
    // disagree here on purpose.
    EXPECT_EQ(data.GetUniform(TeamSide::Away), eUniform::None) << "the club has no such uniform";
    EXPECT_EQ(data.GetUniformType(TeamSide::Away), eUniformType::Retro);

    data.SwapTeams();
    EXPECT_EQ(data.GetTeam(TeamSide::Home), away);
    EXPECT_EQ(data.GetTeam(TeamSide::Away), home);
    // The variable home still names the club that was at home before the swap. The home side now
    // has the other club but keeps the uniform picked earlier.
    EXPECT_EQ(data.GetUniform(TeamSide::Home), eUniformExtension::GetUniform(home, eUniformType::ClassicHome));
    EXPECT_EQ(data.GetUniformType(TeamSide::Home), eUniformType::ClassicHome);
}

// A club that no side wears any more has its uniforms read afresh, so that browsing the clubs does not keep every one
// of them in memory; a club that the other side still wears keeps what its figure is dressed in.
TEST_F(UniformChoices, ChoosingAClubReloadsTheUniformsOfTheOneItReplacesUnlessTheOtherSideWearsIt) {
    UniformModelData& data = Model().Data();
    const eTeam away = data.GetTeam(TeamSide::Away);
    const eTeam home = data.GetTeam(TeamSide::Home);
    ASSERT_NE(away, home);
    const auto homeUniformOf = [](eTeam team) {
        return TeamUniformAsset::GetTeamUniformAsset(team, eUniformExtension::GetUniform(team, eUniformType::Home));
    };
    // Holding these pointers keeps the old assets alive, so a newly loaded one cannot take over
    // their address and the comparisons below really tell old from new.
    const std::shared_ptr<TeamUniformAsset> homeBefore = homeUniformOf(home);
    const std::shared_ptr<TeamUniformAsset> awayBefore = homeUniformOf(away);
    ASSERT_NE(homeBefore, nullptr);
    ASSERT_NE(awayBefore, nullptr);

    // Both sides now wear the away club, which leaves the former home club unworn and its asset
    // due for reloading.
    data.SetUniform(TeamSide::Home, away, eUniformType::Home);
    EXPECT_NE(homeUniformOf(home), homeBefore) << "nobody wears the replaced club";
    EXPECT_NE(homeUniformOf(home), nullptr);
    EXPECT_EQ(data.GetTeam(TeamSide::Home), away);

    // Takes KNG unless a side started with it, and SOL in that case.
    const eTeam third = away == eTeam::KNG || home == eTeam::KNG ? eTeam::SOL : eTeam::KNG;
    // The away side gives up its club, but the home side took that same club above, so the asset
    // must remain the same object.
    data.SetUniform(TeamSide::Away, third, eUniformType::Away);
    EXPECT_EQ(homeUniformOf(away), awayBefore) << "the home side still wears it";
    EXPECT_EQ(data.GetTeam(TeamSide::Away), third);
    EXPECT_EQ(data.GetUniform(TeamSide::Away), eUniformExtension::GetUniform(third, eUniformType::Away));
}

}  // namespace
}  // namespace game
