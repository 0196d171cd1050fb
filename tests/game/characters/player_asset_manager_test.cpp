/*
 * Exercises the catalogue of meshes, materials, textures and colours that figures are dressed
 * from. Content reaches it by two routes: variants are handed straight to AddPlayerMesh or
 * AddOrReplacePlayerMesh, while material, texture and colour lists are written into authored
 * fields by name and take effect once SetupManager runs. Lookups are then compared by pointer, so
 * the helpers make a new mesh or material per entry to tell otherwise equal entries apart. The
 * last test leaves the hand-built catalogue aside and follows the shared instance through
 * instantiating and destroying a template twice over.
 */
#include "game/characters/parts/player_asset_manager.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/part_rules.h"
#include "game/stadium/quality_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum ePlayerMeshType;

/// A catalogue of no content of its own, filled the way its authoring tools fill it.
class Catalogue : public EngineTest {
protected:
    // GoogleTest builds the fixture anew for each test, so content added by one test is not in the
    // catalogue of the next. The node made here carries the component, and the fixture keeps just
    // a reference to it.
    Catalogue() : _catalogue(*engine::CreateNode("Catalogue")->AddComponent<PlayerAssetManager>()) {}

    // Gives every listed level a new mesh, so a lookup that returned the wrong level would show as
    // a different pointer. The shared pointer lets a test go on reading or changing the variant
    // after handing it over.
    static std::shared_ptr<PlayerMesh> Variant(ePlayerMeshType type, std::vector<eLODType> levels,
                                               ePlayerRendererGroupType group = ePlayerRendererGroupType::Jersey) {
        auto variant = std::make_shared<PlayerMesh>();
        variant->playerMeshType = type;
        variant->playerRendererGroupType = group;
        for (const eLODType level : levels) {
            variant->playerMeshLODs.push_back({.LODType = level, .mesh = std::make_shared<engine::Mesh>()});
        }
        return variant;
    }

    /// Writes an authored field the way the loader does; the catalogue reads it at its next set-up.
    template <class Value>
    void Author(std::string_view field, const Value& value) {
        // The field is found by its name at run time, so renaming it in the catalogue breaks these
        // tests when they run and not when they compile.
        engine::Reflected::Of(_catalogue).FindField(field).Set(value);
    }

    // Holds LOD0 and no other level, so asking for LOD1 is a ready-made miss. Two calls for the
    // same slot differ in their material pointer, which is how the tests see which of two entries
    // was chosen.
    static PlayerMaterial Material(ePlayerMaterialType slot) {
        return {.playerMaterialType = slot,
                .playerMaterialLODs = {{.LODType = eLODType::LOD0, .material = std::make_shared<engine::Material>()}}};
    }

    PlayerAssetManager& _catalogue;
};

TEST_F(Catalogue, LooksUpWhatItHoldsAndAnswersNoneOrNothingForWhatItLacks) {
    // Three levels make two kinds of miss possible: LOD3 is absent from a type that is held, while
    // Hair_Medium is absent as a type.
    _catalogue.AddPlayerMesh(Variant(Jersey_Standard_Pullover, {eLODType::LOD0, eLODType::LOD1, eLODType::LOD2}));

    EXPECT_NE(_catalogue.GetMesh(Jersey_Standard_Pullover, eLODType::LOD2), nullptr);
    EXPECT_EQ(_catalogue.GetMesh(Jersey_Standard_Pullover, eLODType::LOD3), nullptr);
    EXPECT_EQ(_catalogue.GetMesh(Hair_Medium, eLODType::LOD0), nullptr);
    EXPECT_EQ(_catalogue.GetPlayerMeshLODs(Hair_Medium), nullptr);
    EXPECT_EQ(_catalogue.GetPlayerMaterial(ePlayerMaterialType::Skin), nullptr);
    EXPECT_TRUE(_catalogue.GetPlayerTexturesOfGroupType(ePlayerTextureGroupType::FacialHair).empty());
    EXPECT_EQ(_catalogue.GetPlayerTexture(ePlayerTextureType::Hair_Medium, eMaterialPropertyType::_MainTex), nullptr);
    // The colours and the textures by type must all be there.
    EXPECT_THROW(_catalogue.GetPlayerHairColor(eHairColor::Blonde), std::out_of_range);
    // The same missing type gives null from GetPlayerTexture above but throws here, so a caller of
    // this lookup must know that the type is listed.
    EXPECT_THROW(_catalogue.GetPlayerTexturesOfType(ePlayerTextureType::Hair_Medium), std::out_of_range);
}

// The list of variants and the lookup by type are refreshed at different times: removal empties
// the list at once, while the lookup goes on answering until a variant is added.
TEST_F(Catalogue, ARemovedVariantIsFoundUntilTheNextAdditionAndAReplacementMayKeepTheOldTextureSwaps) {
    _catalogue.AddPlayerMesh(Variant(Jersey_Standard_Pullover, {eLODType::LOD0}));
    _catalogue.RemovePlayerMeshType(Jersey_Standard_Pullover);
    EXPECT_TRUE(_catalogue.GetPlayerMeshes().empty());
    EXPECT_NE(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), nullptr);
    // Adding a variant of another type is enough to bring the lookup up to date; the removed type
    // need not be added again.
    _catalogue.AddPlayerMesh(Variant(Shoes_Standard, {eLODType::LOD0}));
    EXPECT_EQ(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), nullptr);

    const PlayerTextureSwap oldSwap{ePlayerTextureType::Jersey_Standard_Pullover, eMaterialPropertyType::_MainTex};
    const PlayerTextureSwap ownSwap{ePlayerTextureType::Jersey_Standard_ButtonUp, eMaterialPropertyType::_MainTex};
    // Shoes_Standard stays in the catalogue throughout, so the size is 2 after either pass: the
    // shoes and one jersey. A replacement that was appended instead would make it 3.
    for (const bool preserveTextureSwaps : {true, false}) {
        auto old = Variant(Jersey_Standard_Pullover, {eLODType::LOD0});
        old->playerTextureSwaps = {oldSwap};
        // Passing false keeps oldSwap on this variant whatever the earlier pass left in the
        // catalogue, so both passes start from the same state.
        _catalogue.AddOrReplacePlayerMesh(old, false);
        auto replacement = Variant(Jersey_Standard_Pullover, {eLODType::LOD0});
        replacement->playerTextureSwaps = {ownSwap};

        _catalogue.AddOrReplacePlayerMesh(replacement, preserveTextureSwaps);

        EXPECT_EQ(_catalogue.GetPlayerMesh(Jersey_Standard_Pullover), replacement.get());
        EXPECT_EQ(_catalogue.GetPlayerMeshes().size(), 2u);
        // Preserved swaps take the place of the replacement's own and are not joined to them. With
        // true the one swap left is the Pullover's from the old variant, with false it is the
        // ButtonUp's that the replacement brought.
        ASSERT_EQ(replacement->playerTextureSwaps.size(), 1u);
        EXPECT_EQ(replacement->playerTextureSwaps.front().playerTextureType,
                  (preserveTextureSwaps ? oldSwap : ownSwap).playerTextureType);
    }
}

TEST_F(Catalogue, ItsReportNamesTheTypesItLacksThoseWithoutAGroupAndTheLevelsWithoutAMesh) {
    // Starts from all valid types, drops the generic ones, which the report does not count as
    // missing, and then the shoes. One variant is added for each type left, so the shoes are the
    // single gap to report.
    std::vector<ePlayerMeshType> types = PartRules::ValidValues<ePlayerMeshType>();
    PartRules::RemoveGenericPlayerMeshTypes(types);
    std::erase(types, Shoes_Standard);
    for (const ePlayerMeshType type : types) {
        _catalogue.AddPlayerMesh(Variant(type, {eLODType::LOD0}));
    }
    // The count comes from the list itself, so a new mesh type does not break the test. The report
    // is compared as a whole string, line breaks and double spaces included.
    const std::string allValid = "All (" + std::to_string(types.size()) + ") PlayerMesh elements have valid meshes!";
    EXPECT_EQ(_catalogue.GenerateDebugStatus(), "Missing the following mesh types: Shoes_Standard\n" + allValid);

    // Adding the shoes closes the gap, so the report moves on to its other two findings: the
    // Unknown group, and the level whose mesh is null.
    auto shoes = Variant(Shoes_Standard, {eLODType::LOD0, eLODType::LOD1}, ePlayerRendererGroupType::Unknown);
    // The LOD1 entry stays in place with a null mesh. ValidateMeshes names that entry and leaves
    // out LOD0, which has its mesh.
    shoes->playerMeshLODs[1].mesh = nullptr;
    _catalogue.AddPlayerMesh(shoes);
    const std::string missing = "Missing mesh: " + shoes->ToString() + ", LODType: LOD1\n";
    EXPECT_EQ(_catalogue.ValidateMeshes(), missing);
    EXPECT_EQ(_catalogue.GenerateDebugStatus(),
              "All mesh types found!  PlayerMesh elements with an unknown renderer group: Shoes_Standard\n" + missing);
}

TEST_F(Catalogue, TheJointsOfEachLevelAreTakenFromTheSkinThatShowsItsMesh) {
    engine::Node* model = engine::CreateNode("Model");
    // Joints are recognised by node name: joint_Char and joint_Hat match values of eJointType,
    // whereas Strap matches none. The bones hips, strap, hat therefore become joint_Char,
    // joint_Hat, with the order kept and no gap for the strap.
    engine::Node* hips = engine::CreateNode("joint_Char", model);
    engine::Node* strap = engine::CreateNode("Strap", hips);
    engine::Node* hat = engine::CreateNode("joint_Hat", strap);
    auto* cap = engine::CreateNode("Cap", model)->AddComponent<engine::SkinnedMeshRenderer>();
    auto capped = Variant(Headgear_Cap, {eLODType::LOD0, eLODType::LOD1});
    capped->modelTemplate = model;
    // The shared mesh is the link between a skin and a level. LOD1 has a mesh that no renderer
    // shows, so the joint preset on it below has to survive the set-up.
    cap->SetSharedMesh(capped->playerMeshLODs[0].mesh);
    cap->SetBones({hips, strap, hat});
    cap->SetRootBone(hips);
    capped->playerMeshLODs[1].boneJointTypes = {eJointType::joint_HandLT};

    engine::Node* plainModel = engine::CreateNode("PlainModel");
    // A plain MeshRenderer has no bones. The joints preset on this variant must be cleared and its
    // root go back to joint_Unknown, unlike the unshown level of the cap, whose model does have a
    // skin.
    engine::CreateNode("Plate", plainModel)->AddComponent<engine::MeshRenderer>();
    auto plain = Variant(Shoes_Standard, {eLODType::LOD0});
    plain->modelTemplate = plainModel;
    plain->playerMeshLODs[0].boneJointTypes = {eJointType::joint_HandLT};
    plain->playerMeshLODs[0].rootBoneJointType = eJointType::joint_HandLT;
    _catalogue.AddPlayerMesh(plain);
    _catalogue.AddPlayerMesh(capped);

    _catalogue.SetupMeshBones();

    EXPECT_EQ(capped->playerMeshLODs[0].boneJointTypes, (std::vector{eJointType::joint_Char, eJointType::joint_Hat}));
    EXPECT_EQ(capped->playerMeshLODs[0].rootBoneJointType, eJointType::joint_Char);
    EXPECT_EQ(capped->playerMeshLODs[1].boneJointTypes, std::vector{eJointType::joint_HandLT}) << "no skin shows it";
    EXPECT_TRUE(plain->playerMeshLODs[0].boneJointTypes.empty());
    EXPECT_EQ(plain->playerMeshLODs[0].rootBoneJointType, eJointType::joint_Unknown);
}

// The quality can change while figures are on the field; the next lookup follows it without a new set-up.
TEST_F(Catalogue, MaterialsComeFromTheMobileSetWhileTheQualityIsAMobileOne) {
    using Quality = QualityManager::eQualitySettingsType;
    const PlayerMaterial standard = Material(ePlayerMaterialType::Jersey);
    const PlayerMaterial mobile = Material(ePlayerMaterialType::Jersey);
    // Both lists have to be written before SetupManager, which builds the lookups from them.
    Author("playerMaterialsList", std::vector{standard});
    Author("playerMaterialsMobileList", std::vector{mobile});
    _catalogue.SetupManager();

    // Mobile and console qualities alternate, so each step after the first has to switch sets, in
    // both directions, with no set-up in between.
    const std::pair<Quality, const PlayerMaterial*> cases[] = {
        {Quality::MobileHigh, &mobile},
        {Quality::ConsoleB, &standard},
        {Quality::MobileLow, &mobile},
        {Quality::ConsoleC, &standard},
    };
    for (const auto& [quality, expected] : cases) {
        QualityManager::SetQualitySettingsType(quality);
        const std::string name = engine::EnumName(quality);
        EXPECT_EQ(_catalogue.GetMaterial(ePlayerMaterialType::Jersey, eLODType::LOD0),
                  expected->playerMaterialLODs.front().material)
            << name;
        // Neither set has a LOD1 material or a Skin entry, so these misses must stay null under
        // every quality tried.
        EXPECT_EQ(_catalogue.GetMaterial(ePlayerMaterialType::Jersey, eLODType::LOD1), nullptr) << name;
        EXPECT_EQ(_catalogue.GetPlayerMaterial(ePlayerMaterialType::Skin), nullptr) << name;
    }
}

// An authored list that names one key twice is a fault of its author: it is reported, the first entry counts, and the
// tables built after it are still built, so that one slip does not leave every figure without colours.
TEST_F(Catalogue, AKeyListedTwiceIsReportedAndTheFirstEntryCounts) {
    const PlayerMaterial first = Material(ePlayerMaterialType::Skin);
    Author("playerMaterialsList", std::vector{first, Material(first.playerMaterialType)});
    // The mobile list names Skin once, which leaves the standard list as the one with a repeated
    // key.
    Author("playerMaterialsMobileList", std::vector{first});
    const engine::Color blonde{0.9f, 0.8f, 0.5f, 1.0f};
    Author("hairColorList", std::vector<PlayerHairColor>{{eHairColor::Blonde, blonde}});
    // The expected errors are announced before SetupManager runs, since that is the call that
    // reports them.
    ExpectError("lists Skin twice");
    ExpectError("lists Honey twice");

    Author("mittColorList", std::vector<PlayerMittColor>{{eMittColor::Honey, blonde}, {eMittColor::Honey, {}}});
    _catalogue.SetupManager();

    // A console quality reads the standard list, the one with the repeat. Under a mobile quality
    // the lookup would succeed without showing which of the two entries won.
    QualityManager::SetQualitySettingsType(QualityManager::eQualitySettingsType::ConsoleB);
    EXPECT_EQ(_catalogue.GetMaterial(ePlayerMaterialType::Skin, eLODType::LOD0), first.playerMaterialLODs[0].material);
    EXPECT_EQ(_catalogue.GetPlayerHairColor(eHairColor::Blonde), blonde);
    EXPECT_EQ(_catalogue.GetMittColor(eMittColor::Honey), blonde);
}

// Sorting at set-up orders the textures by type and keeps the authored order of those of one type, which is the
// order in which a material's properties are filled.
TEST_F(Catalogue, SortingAtSetUpKeepsTheAuthoredOrderWithinAType) {
    using Texture = ePlayerTextureType;
    const auto texture = [](Texture type, eMaterialPropertyType property) {
        return PlayerTexture{.playerTextureType = type, .materialPropertyType = property};
    };
    const PlayerTexture hairColour = texture(Texture::Hair_Medium, eMaterialPropertyType::_MainTex);
    const PlayerTexture hairBumps = texture(Texture::Hair_Medium, eMaterialPropertyType::_BumpMap);
    const PlayerTexture beard = texture(Texture::FacialHair_Thin, eMaterialPropertyType::_MainTex);
    const PlayerTexture unsorted = texture(Texture::Unknown, eMaterialPropertyType::_MainTex);
    // The two hair textures are authored apart, with others between them, so a sort that did not
    // keep equal types in order could swap them. Unknown sorts first and FacialHair_Thin last,
    // giving unsorted, hairColour, hairBumps, beard.
    Author("playerTexturesList", std::vector{hairColour, beard, unsorted, hairBumps});
    Author("autoSortLists", true);

    _catalogue.SetupManager();

    EXPECT_EQ(_catalogue.GetPlayerTextures(), (std::vector{unsorted, hairColour, hairBumps, beard}));
    EXPECT_EQ(_catalogue.GetPlayerTexturesOfType(Texture::Hair_Medium), (std::vector{hairColour, hairBumps}));
}

// Only the five generic heads are drawn for a figure without a head of his own, each about as often as the others.
TEST_F(Catalogue, ARandomHeadIsOneOfTheFiveGenericHeads) {
    // With five equally likely heads each is expected about 200 times. The bound of 100 lies some
    // eight standard deviations below that, so chance alone practically never fails the test.
    constexpr int kDraws = 1000;
    std::map<ePlayerMeshType, int> drawn;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++drawn[PlayerAssetManager::GetRandomHeadMeshType()];
    }
    // Checked before the loop, because drawn[head] would insert a zero count for a head that was
    // never drawn and so change the size.
    ASSERT_EQ(drawn.size(), PartRules::headPlayerMeshTypes.size());
    for (const ePlayerMeshType head : PartRules::headPlayerMeshTypes) {
        EXPECT_GT(drawn[head], kDraws / 10) << engine::EnumName(head);
    }
}

using CatalogueSpawner = EngineTest;

// The first catalogue that a scene brings in serves every figure; a second is ignored, and the one that served goes
// with the spawner that made it.
TEST_F(CatalogueSpawner, TheFirstCatalogueServesAndTheOneThatOutlivesItTakesOver) {
    // This fixture makes no catalogue of its own, so the one inside the template is the first to
    // arrive.
    engine::Node* first = engine::InstantiateTemplate("characters/figure_services.json");
    const engine::Ref<PlayerAssetManager> serving = PlayerAssetManager::Instance();
    ASSERT_TRUE(serving);
    EXPECT_EQ(serving->GetNode().Parent(), first);
    EXPECT_NE(serving->GetPlayerMesh(ePlayerMeshType::Jersey_Standard_ButtonUp), nullptr);

    engine::Node* second = engine::InstantiateTemplate("characters/figure_services.json");
    // A raw pointer, valid until the second node is destroyed below; the serving one is held by a
    // Ref, which turns false once its target is gone.
    const PlayerAssetManager* ignored = second->GetComponentInChildren<PlayerAssetManager>();
    ASSERT_NE(ignored, nullptr);
    EXPECT_NE(ignored, serving.Get());
    EXPECT_EQ(PlayerAssetManager::Instance().Get(), serving.Get());
    EXPECT_EQ(ignored->GetPlayerMesh(ePlayerMeshType::Jersey_Standard_ButtonUp), nullptr) << "it never set itself up";

    // The one that outlives the serving catalogue takes over, set up, as when a screen with figures is replaced by
    // another of its kind within one frame.
    engine::Destroy(first);
    // Destruction and takeover are both checked after one frame has run, so the successor must be
    // in place by the end of that frame.
    RunFrame();
    EXPECT_FALSE(serving);
    ASSERT_TRUE(PlayerAssetManager::IsValid());
    EXPECT_EQ(PlayerAssetManager::Instance().Get(), ignored);
    // The same lookup gave null while this catalogue was ignored, so finding the mesh now shows
    // that taking over included the set-up.
    EXPECT_NE(ignored->GetPlayerMesh(ePlayerMeshType::Jersey_Standard_ButtonUp), nullptr);

    // With no catalogue left to take over, the shared instance has to become invalid and not point
    // at the destroyed one.
    engine::Destroy(second);
    RunFrame();
    EXPECT_FALSE(PlayerAssetManager::IsValid());
}

}  // namespace
}  // namespace game
