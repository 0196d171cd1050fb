#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/data/enum.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/data/player_data_manager.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/dressed_figure.h"
#include "support/game/scenario_test.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

using Group = ePlayerRendererGroupType;
using probe::DressedFigure;

/// A batter dressed from the real catalogue, with his parts left unmerged so that each slot keeps its own renderers.
class ModelReferences : public ScenarioTest {
protected:
    ModelReferences() {
        QualityManager::SetMergeSkinnedMeshesMode(QualityManager::eMergeSkinnedMeshesMode::Disabled);
        DressedFigure::CreateServices();
        RunFrames(DressedFigure::kDressingFrames);
        const int id = PlayerDataManager::Instance()->GetAllPlayerIds().front();
        _figure = DressedFigure::Create(PlayerDataManager::Instance()->GetPlayerData(id), eUniform::HRB_home,
                                        ePlayPosition::Batter);
        RunFrames(DressedFigure::kDressingFrames);
        EXPECT_TRUE(_figure->IsComplete());
        _model = _figure->PlayerReferences();
    }

    /// How many renderers each level of the model's level-of-detail group draws.
    std::vector<size_t> RenderersPerLevel() const {
        std::vector<size_t> counts;
        for (const engine::LodLevel& level : _model->GetLODGroup()->Levels()) {
            counts.push_back(level.renderers.size());
        }
        return counts;
    }

    /// Takes a slot off the model if he wears it, so that a test may put it on afresh.
    void TakeOff(Group group) { _model->RemovePlayerRendererGroup(group); }

    /// The variant that a slot of the model shows, read back from its renderers; heads come from their own bundles.
    PlayerMesh WornVariant(Group group) {
        const PlayerRendererGroup& worn = *_model->GetPlayerRendererGroup(group);
        PlayerMesh variant{.playerRendererGroupType = group, .playerMeshType = worn.GetPlayerMeshType()};
        for (const auto& part : worn.GetPlayerRenderers()) {
            variant.playerMaterialType = part->playerMaterialType;
            const engine::SkinnedMeshRenderer& skinned = *part->GetSkinnedRenderer();
            const std::vector<engine::Node*> bones(skinned.Bones().begin(), skinned.Bones().end());
            PlayerMeshLOD level{.LODType = part->LODType,
                                .mesh = part->GetMesh(),
                                .rootBoneJointType = PartRules::DetermineJointType(skinned.RootBone()->Name())};
            for (const PlayerJoint& joint : DetermineJointTransforms(bones)) {
                level.boneJointTypes.push_back(joint.jointType);
            }
            variant.playerMeshLODs.push_back(std::move(level));
        }
        return variant;
    }

    static const PlayerMesh& Catalogued(ePlayerMeshType type) {
        const PlayerMesh* mesh = PlayerAssetManager::Instance()->GetPlayerMesh(type);
        EXPECT_NE(mesh, nullptr) << engine::EnumName(type);
        return *mesh;
    }

    DressedFigure* _figure = nullptr;
    PlayerReferences* _model = nullptr;
};

TEST_F(ModelReferences, AFreshModelIsHiddenHeadgearAndAll) {
    engine::Node* model = engine::Instantiate(*PlayerAssetManager::Instance()->PlayerModel());
    auto* references = model->GetComponentInChildren<PlayerReferences>();
    ASSERT_NE(references, nullptr);
    EXPECT_FALSE(references->GetPlayerVisibility());
    EXPECT_FALSE(references->GetPlayerRendererGroup(Group::Headgear)->GetVisibility());
    // Nothing is drawn in a test, so no level is seen.
    EXPECT_EQ(references->GetCurrentLODType(), eLODType::Unknown);
    engine::Destroy(model);
    RunFrames(1);
}

// A skeleton given afresh replaces the joints that the template listed, in the order of their types.
TEST_F(ModelReferences, ASkeletonGivenAfreshReplacesTheTemplatesJointsInTheOrderOfTheirTypes) {
    engine::Node* model = engine::Instantiate(*PlayerAssetManager::Instance()->PlayerModel());
    auto* references = model->GetComponentInChildren<PlayerReferences>();
    engine::Node* head = engine::CreateNode("Head", model);
    engine::Node* hat = engine::CreateNode("Hat", head);

    references->SetJointTransforms({{eJointType::joint_Head, head}, {eJointType::joint_Hat, hat}});
    const std::vector<engine::Ref<engine::Node>> joints = references->GetJointTransforms();
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0].Get(), hat);
    EXPECT_EQ(joints[1].Get(), head);
    EXPECT_EQ(references->GetJointTransform(eJointType::joint_Head), head);
    EXPECT_THROW(references->GetJointTransform(eJointType::joint_Pelvis), std::out_of_range);
    engine::Destroy(model);
    RunFrames(1);
}

// A level that lacks its mesh is reported and skipped; the others are made under the body, named for their renderer,
// drawn in the figures' layer, and each joins its own level of the level-of-detail group beside the other parts.
TEST_F(ModelReferences, ASlotIsMadeFromTheLevelsThatHaveAMeshAndEachJoinsItsOwnLevel) {
    TakeOff(Group::ShinGuard_Left);
    PlayerMesh guard = Catalogued(ePlayerMeshType::ShinGuard_Left_Standard);
    ASSERT_EQ(guard.playerMeshLODs.size(), 4u);
    guard.playerMeshLODs[1].mesh = nullptr;
    const std::vector<size_t> before = RenderersPerLevel();
    ASSERT_EQ(before.size(), 4u);

    ExpectError(
        "PlayerReferences: Can't find shared mesh for playerRendererGroupType: ShinGuard_Left, playerMeshType: "
        "ShinGuard_Left_Standard for player id: ");
    const PlayerRendererGroup* group =
        _model->CreatePlayerRendererGroup(Group::ShinGuard_Left, &guard, _figure->PlayerData().get(), nullptr);
    ASSERT_NE(group, nullptr);
    std::vector<eLODType> levels;
    for (const auto& part : group->GetPlayerRenderers()) {
        levels.push_back(part->LODType);
        const engine::Node& node = part->GetRenderer()->GetNode();
        EXPECT_EQ(node.Name(), engine::EnumName(part->playerRendererType));
        EXPECT_EQ(node.Parent(), _model->GetPlayerFullTransform());
        EXPECT_EQ(node.Layer(), utils::Layers::Player);
        EXPECT_EQ(&_model->GetPlayerRenderer(part->playerRendererType), part.get());
    }
    EXPECT_EQ(levels, (std::vector{eLODType::LOD0, eLODType::LOD2, eLODType::LOD3}));
    EXPECT_EQ(RenderersPerLevel(), (std::vector{before[0] + 1, before[1], before[2] + 1, before[3] + 1}));
    EXPECT_EQ(_model->FindPlayerRenderer(ePlayerRendererType::ShinGuard_Left_LOD1), nullptr);

    // Taken off again, its renderers are gone from every index.
    TakeOff(Group::ShinGuard_Left);
    RunFrames(1);
    EXPECT_FALSE(_model->HasPlayerRendererGroup(Group::ShinGuard_Left));
    EXPECT_EQ(_model->FindPlayerRenderer(ePlayerRendererType::ShinGuard_Left_LOD0), nullptr);
    EXPECT_THROW(_model->GetPlayerRenderer(ePlayerRendererType::ShinGuard_Left_LOD0), std::out_of_range);
}

TEST_F(ModelReferences, ASlotThatIsWornAlreadyIsRefusedWithoutAStrayPartOnTheBody) {
    ASSERT_TRUE(_model->HasPlayerRendererGroup(Group::Jersey));
    const size_t parts = _model->GetPlayerRenderers().size();
    const int nodes = _model->GetPlayerFullTransform()->ChildCount();
    const std::vector<size_t> levels = RenderersPerLevel();

    EXPECT_THROW(_model->CreatePlayerRendererGroup(Group::Jersey, ePlayerMeshType::Jersey_Standard_Pullover,
                                                   _figure->PlayerData().get()),
                 std::invalid_argument);
    RunFrames(1);
    EXPECT_EQ(_model->GetPlayerRenderers().size(), parts);
    EXPECT_EQ(_model->GetPlayerFullTransform()->ChildCount(), nodes);
    EXPECT_EQ(RenderersPerLevel(), levels);

    // A group whose renderer the model has under another slot is refused as well, and changes nothing.
    PlayerRendererGroup twin{.playerRendererGroupType = Group::Undershirt,
                             .playerRenderers = {_model->GetPlayerRenderers().front()}};
    TakeOff(Group::Undershirt);
    EXPECT_THROW(_model->AddPlayerRendererGroup(twin), std::invalid_argument);
    EXPECT_FALSE(_model->HasPlayerRendererGroup(Group::Undershirt));
}

// A sleeve stands in for a hidden arm's shadow at every level but the farthest.
TEST_F(ModelReferences, ASleeveCastsTheShadowOfAHiddenArmExceptAtItsFarthestLevel) {
    TakeOff(Group::CompressionSleeve_Left);
    _model->ToggleVisibilityForPlayerRendererGroup(Group::Arms, false);
    const PlayerRendererGroup* sleeve = _model->CreatePlayerRendererGroup(
        Group::CompressionSleeve_Left, ePlayerMeshType::CompressionSleeve_Left_Long, _figure->PlayerData().get());
    ASSERT_NE(sleeve, nullptr);
    ASSERT_EQ(sleeve->GetPlayerRenderers().size(), 4u);
    for (const auto& part : sleeve->GetPlayerRenderers()) {
        const engine::ShadowCasting expected =
            part->LODType == eLODType::LOD3 ? engine::ShadowCasting::Off : engine::ShadowCasting::On;
        EXPECT_EQ(part->GetRenderer()->CastShadows(), expected) << engine::EnumName(part->LODType);
    }
}

// A head's joint placements are kept, so that the head can be set right again after the animation moved its joints;
// the animator has its controller back once the placements are made.
TEST_F(ModelReferences, AHeadKeepsItsJointPlacementsAndTheAnimatorGetsItsControllerBack) {
    const std::shared_ptr<engine::AnimatorGraph> controller = _model->GetAnimator()->Graph();
    ASSERT_NE(controller, nullptr);
    PlayerMesh head = WornVariant(Group::Head);
    TransformData hat = TransformData::Of(*_model->GetJointTransform(eJointType::joint_Hat));
    hat.position.y += 0.05f;
    head.playerJointDataList = {{eJointType::joint_Hat, hat}};
    TakeOff(Group::Head);

    ASSERT_NE(_model->CreatePlayerRendererGroup(Group::Head, &head, _figure->PlayerData().get(), nullptr), nullptr);
    engine::Node& joint = *_model->GetJointTransform(eJointType::joint_Hat);
    EXPECT_EQ(joint.LocalPosition(), hat.position);
    EXPECT_EQ(_model->GetAnimator()->Graph(), controller);

    joint.SetLocalPosition(engine::Vec3(0.0f));
    _model->DisableRuntimeAnimationController();
    _model->ApplyHeadJointData();
    _model->EnableRuntimeAnimationController();
    EXPECT_EQ(joint.LocalPosition(), hat.position);
}

// Taking the controller off twice keeps the one that was on, and giving it back twice gives it once.
TEST_F(ModelReferences, TheAnimatorsControllerIsSavedOnceAndGivenBackOnce) {
    const std::shared_ptr<engine::AnimatorGraph> controller = _model->GetAnimator()->Graph();
    ASSERT_NE(controller, nullptr);
    _model->EnableRuntimeAnimationController();
    EXPECT_EQ(_model->GetAnimator()->Graph(), controller);
    _model->DisableRuntimeAnimationController();
    _model->DisableRuntimeAnimationController();
    EXPECT_EQ(_model->GetAnimator()->Graph(), nullptr);
    _model->EnableRuntimeAnimationController();
    EXPECT_EQ(_model->GetAnimator()->Graph(), controller);
    _model->GetAnimator()->SetGraph(nullptr);
    _model->EnableRuntimeAnimationController();
    EXPECT_EQ(_model->GetAnimator()->Graph(), nullptr) << "given back once only";
    _model->GetAnimator()->SetGraph(controller);
}

// Putting on the variant that a slot shows already changes neither its meshes nor its material, but its textures
// still go into the material.
TEST_F(ModelReferences, TheVariantASlotShowsAlreadyChangesNoMeshButStillBringsItsTextures) {
    PlayerRendererGroup& jersey = *_model->GetPlayerRendererGroup(Group::Jersey);
    // The other jersey's meshes under the worn jersey's name: a slot that took them would change its meshes.
    const ePlayerMeshType worn = jersey.GetPlayerMeshType();
    PlayerMesh same =
        Catalogued(worn == ePlayerMeshType::Jersey_Standard_Pullover ? ePlayerMeshType::Jersey_Standard_ButtonUp
                                                                     : ePlayerMeshType::Jersey_Standard_Pullover);
    same.playerMeshType = worn;
    PlayerRenderer& nearest = *jersey.GetPlayerRendererForLODType(eLODType::LOD0);
    const auto wears = [&](const PlayerTexture& texture) {
        return nearest.GetMaterial()->GetTexture(
                   PlayerAssetManager::GetShaderPropertyId(texture.materialPropertyType)) == texture.texture;
    };
    const auto& textures = PlayerAssetManager::Instance()->GetPlayerTextures();
    const auto offered = std::ranges::find_if(textures, [&](const PlayerTexture& texture) { return !wears(texture); });
    ASSERT_NE(offered, textures.end());
    same.playerTextureSwaps = {{offered->playerTextureType, offered->materialPropertyType}};
    const std::shared_ptr<engine::Mesh> mesh = nearest.GetMesh();
    const std::shared_ptr<engine::Material> shared = nearest.GetSharedMaterial();

    _model->SetPlayerMesh(same, nullptr);
    EXPECT_EQ(nearest.GetMesh(), mesh);
    EXPECT_EQ(nearest.GetSharedMaterial(), shared);
    EXPECT_TRUE(wears(*offered));
}

// Once a part was folded into another, the lookups that follow merges find the other, also through a second fold,
// while showing, hiding and removing by the folded part's own type touch nothing.
TEST_F(ModelReferences, APartFoldedIntoAnotherIsFoundThereButNotShownOrRemovedByItsOwnType) {
    const auto shared = [&](ePlayerRendererType type) {
        const auto& parts = _model->GetPlayerRenderers();
        const auto found = std::ranges::find(parts, type, &PlayerRenderer::playerRendererType);
        EXPECT_NE(found, parts.end()) << engine::EnumName(type);
        return *found;
    };
    const std::shared_ptr<PlayerRenderer> head = shared(ePlayerRendererType::Head_LOD0);
    const std::shared_ptr<PlayerRenderer> jersey = shared(ePlayerRendererType::Jersey_LOD0);
    const std::shared_ptr<PlayerRenderer> pants = shared(ePlayerRendererType::Pants_LOD0);
    const PlayerRendererGroup* jerseys = _model->GetPlayerRendererGroup(Group::Jersey);

    _model->CombinePlayerRenderers(*jersey, {pants});
    _model->CombinePlayerRendererGroups(Group::Jersey, std::vector{Group::Pants});
    EXPECT_EQ(&_model->GetPlayerRenderer(ePlayerRendererType::Pants_LOD0), jersey.get());
    EXPECT_TRUE(_model->HasPlayerRendererGroup(Group::Pants));
    EXPECT_EQ(_model->GetPlayerRendererGroup(Group::Pants), jerseys);
    EXPECT_THROW(_model->CombinePlayerRenderers(*head, {pants}), std::invalid_argument) << "folded once only";

    // The jersey goes into the head in its turn, and the pants follow it there.
    _model->CombinePlayerRenderers(*head, {jersey});
    _model->CombinePlayerRendererGroups(Group::Head, std::vector{Group::Jersey});
    EXPECT_EQ(&_model->GetPlayerRenderer(ePlayerRendererType::Pants_LOD0), head.get());
    EXPECT_EQ(_model->GetPlayerRendererGroup(Group::Pants), _model->GetPlayerRendererGroup(Group::Head));

    // With the pants' own renderers gone, showing, hiding and removing by their type reach nothing.
    PlayerRenderers pantsParts;
    std::ranges::copy_if(_model->GetPlayerRenderers(), std::back_inserter(pantsParts),
                         [](const auto& part) { return part->playerRendererGroupType == Group::Pants; });
    _model->RemovePlayerRenderers(pantsParts, true);
    RunFrames(1);
    EXPECT_TRUE(_model->HasPlayerRendererGroup(Group::Pants));
    const size_t parts = _model->GetPlayerRenderers().size();
    _model->ToggleVisibilityForPlayerRendererGroup(Group::Pants, false);
    _model->RemovePlayerRendererGroup(Group::Pants);
    EXPECT_TRUE(_model->GetPlayerRendererGroup(Group::Head)->GetVisibility());
    EXPECT_TRUE(head->GetRenderer()->GetNode().IsActive());
    EXPECT_EQ(_model->GetPlayerRenderers().size(), parts);
    EXPECT_EQ(&_model->GetPlayerRenderer(ePlayerRendererType::Pants_LOD0), head.get());
}

}  // namespace
}  // namespace game
