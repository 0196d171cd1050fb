#include "game/characters/records/uniform_info.h"

#include <memory>

#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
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
        const auto home = static_cast<eUniform>(20 * club);
        const auto away = static_cast<eUniform>(20 * club + 1);
        EXPECT_EQ(eUniformExtension::GetUniform(team, eUniformType::Home), home);
        EXPECT_EQ(eUniformExtension::GetUniform(team, eUniformType::Away), away);
        EXPECT_EQ(eUniformTypeExtension::GetTypeFromUniform(home), eUniformType::Home);
        EXPECT_EQ(eUniformTypeExtension::GetTypeFromUniform(away), eUniformType::Away);
    }
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::NL_AllStar, eUniformType::Away), eUniform::NL_away);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::NL_AllStar, eUniformType::Alternate), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Zarvo, eUniformType::Home), eUniform::Vexa_home);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Zarvo, eUniformType::Away), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::Derby, eUniformType::Home), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::None, eUniformType::Home), eUniform::None);
    EXPECT_EQ(eUniformExtension::GetUniform(eTeam::HRB, eUniformType::None), eUniform::None);
}

using UniformRecords = EngineTest;

// At the end of a match the record lets go of what the uniform's bundle holds, but not of its road pants, its fonts
// or anything else it describes.
TEST_F(UniformRecords, ClearingLetsGoOfTheTexturesAndKeepsTheRoadPantsAndTheLook) {
    UniformInfo uniform;
    EXPECT_EQ(uniform.ToString(), "Id: HRB_home");
    const auto texture = [] { return std::make_shared<engine::Texture>(engine::Image(1, 1)); };
    uniform.Id = eUniform::KNG_away;
    uniform.FullBodyTexture = texture();
    uniform.FullBodyBumpMap = texture();
    uniform.FullBodyPacked = texture();
    uniform.PantTexture = texture();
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
    for (const auto* cleared : {&uniform.FullBodyTexture, &uniform.FullBodyBumpMap, &uniform.FullBodyPacked,
                                &uniform.PantTexture, &uniform.PantBumpMap, &uniform.PantPacked,
                                &uniform.FontDiffuseMap, &uniform.AltFontDiffuseMap, &uniform.CapTexture}) {
        EXPECT_EQ(*cleared, nullptr);
    }
    EXPECT_NE(uniform.PantRoadTexture, nullptr);
    EXPECT_EQ(uniform.Id, eUniform::KNG_away);
    EXPECT_EQ(uniform.ToString(), "Id: KNG_away");
    EXPECT_EQ(uniform.Color1, engine::kWhite);
    EXPECT_TRUE(uniform.Belt);
    EXPECT_EQ(uniform.FontNameSize, 0.4f);
    EXPECT_EQ(uniform.FontNumberOffset, engine::Vec2(0.1f, 0.2f));
}

}  // namespace
}  // namespace game
