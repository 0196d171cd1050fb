/*
 * Checks how a uniform is found by team and type, how often a club wore each one, and what a
 * uniform record keeps once it is cleared. The first two tests boot to the main menu before they
 * look anything up, while the last works on a record built in place. A missing uniform comes back
 * as None, a missing count as -1 and a missing bundle as a null pointer, and the tests tell each
 * of these from a real answer.
 */
#include "game/characters/records/uniform_info.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/team_uniform_times_worn_data.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using UniformLookups = ScenarioTest;

// The menus hold every club's uniforms; a club's home and away come first among its uniforms, and a team that has
// only those, or only a home, is offered nothing else.
TEST_F(UniformLookups, EachTeamsUniformOfATypeIsFoundAndATypeItLacksIsNone) {
    probe::BootToMainMenu(*this);
    for (int club = 0; club < engine::ToInt(eTeam::NormalTeamCount); ++club) {
        const auto team = static_cast<eTeam>(club);
        SCOPED_TRACE(engine::EnumName(team));
        // Each club owns a block of twenty uniform values, with home first and away second: club 3
        // has home 60 and away 61. The lookup is checked in both directions, so reordering the
        // enum breaks this test.
        const auto home = static_cast<eUniform>(20 * club);
        const auto away = static_cast<eUniform>(20 * club + 1);
        EXPECT_EQ(eUniformExtension::GetUniform(team, eUniformType::Home), home);
        EXPECT_EQ(eUniformExtension::GetUniform(team, eUniformType::Away), away);
        EXPECT_EQ(eUniformTypeExtension::GetTypeFromUniform(home), eUniformType::Home);
        EXPECT_EQ(eUniformTypeExtension::GetTypeFromUniform(away), eUniformType::Away);
    }
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::NL_AllStar, eUniformType::Away), eUniform::NL_away);
    // A team that lacks the type gets None; the lookup does not fall back to another uniform of
    // the same team.
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::NL_AllStar, eUniformType::Alternate), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Zarvo, eUniformType::Home), eUniform::Vexa_home);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Zarvo, eUniformType::Away), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Derby, eUniformType::Home), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::None, eUniformType::Home), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::HRB, eUniformType::None), eUniform::None);
}

// The computer dresses its club by how often each uniform was worn: the counts travel in the club's uniform bundle, and
// the loader that reads them without the menus' bundles answers exactly once, with nothing when there is no bundle.
TEST_F(UniformLookups, AClubsTimesWornComeFromItsUniformBundleAndAnUnlistedTypeCountsMinusOne) {
    probe::BootToMainMenu(*this);
    const std::shared_ptr<TeamUniformTimesWornData> counts = TeamUniformAsset::GetTeamUniformTimesWornData(eTeam::KNG);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->Team, eTeam::KNG);
    ASSERT_FALSE(counts->UniformTimesWorn.empty());
    // The expected count is read from the bundle's own first entry, so the test does not depend on
    // the numbers stored there. The check for an empty list above is what makes front() valid.
    const UniformTimesWornData& first = counts->UniformTimesWorn.front();
    EXPECT_EQ(counts->GetTimeWornFromType(first.UniformType), first.TimesWorn);
    EXPECT_EQ(counts->GetTimeWornFromType(eUniformType::None), -1);

    TeamUniformTimesWornData listed;
    EXPECT_EQ(listed.GetTimeWornFromType(eUniformType::Home), -1);
    // Home is listed twice to show that the first match wins: the answer is 5, neither the later 9
    // nor the sum of 14.
    listed.UniformTimesWorn = {{eUniformType::Away, 3}, {eUniformType::Home, 5}, {eUniformType::Home, 9}};
    EXPECT_EQ(listed.GetTimeWornFromType(eUniformType::Home), 5);
    EXPECT_EQ(listed.GetTimeWornFromType(eUniformType::Alternate), -1);

    std::map<eTeam, std::vector<std::shared_ptr<TeamUniformTimesWornData>>> answers;
    // One team is asked for twice in a row, before any frame is run by the test, so overlapping
    // requests for the same bundle must each get their own answer. The callback copies team,
    // because the loop variable is gone by the time a later frame calls it.
    for (const eTeam team : {eTeam::SOL, eTeam::SOL, eTeam::Derby}) {
        GlobalData::Instance()->StartRoutine(TeamUniformTimesWornData::GetTeamUniformTimesWornData(
            team, [&answers, team](const std::shared_ptr<TeamUniformTimesWornData>& asset) {
                answers[team].push_back(asset);
            }));
    }
    RunFrames(5);
    ASSERT_EQ(answers[eTeam::SOL].size(), 2u);
    for (const auto& asset : answers[eTeam::SOL]) {
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Team, eTeam::SOL);
    }
    // One null entry means the loader answered and had nothing. If it had not answered at all, the
    // list would be empty and the comparison would fail.
    EXPECT_EQ(answers[eTeam::Derby], std::vector<std::shared_ptr<TeamUniformTimesWornData>>{nullptr});
    // HRB was not among the teams requested above, so this unloads a club whose counts the test
    // did not load through the routine.
    TeamUniformTimesWornData::UnloadBundle(eTeam::HRB);
    TeamUniformTimesWornData::UnloadAllBundles();
}

using UniformRecords = EngineTest;

// At the end of a match the record lets go of what the uniform's bundle holds, but not of its road pants, its fonts
// or anything else it describes.
TEST_F(UniformRecords, ClearingLetsGoOfTheTexturesAndKeepsTheRoadPantsAndTheLook) {
    UniformInfo uniform;
    EXPECT_EQ(uniform.ToString(), "Id: HRB_home");
    // Makes a new texture on each call, so no two fields share one and each must be released on
    // its own.
    const auto texture = [] { return std::make_shared<engine::Texture>(engine::Image(1, 1)); };
    uniform.Id = eUniform::KNG_away;
    uniform.FullBodyTexture = texture();
    uniform.FullBodyBumpMap = texture();
    uniform.FullBodyPacked = texture();
    uniform.PantTexture = texture();
    // Filled like the others, so that finding it still set after Clear() says something.
    uniform.PantRoadTexture = texture();
    uniform.PantBumpMap = texture();
    uniform.PantPacked = texture();
    uniform.FontDiffuseMap = texture();
    uniform.AltFontDiffuseMap = texture();
    uniform.CapTexture = texture();
    uniform.Color1 = engine::kWhite;
    uniform.Belt = true;
    uniform.FontNameSize = 0.4f;
    uniform.FontNumberOffset = {0.1f, 0.2f};

    uniform.Clear();
    // The list holds the addresses of the fields, so the loop reads them as they are after
    // Clear(), without copying the shared pointers.
    for (const auto* cleared : {&uniform.FullBodyTexture, &uniform.FullBodyBumpMap, &uniform.FullBodyPacked,
                                &uniform.PantTexture, &uniform.PantBumpMap, &uniform.PantPacked,
                                &uniform.FontDiffuseMap, &uniform.AltFontDiffuseMap, &uniform.CapTexture}) {
        EXPECT_EQ(*cleared, nullptr);
    }
    EXPECT_NE(uniform.PantRoadTexture, nullptr);
    EXPECT_EQ(uniform.Id, eUniform::KNG_away);
    // The text follows the Id, which Clear() keeps, so a cleared record can still be told apart in
    // a message.
    EXPECT_EQ(uniform.ToString(), "Id: KNG_away");
    EXPECT_EQ(uniform.Color1, engine::kWhite);
    EXPECT_TRUE(uniform.Belt);
    EXPECT_EQ(uniform.FontNameSize, 0.4f);
    EXPECT_EQ(uniform.FontNumberOffset, engine::Vec2(0.1f, 0.2f));
}

}  // namespace
}  // namespace game
