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

}  // namespace
}  // namespace game
