#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/merging/merged_mesh_cache.h"
#include "game/characters/parts/part_rules.h"

namespace game {
namespace {

TEST(PartRules, ANamesCaseAndSuffixGiveThePartAndItsLevel) {
    struct Case {
        std::string_view name;
        ePlayerMeshType part;
        eLODType level;
    };
    const Case cases[] = {
        {"Arms_Standard_LOD3", ePlayerMeshType::Arms_Standard, eLODType::LOD3},
        {"Arms_Standard", ePlayerMeshType::Arms_Standard, eLODType::Unknown},
        {"arms_standard_LOD0", ePlayerMeshType::Unknown, eLODType::LOD0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PartRules::DeterminePlayerMeshType(each.name), each.part) << each.name;
        EXPECT_EQ(PartRules::DetermineLodType(each.name), each.level) << each.name;
    }
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Cor_Left_Arm"), ePlayerBlendShapeType::CorrectiveLeft);
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Cor_Arm"), ePlayerBlendShapeType::Unknown);
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Arms_Gloves"), ePlayerBlendShapeType::Gloves);
    EXPECT_EQ(PartRules::DeterminePlayerRendererType(ePlayerMeshType::Hair_Medium, eLODType::LOD3),
              ePlayerRendererType::Unknown);
    // A figure whose skin tone is not set still gets a head.
    EXPECT_EQ(PartRules::DetermineGenericHeadId(eSkinTone::None), 100030);
}

TEST(MergedMeshCache, FindsAMergeByItsPartsInAnyOrderButNeverAnotherPlayersHead) {
    using enum ePlayerMeshType;
    MergedMeshCache cache;
    cache.AddPlayerMeshMerged(
        {.lodType = eLODType::LOD0, .playerMeshTypes = {Pants_Standard_Full, Jersey_Standard_ButtonUp}});
    cache.AddPlayerMeshMerged(
        {.lodType = eLODType::LOD1,
         .playerMeshTypes = {Pants_Standard_Full, Jersey_Standard_ButtonUp, Jersey_Standard_ButtonUp}});

    const std::vector swapped = {Jersey_Standard_ButtonUp, Pants_Standard_Full};
    EXPECT_NE(cache.GetPlayerMeshMerged(0, eLODType::LOD0, swapped), nullptr);
    EXPECT_EQ(cache.GetPlayerMeshMerged(7, eLODType::LOD0, swapped), nullptr);
    EXPECT_EQ(cache.GetPlayerMeshMerged(0, eLODType::LOD2, swapped), nullptr);
    EXPECT_EQ(cache.GetPlayerMeshMerged(0, eLODType::LOD0, {}), nullptr);
    // Only how many parts there are and which: the repeated part may be another one.
    const std::vector repeated = {Pants_Standard_Full, Pants_Standard_Full, Jersey_Standard_ButtonUp};
    EXPECT_NE(cache.GetPlayerMeshMerged(0, eLODType::LOD1, repeated), nullptr);
}

}  // namespace
}  // namespace game
