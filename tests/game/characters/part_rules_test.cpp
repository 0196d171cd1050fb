/*
 * Exercises the rules that choose a character's parts, then the two users of those rules: the
 * reading of a model into catalogue entries and the cache of merged meshes. The rules are
 * stateless calls from names, levels and looks to enumerators, so most tests walk a table and name
 * the failing row in the message. The model test builds a node tree, sorts its meshes by name and
 * collects the warnings. The cache tests fill a cache of their own, search it by parts or by mesh,
 * and then empty it in its two modes.
 */
#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/merging/merged_mesh_cache.h"
#include "game/characters/parts/part_rules.h"
#include "game/characters/parts/player_renderer.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(PartRules, ANamesCaseAndSuffixGiveThePartAndItsLevel) {
    struct Case {
        std::string_view name;
        ePlayerMeshType part;
        eLODType level;
    };
    // Part and level are read independently of each other. Wrong case or a stray space spoils the
    // part, yet the suffix still gives its level: "arms_standard_LOD0" is no known part, but it is
    // at LOD0.
    const Case cases[] = {
        {"Arms_Standard_LOD3", ePlayerMeshType::Arms_Standard, eLODType::LOD3},
        {"Arms_Standard", ePlayerMeshType::Arms_Standard, eLODType::Unknown},
        {"arms_standard_LOD0", ePlayerMeshType::Unknown, eLODType::LOD0},
        {" Arms_Standard_LOD0", ePlayerMeshType::Unknown, eLODType::LOD0},
        {"Arms_Standard _LOD1", ePlayerMeshType::Unknown, eLODType::LOD1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PartRules::DeterminePlayerMeshType(each.name), each.part) << each.name;
        EXPECT_EQ(PartRules::DetermineLodType(each.name), each.level) << each.name;
    }
    // A joint is known by its exact name only; a padded one is no joint and so cannot pass for a second head.
    EXPECT_EQ(PartRules::DetermineJointType("joint_Head"), eJointType::joint_Head);
    EXPECT_EQ(PartRules::DetermineJointType("joint_Head "), eJointType::joint_Unknown);
    EXPECT_EQ(PartRules::DetermineJointType("joint_head"), eJointType::joint_Unknown);
    // The third argument is the mesh's own name. With its leading space it matches no renderer,
    // and eyes have none at LOD0 to fall back on, so the result is Unknown.
    EXPECT_EQ(PartRules::DeterminePlayerRendererType(ePlayerMeshType::Eyes, eLODType::LOD0, " Eyes_LOD1"),
              ePlayerRendererType::Unknown);
    // A corrective shape has to name its side: "Cor_Left_Arm" is accepted, while "Cor_Arm" says
    // neither left nor right and stays Unknown.
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Cor_Left_Arm"), ePlayerBlendShapeType::CorrectiveLeft);
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Cor_Arm"), ePlayerBlendShapeType::Unknown);
    EXPECT_EQ(PartRules::DeterminePlayerBlendShapeType("Arms_Gloves"), ePlayerBlendShapeType::Gloves);
    // Hair has no renderer at the farthest level, so a known part at a valid level can still give
    // Unknown.
    EXPECT_EQ(PartRules::DeterminePlayerRendererType(ePlayerMeshType::Hair_Medium, eLODType::LOD3),
              ePlayerRendererType::Unknown);
    // A figure whose skin tone is not set still gets a head.
    EXPECT_EQ(PartRules::DetermineGenericHeadId(eSkinTone::None), 100030);
}

// Which levels a part is drawn at, and in which material, decide what a figure wears where.
TEST(PartRules, EachPartHasItsLevelsAndItsMaterial) {
    using enum ePlayerMeshType;
    using Renderer = ePlayerRendererType;
    using Slot = ePlayerMaterialType;
    // The place in the array is the number of the level, so levels[1] is the renderer expected at
    // LOD1.
    struct Case {
        ePlayerMeshType part;
        std::array<Renderer, 4> levels;
        Slot material;
    };
    constexpr Renderer kNone = Renderer::Unknown;
    // Neighbouring parts can differ. Eyes are drawn at LOD1 only and their sheen at LOD0 only,
    // each in another material; hair stops after LOD2. A cap goes with the jersey's material but a
    // helmet's face guard with the gear, and a first baseman's glove shares the catcher's material
    // while a fielder's does not.
    const Case cases[] = {
        {Eyes, {kNone, Renderer::Eyes_LOD1, kNone, kNone}, Slot::Skin},
        {Eyes_Sheen, {Renderer::Eyes_Sheen_LOD0, kNone, kNone, kNone}, Slot::Eyes},
        {Mouth, {Renderer::Mouth_LOD0, kNone, kNone, kNone}, Slot::Skin},
        {Hair_Special, {Renderer::Hair_LOD0, Renderer::Hair_LOD1, Renderer::Hair_LOD2, kNone}, Slot::Hair},
        {Head_Custom, {Renderer::Head_LOD0, Renderer::Head_LOD1, Renderer::Head_LOD2, Renderer::Head_LOD3}, Slot::Skin},
        {Headgear_Cap,
         {Renderer::Headgear_LOD0, Renderer::Headgear_LOD1, Renderer::Headgear_LOD2, Renderer::Headgear_LOD3},
         Slot::Jersey},
        {Headgear_Right_Helmet_FaceGuard,
         {Renderer::Headgear_LOD0, Renderer::Headgear_LOD1, Renderer::Headgear_LOD2, Renderer::Headgear_LOD3},
         Slot::Gear},
        {Headgear_Catcher,
         {Renderer::Headgear_LOD0, Renderer::Headgear_LOD1, Renderer::Headgear_LOD2, Renderer::Headgear_LOD3},
         Slot::Gear},
        {Gloves_Batter,
         {Renderer::Gloves_LOD0, Renderer::Gloves_LOD1, Renderer::Gloves_LOD2, Renderer::Gloves_LOD3},
         Slot::Gear},
        {Gloves_Left_Fielder,
         {Renderer::Gloves_LOD0, Renderer::Gloves_LOD1, Renderer::Gloves_LOD2, Renderer::Gloves_LOD3},
         Slot::Gear},
        {Gloves_Right_Catcher,
         {Renderer::Gloves_LOD0, Renderer::Gloves_LOD1, Renderer::Gloves_LOD2, Renderer::Gloves_LOD3},
         Slot::CatcherGear},
        {Gloves_Left_FirstBase,
         {Renderer::Gloves_LOD0, Renderer::Gloves_LOD1, Renderer::Gloves_LOD2, Renderer::Gloves_LOD3},
         Slot::CatcherGear},
        {Belt_HalfPants,
         {Renderer::Belt_LOD0, Renderer::Belt_LOD1, Renderer::Belt_LOD2, Renderer::Belt_LOD3},
         Slot::Pants},
        {CompressionSleeve_Right_Medium,
         {Renderer::CompressionSleeve_Right_LOD0, Renderer::CompressionSleeve_Right_LOD1,
          Renderer::CompressionSleeve_Right_LOD2, Renderer::CompressionSleeve_Right_LOD3},
         Slot::Accessories},
        {Undershirt_Standard,
         {Renderer::Undershirt_LOD0, Renderer::Undershirt_LOD1, Renderer::Undershirt_LOD2, Renderer::Undershirt_LOD3},
         Slot::Jersey},
        // The umpires dress themselves.
        {Head_Umpire, {kNone, kNone, kNone, kNone}, Slot::Unknown},
        {Jersey_Umpire_Field, {kNone, kNone, kNone, kNone}, Slot::Unknown},
    };
    for (const Case& each : cases) {
        for (const eLODType lod : PartRules::validLODTypes) {
            // The level's number is used as an index. That holds only while the valid levels are
            // numbered 0 to 3 and Unknown is not among them; another value would read outside the
            // array.
            EXPECT_EQ(PartRules::DeterminePlayerRendererType(each.part, lod), each.levels[engine::ToInt(lod)])
                << engine::EnumName(each.part) << " at " << engine::EnumName(lod);
        }
        // Without a level no part in the table gets a renderer, not even one that is drawn at all
        // four.
        EXPECT_EQ(PartRules::DeterminePlayerRendererType(each.part, eLODType::Unknown), kNone)
            << engine::EnumName(each.part);
        EXPECT_EQ(PartRules::DeterminePlayerMaterialType(each.part), each.material) << engine::EnumName(each.part);
    }
    // A mesh named after a renderer of its own keeps that name.
    EXPECT_EQ(PartRules::DeterminePlayerRendererType(Eyes, eLODType::LOD0, "Eyes_LOD1"), Renderer::Eyes_LOD1);
    // The sheen forms a group of its own and is not counted among the eyes.
    EXPECT_EQ(PartRules::DeterminePlayerRendererGroupType(Renderer::Eyes_Sheen_LOD0),
              ePlayerRendererGroupType::Eyes_Sheen);
}

// A far level is cheap: fewer shadows, no motion, no reflections and fewer bones to a vertex.
TEST(PartRules, ARenderersSettingsFollowItsGroupAndLevel) {
    using Group = ePlayerRendererGroupType;
    using enum eLODType;
    // One row holds the answers of five separate rules for the same group and level, so a change
    // to one rule fails in its own check.
    struct Case {
        Group group;
        eLODType lod;
        bool castsShadow;
        bool receivesShadow;
        bool motionVectors;
        bool reflections;
        int bones;
    };
    // Shadow casting depends on the group: the jersey still casts at LOD2, shoes stop after LOD1,
    // hair after LOD0, and belt and mouth do not cast in any row. Motion vectors are on at LOD0
    // only, and reflections go off from LOD2. An unknown level has no motion but keeps
    // reflections, and the mouth gets the same settings there as at LOD1.
    const Case cases[] = {
        {Group::Jersey, LOD0, true, true, true, true, 0},      {Group::Jersey, LOD2, true, false, false, false, 2},
        {Group::Jersey, LOD3, false, false, false, false, 1},  {Group::Shoes, LOD1, true, true, false, true, 0},
        {Group::Shoes, LOD2, false, false, false, false, 2},   {Group::Hair, LOD0, true, true, true, true, 0},
        {Group::Hair, LOD1, false, true, false, true, 0},      {Group::Belt, LOD0, false, true, true, true, 0},
        {Group::Mouth, LOD0, false, true, true, true, 0},      {Group::Mouth, LOD1, false, false, false, true, 0},
        {Group::Jersey, Unknown, false, true, false, true, 0}, {Group::Mouth, Unknown, false, false, false, true, 0},
    };
    for (const Case& each : cases) {
        const Group group = each.group;
        const eLODType lod = each.lod;
        EXPECT_EQ(PartRules::DetermineShadowCastingMode(group, lod), each.castsShadow)
            << engine::EnumName(group) << " at " << engine::EnumName(lod);
        EXPECT_EQ(PartRules::DetermineShadowReceiveEnabled(group, lod), each.receivesShadow)
            << engine::EnumName(group) << " at " << engine::EnumName(lod);
        EXPECT_EQ(PartRules::DetermineSkinnedMotionVectorsEnabled(group, lod), each.motionVectors)
            << engine::EnumName(group) << " at " << engine::EnumName(lod);
        EXPECT_EQ(PartRules::DetermineReflectionProbeUsage(group, lod), each.reflections)
            << engine::EnumName(group) << " at " << engine::EnumName(lod);
        // The number is 2 at LOD2 and 1 at LOD3; nearer levels and the unknown one give 0.
        EXPECT_EQ(PartRules::DetermineSkinQuality(group, lod), each.bones)
            << engine::EnumName(group) << " at " << engine::EnumName(lod);
    }
}

// What a player looks like in his record chooses his generic head, his skin, his hair, his beard and his sleeves.
TEST(PartRules, APlayersLooksChooseTheHeadHairBeardAndSleevesHeWears) {
    using enum ePlayerMeshType;
    using Texture = ePlayerTextureType;
    // One number ties the three answers together: tone 30 has Head_30, SkinTone_30 and head id
    // 100000 + 30. With no tone set, mesh and texture are Unknown, but the id is still 100030, so
    // the three methods do not fail alike.
    const struct {
        eSkinTone tone;
        ePlayerMeshType head;
        Texture skin;
        int headId;
    } tones[] = {
        {eSkinTone::Caucasian, Head_30, Texture::SkinTone_30, 100030},
        {eSkinTone::LightHispanic, Head_40, Texture::SkinTone_40, 100040},
        {eSkinTone::DarkerHispanic, Head_50, Texture::SkinTone_50, 100050},
        {eSkinTone::Black, Head_10, Texture::SkinTone_10, 100010},
        {eSkinTone::Asian, Head_20, Texture::SkinTone_20, 100020},
        {eSkinTone::None, Unknown, Texture::Unknown, 100030},
    };
    for (const auto& each : tones) {
        EXPECT_EQ(PartRules::DetermineHeadMeshType(each.tone), each.head) << engine::EnumName(each.tone);
        EXPECT_EQ(PartRules::DeterminePlayerTextureType(each.tone), each.skin) << engine::EnumName(each.tone);
        EXPECT_EQ(PartRules::DetermineGenericHeadId(each.tone), each.headId) << engine::EnumName(each.tone);
    }

    // Unknown is a normal answer here: bald and short hair have no mesh, and neither has the Count
    // value that only ends the enumeration.
    const std::pair<eHairType, ePlayerMeshType> hair[] = {
        {eHairType::Bald, Unknown},
        {eHairType::Short, Unknown},
        {eHairType::Medium, Hair_Medium},
        {eHairType::LongStraight, Hair_LongStraight},
        {eHairType::PonytailBraids, Hair_PonytailBraids},
        {eHairType::LongWavy, Hair_LongWavy},
        {eHairType::PlayerSpecific, Hair_Special},
        {eHairType::Count, Unknown},
    };
    for (const auto& [style, mesh] : hair) {
        EXPECT_EQ(PartRules::DeterminePlayerHairMeshType(style), mesh) << engine::EnumName(style);
    }

    // A style for generic heads only wears the texture of the style it copies.
    const std::pair<int, Texture> beards[] = {
        {0, Texture::FacialHair_None},
        {1, Texture::FacialHair_ThinMoustache},
        {-1, Texture::FacialHair_ThinMoustache},
        {10, Texture::FacialHair_NoMoustacheThinGoatee},
        {-10, Texture::FacialHair_NoMoustacheThinGoatee},
        {11, Texture::Unknown},
        {-11, Texture::Unknown},
        {std::numeric_limits<int>::min(), Texture::Unknown},
        {std::numeric_limits<int>::max(), Texture::Unknown},
    };
    // The sign does not matter between -10 and 10: both 10 and -10 give the thin goatee without a
    // moustache, while 11 and -11 give Unknown. The smallest int is included because it has no
    // positive counterpart; simply negating it would overflow.
    for (const auto& [value, texture] : beards) {
        // The cast lets the table pass numbers that no enumerator need stand for, as a damaged or
        // newer record might.
        EXPECT_EQ(PartRules::DeterminePlayerTextureType(static_cast<eFacialHairType>(value)), texture) << value;
    }

    // A higher number means a shorter sleeve: 1 is long, 2 medium and 3 short. Zero and numbers
    // outside that range give no sleeve on either arm.
    const struct {
        int compression;
        ePlayerMeshType left;
        ePlayerMeshType right;
    } sleeves[] = {
        {0, Unknown, Unknown},
        {1, CompressionSleeve_Left_Long, CompressionSleeve_Right_Long},
        {2, CompressionSleeve_Left_Medium, CompressionSleeve_Right_Medium},
        {3, CompressionSleeve_Left_Short, CompressionSleeve_Right_Short},
        {4, Unknown, Unknown},
        {-1, Unknown, Unknown},
    };
    for (const auto& each : sleeves) {
        EXPECT_EQ(PartRules::DetermineCompressionSleeveLeftMeshType(each.compression), each.left) << each.compression;
        EXPECT_EQ(PartRules::DetermineCompressionSleeveRightMeshType(each.compression), each.right) << each.compression;
    }

    // The two flags act as bits: the first adds 1 and the second adds 2, so each of the four
    // combinations has its own value.
    EXPECT_EQ(PartRules::DeterminePantsUVSetValue(true, true), 3);
    EXPECT_EQ(PartRules::DeterminePantsUVSetValue(false, true), 2);
    EXPECT_EQ(PartRules::DeterminePantsUVSetValue(true, false), 1);
    EXPECT_EQ(PartRules::DeterminePantsUVSetValue(false, false), 0);
}

using RandomSkinTones = EngineTest;

TEST_F(RandomSkinTones, AnUmpireMayHaveAnySkinToneButNeverNone) {
    std::set<eSkinTone> drawn;
    // The set keeps each tone once, so 200 draws only need to hit every valid tone at least one
    // time. The comparison works in both directions: a tone that never comes up fails it, and so
    // does one outside the valid list.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(PartRules::GetRandomSkinTone());
    }
    EXPECT_EQ(drawn, std::set<eSkinTone>(PartRules::validSkinTones.begin(), PartRules::validSkinTones.end()));
}

using ModelAnalysis = EngineTest;

// The catalogue's entries are read off a model by the names of its meshes; a scanned head is known by the player's
// name, and a mesh whose name says nothing usable is left out with a word to its author.
TEST_F(ModelAnalysis, AModelsMeshesAreSortedByTheirNamesAndAnUnreadableNameIsReported) {
    engine::Node* model = engine::CreateNode("Model");
    engine::Node* pelvis = engine::CreateNode("joint_Pelvis", model);
    engine::Node* torso = engine::CreateNode("joint_TorsoA", pelvis);
    const auto mesh = [](const std::string& name) {
        engine::MeshData data;
        data.name = name;
        return std::make_shared<engine::Mesh>(std::move(data));
    };
    // Node and mesh share one name here. The plain renderers use nodes called "Sleeve" and "Cap"
    // instead, which shows that the mesh's name is the one that decides.
    const auto skinned = [&](const std::string& name) {
        auto* renderer = engine::CreateNode(name, model)->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh(name));
        renderer->SetBones({pelvis, torso});
        renderer->SetRootBone(pelvis);
    };
    // A plain level met before the skinned one still comes after it.
    engine::CreateNode("Sleeve", model)
        ->AddComponent<engine::MeshRenderer>()
        ->SetSharedMesh(mesh("Arms_Standard_LOD3"));
    skinned("Arms_Standard_LOD1");
    // The player's name inside the mesh's name makes this a custom head, although the name begins
    // like an arm part.
    skinned("ArmsOfLana_LOD0");
    skinned("Mystery_LOD0");
    // The part is known but the suffix is missing, so there is no level to file it under and it is
    // left out.
    skinned("Arms_Standard");
    engine::CreateNode("Cap", model)->AddComponent<engine::MeshRenderer>()->SetSharedMesh(mesh("Headgear_Cap_LOD2"));

    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.emplace_back(entry.text);
        }
    });
    // The player's name is given in small letters and still matches the capital in the mesh's
    // name.
    const auto variants = DeterminePlayerMeshLODs(*model, "lana");
    // Six meshes give three variants: two are left out with a warning, and two of the other four
    // are levels of the same arms.
    ASSERT_EQ(variants.size(), 3u);
    ASSERT_EQ(variants.at(ePlayerMeshType::Arms_Standard).size(), 2u);
    EXPECT_EQ(variants.at(ePlayerMeshType::Arms_Standard).at(1).LODType, eLODType::LOD3);
    EXPECT_TRUE(variants.at(ePlayerMeshType::Arms_Standard).at(1).boneJointTypes.empty());
    // A skinned level records its bones as joints, in the renderer's order, along with its root. A
    // plain renderer has no bones, so its list stays empty.
    const PlayerMeshLOD& arms = variants.at(ePlayerMeshType::Arms_Standard).at(0);
    EXPECT_EQ(arms.LODType, eLODType::LOD1);
    EXPECT_EQ(arms.boneJointTypes, (std::vector{eJointType::joint_Pelvis, eJointType::joint_TorsoA}));
    EXPECT_EQ(arms.rootBoneJointType, eJointType::joint_Pelvis);
    EXPECT_EQ(variants.at(ePlayerMeshType::Head_Custom).at(0).LODType, eLODType::LOD0);
    const PlayerMeshLOD& cap = variants.at(ePlayerMeshType::Headgear_Cap).at(0);
    EXPECT_EQ(cap.LODType, eLODType::LOD2);
    EXPECT_TRUE(cap.boneJointTypes.empty());

    // The warnings come in the order of the meshes in the model, so the unknown part is reported
    // before the missing level.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(engine::Contains(warnings[0], "Mystery_LOD0 matches no mesh type")) << warnings[0];
    EXPECT_TRUE(engine::Contains(warnings[1], "level of the mesh Arms_Standard (Arms_Standard) cannot be determined"))
        << warnings[1];

    // A model without a single renderer is an error rather than a warning, yet the call still
    // returns, with an empty result. No player's name is given here, so the argument is optional.
    ExpectError("holds no renderers");
    EXPECT_TRUE(DeterminePlayerMeshLODs(*engine::CreateNode("Empty")).empty());
}

TEST(MergedMeshCache, FindsAMergeByItsPartsInAnyOrderButNeverAnotherPlayersHead) {
    using enum ePlayerMeshType;
    MergedMeshCache cache;
    // No character id is given. The lookups with id 0 below find these entries, so 0 is what an
    // entry has by default.
    cache.AddPlayerMeshMerged(
        {.lodType = eLODType::LOD0, .playerMeshTypes = {Pants_Standard_Full, Jersey_Standard_ButtonUp}});
    cache.AddPlayerMeshMerged(
        {.lodType = eLODType::LOD1,
         .playerMeshTypes = {Pants_Standard_Full, Jersey_Standard_ButtonUp, Jersey_Standard_ButtonUp}});

    const std::vector swapped = {Jersey_Standard_ButtonUp, Pants_Standard_Full};
    EXPECT_NE(cache.GetPlayerMeshMerged(0, eLODType::LOD0, swapped), nullptr);
    // The character id has to match as well: the same parts at the same level are not handed to
    // character 7.
    EXPECT_EQ(cache.GetPlayerMeshMerged(7, eLODType::LOD0, swapped), nullptr);
    EXPECT_EQ(cache.GetPlayerMeshMerged(0, eLODType::LOD2, swapped), nullptr);
    // An empty request matches nothing, because the number of parts has to agree first.
    EXPECT_EQ(cache.GetPlayerMeshMerged(0, eLODType::LOD0, {}), nullptr);
    // Only how many parts there are and which: the repeated part may be another one.
    const std::vector repeated = {Pants_Standard_Full, Pants_Standard_Full, Jersey_Standard_ButtonUp};
    // The entry holds the trousers once and the jersey twice, the request the other way round.
    // Both have three parts and each requested part occurs in the entry, so it counts as found.
    EXPECT_NE(cache.GetPlayerMeshMerged(0, eLODType::LOD1, repeated), nullptr);
}

TEST(MergedMeshCache, AMeshIsFoundOnlyAtTheLevelItWasMergedFor) {
    using enum ePlayerMeshType;
    MergedMeshCache cache;
    const auto mesh = std::make_shared<engine::Mesh>();
    cache.AddPlayerMeshMerged({.lodType = eLODType::LOD0, .playerMeshTypes = {Pants_Standard_Full}});
    // The next two entries share one mesh, so the mesh alone does not identify an entry; the level
    // has to be part of the search.
    cache.AddPlayerMeshMerged({.lodType = eLODType::LOD1, .playerMeshTypes = {Belt_Standard}, .combinedMesh = mesh});
    // Each level is searched on its own: an entry of another level that holds the same mesh does not hide it.
    cache.AddPlayerMeshMerged({.lodType = eLODType::LOD2, .combinedMesh = mesh});

    const PlayerMeshMerged* found = cache.GetPlayerMeshMerged(eLODType::LOD2, mesh);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->lodType, eLODType::LOD2);
    EXPECT_EQ(cache.GetPlayerMeshMerged(eLODType::LOD1, mesh)->playerMeshTypes, std::vector{Belt_Standard});
    // There is an entry at LOD0, but it holds no combined mesh, so the search for this one gives
    // null.
    EXPECT_EQ(cache.GetPlayerMeshMerged(eLODType::LOD0, mesh), nullptr);
}

// After a game only the ready-made meshes stay; when meshes are being made for the catalogue, only those of one
// player's own scanned head go, and the counts are kept for the listing.
TEST(MergedMeshCache, DisposalKeepsWhatTheModeSharesAndTheDebugLineNamesTheEntry) {
    using enum ePlayerMeshType;
    // Fills a cache with one entry for each case that disposal has to tell apart: no particular
    // head, the last generic head, the first id above the generic ones, and a ready-made mesh.
    // Each has a use count above zero, so a count that was merely positive does not protect an
    // entry.
    const auto fill = [](MergedMeshCache& cache) {
        cache.AddPlayerMeshMerged({.characterId = 0, .lodType = eLODType::LOD0, .useCount = 3});
        cache.AddPlayerMeshMerged(
            {.characterId = PartRules::genericHeadIdMaximum, .lodType = eLODType::LOD1, .useCount = 2});
        // One above the maximum is the first id that counts as a player's own head, which tests
        // the limit from its upper side.
        cache.AddPlayerMeshMerged(
            {.characterId = PartRules::genericHeadIdMaximum + 1, .lodType = eLODType::LOD0, .useCount = 1});
        cache.AddPlayerMeshMerged({.characterId = 0,
                                   .lodType = eLODType::LOD2,
                                   .playerMeshTypes = {Pants_Standard_Full, Belt_Standard},
                                   .useCount = 4,
                                   .premadeMesh = true});
    };
    MergedMeshCache afterGame;
    fill(afterGame);
    afterGame.DisposePlayerMeshesMerged(false);
    // Only the ready-made entry is left of four; generic heads go as well in this mode.
    ASSERT_EQ(afterGame.Size(), 1u);
    const PlayerMeshMerged* premade =
        afterGame.GetPlayerMeshMerged(0, eLODType::LOD2, {{Belt_Standard, Pants_Standard_Full}});
    ASSERT_NE(premade, nullptr);
    // The use count was 4 and now reads 0, so this mode also resets the counts of what it keeps.
    // The parts are listed in the order in which they were stored, not the order of the request.
    // The text is compared exactly, including the two spaces after "useCount:".
    EXPECT_EQ(premade->ToString(),
              "PlayerMeshMerged characterId: 0, lodType: LOD2, useCount:  0, premadeMesh: True, playerMeshTypes: "
              "Pants_Standard_Full, Belt_Standard");

    MergedMeshCache generating;
    fill(generating);
    generating.DisposePlayerMeshesMerged(true);
    // Only the entry above the generic maximum goes. The one whose id equals the maximum is still
    // shared and stays, which makes three.
    EXPECT_EQ(generating.Size(), 3u);
    const PlayerMeshMerged* kept =
        generating.GetPlayerMeshMerged(0, eLODType::LOD2, {{Pants_Standard_Full, Belt_Standard}});
    ASSERT_NE(kept, nullptr);
    // The count is still 4 after the search above, so looking an entry up does not count as a use.
    EXPECT_EQ(kept->useCount, 4);
}

}  // namespace
}  // namespace game
