/*
 * Checks how colours, numbers and textures reach a dressed model's materials and property blocks,
 * and how skin and jersey materials change with skin tone and time of day. The property kinds are
 * checked on static functions alone, without a figure. The ModelMaterials tests write through the
 * model that their fixture dressed and read the result back from the parts that wear the material.
 * The swap test builds bare nodes instead, fills a PlayerModelMaterialSwap by reflection and
 * recognises each material by a number hidden in its colour. Steps inside a test build on the
 * state that earlier steps left.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/appearance/model_components.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/dressed_figure.h"
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Kind = PlayerReferences::eMaterialPropertyUnderlyingType;
using probe::DressedFigure;

// Gives the id under which materials and blocks store a property, so that a value written by its
// enum name can be read back from the engine's own objects.
engine::PropertyId Id(eMaterialPropertyType property) {
    return PlayerAssetManager::GetShaderPropertyId(property);
}

TEST(MaterialPropertyKinds, AreColoursNumbersAndTexturesOnlyWhereABlockCanCopyThem) {
    using enum eMaterialPropertyType;
    struct Case {
        eMaterialPropertyType property;
        Kind kind;
    };
    // The name does not settle the kind: _GloveInnerColor is a Color, while _ElbowGuardColor,
    // _ShinGuardColor and _MittColor are Unknown, as are _TextureArray and _SpecGlossMap among the
    // textures.
    for (const Case c :
         {Case{_Color, Kind::Color}, Case{_DetailColor, Kind::Color}, Case{_HelmetFrontColor, Kind::Color},
          Case{_GloveInnerColor, Kind::Color}, Case{_ElbowGuardColor, Kind::Unknown},
          Case{_ShinGuardColor, Kind::Unknown}, Case{_UVSet, Kind::Float}, Case{_Cutoff, Kind::Float},
          Case{_TextureArrayIndex, Kind::Unknown}, Case{_MainTex, Kind::Texture}, Case{_Mask, Kind::Texture},
          Case{_DetailAlbedoMap, Kind::Texture}, Case{_DetailNormalMap, Kind::Texture},
          Case{_TextureArray, Kind::Unknown}, Case{_MittColor, Kind::Unknown}, Case{_Glossiness, Kind::Unknown},
          Case{_SpecGlossMap, Kind::Unknown}}) {
        EXPECT_EQ(PlayerReferences::DetermineMaterialPropertyUnderlyingType(c.property), c.kind)
            << engine::EnumName(c.property);
    }

    // A block answers for every value it could hold, and for a texture only when it holds one.
    engine::MaterialProperties empty;
    EXPECT_TRUE(PlayerReferences::MaterialPropertyBlockHasProperty(empty, _Color));
    EXPECT_TRUE(PlayerReferences::MaterialPropertyBlockHasProperty(empty, _Cutoff));
    // Even a property of Unknown kind is answered with true, so this answer proves neither that a
    // value was set nor that it can be copied.
    EXPECT_TRUE(PlayerReferences::MaterialPropertyBlockHasProperty(empty, _ShinGuardColor));
    EXPECT_FALSE(PlayerReferences::MaterialPropertyBlockHasProperty(empty, _MainTex));
}

/// A batter dressed from the real catalogue, his parts unmerged, so that each material has its own renderers.
class ModelMaterials : public ScenarioTest {
protected:
    ModelMaterials() {
        // The mode has to be set before the figure is dressed. Were the parts merged, one renderer
        // could carry several materials and the checks for each part would no longer hold.
        QualityManager::SetMergeSkinnedMeshesMode(QualityManager::eMergeSkinnedMeshesMode::Disabled);
        DressedFigure::CreateServices();
        RunFrames(DressedFigure::kDressingFrames);
        // Taking the front needs at least one player id, so the services are created and given
        // their frames first.
        const int id = PlayerDataManager::Instance()->GetAllPlayerIds().front();
        DressedFigure* figure = DressedFigure::Create(PlayerDataManager::Instance()->GetPlayerData(id),
                                                      eUniform::HRB_home, ePlayPosition::Batter);
        RunFrames(DressedFigure::kDressingFrames);
        // An ASSERT cannot be used in a constructor, because it returns from the function, so an
        // incomplete figure is recorded as a failure and the test body still runs.
        EXPECT_TRUE(figure->IsComplete());
        _model = figure->PlayerReferences();
    }

    PlayerReferences* _model = nullptr;
};

// Colours and switches for a material the model lacks are let go; the other values need a material that he has.
TEST_F(ModelMaterials, ValuesForAMaterialTheModelLacksAreLetGoOnlyWhereTheyMayBe) {
    using enum eMaterialPropertyType;
    constexpr auto kMissing = ePlayerMaterialType::Umpire;
    // Everything below rests on the batter having no such material. If he had one, the calls
    // expected to throw would find it, so the test stops here instead.
    ASSERT_FALSE(_model->GetPlayerMaterialRenderersDict().contains(kMissing));
    EXPECT_NO_THROW(_model->SetColorForMaterials(kMissing, _Color, engine::kRed));
    EXPECT_NO_THROW(_model->SetToggleForMaterials(kMissing, _Cutoff, true));
    EXPECT_THROW(_model->SetTextureForMaterials(kMissing, _MainTex, nullptr), std::out_of_range);
    EXPECT_THROW(_model->SetPropertyForMaterials(kMissing, _UVSet, 1.0f), std::out_of_range);
    EXPECT_THROW(_model->SetPropertyForMaterials(kMissing, _TextureArrayUVOffset, engine::Vec2(0.5f)),
                 std::out_of_range);
    EXPECT_THROW(_model->RemovePlayerTexture(kMissing, ePlayerTextureGroupType::Jersey, _MainTex), std::out_of_range);
    EXPECT_THROW(_model->GetMaterials(kMissing), std::out_of_range);
    // The overloads that take a shader id follow the same split as those that take the enum:
    // colour and toggle are dropped quietly, a texture throws.
    EXPECT_NO_THROW(_model->SetColorForMaterials(kMissing, Id(_Color), engine::kRed));
    EXPECT_NO_THROW(_model->SetToggleForMaterials(kMissing, Id(_Cutoff), true));
    EXPECT_THROW(_model->SetTextureForMaterials(kMissing, Id(_MainTex), nullptr), std::out_of_range);

    // A number for one level reaches that level's renderers alone.
    constexpr auto kJersey = ePlayerMaterialType::Jersey;
    constexpr std::array kNearest{eLODType::LOD0};
    // Writing 0 to every level first gives the others a known value. The second call then raises
    // LOD0 alone to 3, so a write that leaked to LOD1 would show there as 3 instead of 0.
    _model->SetPropertyForMaterials(kJersey, _UVSet, 0.0f);
    _model->SetPropertyForMaterials(kJersey, _UVSet, 3.0f, kNearest);
    int nearest = 0;
    for (const auto& part : _model->GetPlayerRenderersForPlayerMaterialType(kJersey)) {
        const bool isNearest = part->LODType == eLODType::LOD0;
        nearest += isNearest ? 1 : 0;
        EXPECT_EQ(part->GetMaterial(kJersey)->GetFloat(Id(_UVSet)), isNearest ? 3.0f : 0.0f)
            << engine::EnumName(part->LODType);
    }
    // Without a LOD0 part the loop above would pass on zeros alone and prove nothing about the
    // narrowed write.
    EXPECT_GT(nearest, 0);

    // The same values by the shader's own names.
    const auto texture = std::make_shared<engine::Texture>(engine::Image(1, 1));
    _model->SetColorForMaterials(kJersey, Id(_DetailColor), engine::kBlue);
    _model->SetToggleForMaterials(kJersey, Id(_Cutoff), true);
    _model->SetTextureForMaterials(kJersey, Id(_Mask), texture);
    for (const auto& part : _model->GetPlayerRenderersForPlayerMaterialType(kJersey)) {
        EXPECT_EQ(part->GetMaterial(kJersey)->GetColor(Id(_DetailColor)), engine::kBlue);
        // A toggle is stored as a number, so true reads back as 1.0.
        EXPECT_EQ(part->GetMaterial(kJersey)->GetFloat(Id(_Cutoff)), 1.0f);
        EXPECT_EQ(part->GetMaterial(kJersey)->GetTexture(Id(_Mask)), texture);
    }
}

// Taking one property out of a block rebuilds the block from the rest and gives it to the material's renderers; the
// rebuilt block makes up no value that the old one did not hold.
TEST_F(ModelMaterials, TakingAPropertyOutOfABlockKeepsTheRestAndInventsNothing) {
    using enum eMaterialPropertyType;
    constexpr auto kPants = ePlayerMaterialType::Pants;
    EXPECT_EQ(_model->GetMaterialPropertyBlock(kPants), nullptr);
    // With no block at all the answer is false, unlike MaterialPropertyBlockHasProperty, which
    // says true for _Color on an empty block.
    EXPECT_FALSE(_model->HasMaterialProperty(kPants, _Color));
    EXPECT_NO_THROW(_model->RemoveMaterialProperty(kPants, _Color)) << "without a block";

    const auto texture = std::make_shared<engine::Texture>(engine::Image(1, 1));
    engine::MaterialProperties& block = _model->GetOrCreateMaterialPropertyBlock(kPants);
    block.SetColor(Id(_Color), engine::kRed);
    block.SetFloat(Id(_Cutoff), 0.5f);
    block.SetTexture(Id(_MainTex), texture);
    EXPECT_EQ(_model->GetMaterialPropertyBlock(kPants), &block);
    EXPECT_TRUE(_model->HasMaterialProperty(kPants, _MainTex));
    EXPECT_FALSE(_model->HasMaterialProperty(kPants, _BumpMap));

    _model->RemoveMaterialProperty(kPants, _Color);
    // The block is fetched again because the removal rebuilt it; the reference taken before the
    // removal is not used past that point.
    const engine::MaterialProperties& rebuilt = *_model->GetMaterialPropertyBlock(kPants);
    EXPECT_EQ(rebuilt.FindVector(Id(_Color)), nullptr);
    EXPECT_EQ(rebuilt.GetFloat(Id(_Cutoff)), 0.5f);
    EXPECT_EQ(rebuilt.GetTexture(Id(_MainTex)), texture);
    // _DetailColor and _UVSet were never set, yet they are of the Color and Float kinds, for which
    // an empty block claims to have a value. A rebuild that trusted that claim would write
    // defaults here, and the lookup would no longer be null.
    EXPECT_EQ(rebuilt.FindVector(Id(_DetailColor)), nullptr);
    EXPECT_EQ(rebuilt.FindVector(Id(_UVSet)), nullptr);
    for (const auto& part : _model->GetPlayerRenderersForPlayerMaterialType(kPants)) {
        // The test set its values on the model's block and never handed that block to a renderer
        // itself, so this looks at what the removal passed on.
        EXPECT_EQ(part->renderer->PropertyBlock().GetTexture(Id(_MainTex)), texture);
        EXPECT_EQ(part->renderer->PropertyBlock().FindVector(Id(_Color)), nullptr);
    }
}

using SkinMaterialSwaps = EngineTest;

/// Each material of the test is told by its main colour's red, since a renderer wears a copy of what it is given.
std::shared_ptr<engine::Material> Tagged(int tag) {
    auto material = std::make_shared<engine::Material>();
    // Tag 32 becomes a red of 0.32. The tags used here run from 10 to 60, which keeps red between
    // 0 and 1 and two neighbours 0.01 apart.
    material->SetMainColor(engine::Color(static_cast<float>(tag) / 100.0f, 0.0f, 0.0f, 1.0f));
    return material;
}

int TagOf(const std::shared_ptr<engine::Material>& material) {
    // Rounding matters because 0.32 has no exact float, and a product just under 32 would be cut
    // to 31. No material gives -1, which no tag uses.
    return material ? static_cast<int>(std::lround(material->MainColor().r * 100.0f)) : -1;
}

// The skin tones pick their pair of materials by the table of the model; an unknown tone wears the third pair, and
// night falls on the heads and the jersey but not on the arms.
TEST_F(SkinMaterialSwaps, ATonePicksItsPairAndNightFallsOnTheHeadsAndTheJersey) {
    const auto renderer = [](const char* name) {
        return engine::Ref<engine::SkinnedMeshRenderer>(
            engine::CreateNode(name)->AddComponent<engine::SkinnedMeshRenderer>());
    };
    // Heads by day 10 to 14, by night 20 to 24; arms by day 30 to 34, by night 40 to 44.
    std::array<TODMaterialPair, 5> heads;
    std::array<TODMaterialPair, 5> arms;
    // The last digit of a tag is the index of its pair and the tens tell body part and time of
    // day, so head pair 3 is 13 by day and 23 by night.
    for (int pair = 0; pair < 5; ++pair) {
        heads[pair].dayMaterial = Tagged(10 + pair);
        heads[pair].nightMaterial = Tagged(20 + pair);
        arms[pair].dayMaterial = Tagged(30 + pair);
        arms[pair].nightMaterial = Tagged(40 + pair);
    }
    // Only the first pair of each table holds a renderer. Whichever pair a tone picks, its
    // material is worn by that one, and the other four pairs merely supply materials.
    heads[0].renderers = {renderer("Head")};
    arms[0].renderers = {renderer("Arms")};
    TODMaterialPair jersey{.dayMaterial = Tagged(50), .nightMaterial = nullptr, .renderers = {renderer("Jersey")}};
    // The renderer starts with 60, which belongs to neither side of the pair, so being left alone
    // (60) can be told from being given the day material (50).
    jersey.renderers[0]->SetOwnMaterial(Tagged(60));

    auto& swap = *engine::CreateNode("Model")->AddComponent<PlayerModelMaterialSwap>();
    // The fields are found by name, so these strings must match the names that the component
    // reflects. The tables must be complete by now, materials and renderers alike.
    engine::Reflected::Of(swap).FindField("skinMaterialPairsHeads").Set(heads);
    engine::Reflected::Of(swap).FindField("skinMaterialPairsArms").Set(arms);
    engine::Reflected::Of(swap).FindField("jerseyMaterialPair").Set(jersey);

    struct Case {
        eSkinTone tone;
        int pair;
    };
    // The order of the rows matters at the end: the last one leaves the model in pair 2, which the
    // arms' expected 32 after nightfall depends on.
    for (const Case c :
         {Case{eSkinTone::Caucasian, 2}, Case{eSkinTone::LightHispanic, 3}, Case{eSkinTone::DarkerHispanic, 4},
          Case{eSkinTone::Black, 1}, Case{eSkinTone::Asian, 0}, Case{eSkinTone::None, 2}, Case{eSkinTone::Count, 2}}) {
        SCOPED_TRACE(engine::EnumName(c.tone));
        EXPECT_EQ(TagOf(swap.GetHeadMaterialFromSkinTone(c.tone)), 10 + c.pair);
        EXPECT_EQ(TagOf(swap.GetArmMaterialFromSkinTone(c.tone)), 30 + c.pair);
        // The two lookups above only name a material, while this call puts it on. For
        // LightHispanic, pair 3, the head then wears 13 and the arms 33.
        swap.SetPlayerMaterialForDefaultTeamSelect(PlayerData(PlayerData::Values{.id = 1, .skinTone = c.tone}));
        EXPECT_EQ(TagOf(swap.GetPlayerHeadMaterial()), 10 + c.pair);
        EXPECT_EQ(TagOf(swap.GetPlayerArmMaterial()), 30 + c.pair);
    }

    swap.SetPlayerTODMaterial(false);
    // The result is 20 and not 22: nightfall uses the night material of the pair that holds the
    // renderer, which is the first, and not that of the tone put on last.
    EXPECT_EQ(TagOf(swap.GetPlayerHeadMaterial()), 20);
    EXPECT_EQ(TagOf(swap.GetPlayerArmMaterial()), 32) << "the arms keep the tone's material";
    EXPECT_EQ(TagOf(jersey.GetMaterial(0)), 60) << "a pair without a night material keeps what it has";
    swap.SetPlayerTODMaterial(true);
    // Day returns by the same rule, so the head wears the first pair's 10 and not the 12 it had
    // before nightfall.
    EXPECT_EQ(TagOf(swap.GetPlayerHeadMaterial()), 10);
    EXPECT_EQ(TagOf(jersey.GetMaterial(0)), 50);
}

}  // namespace
}  // namespace game
