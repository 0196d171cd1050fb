/*
 * Builds a player's figure on a node of its own and lets it be posed, so that it can be looked at
 * without a match. CreateServices has to run before the first Create, and both need some frames
 * before their result is ready. The overrides at the end supply what the figure wears or holds in
 * its position and the animation graph in which Pose finds its clips.
 */
#include "probe/harness/dressed_figure.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/stadium/quality_manager.h"
#include "utils/misc/constants.h"

namespace probe {

using namespace game;

void DressedFigure::CreateServices() {
    engine::Node* database = engine::CreateNode("Database");
    database->AddComponent<SimulationDataManager>();
    database->AddComponent<PlayerDataManager>();
    // Count stands behind the last setting, so one less selects that last one.
    QualityManager::SetQualitySettingsType(static_cast<QualityManager::eQualitySettingsType>(
        engine::ToInt(QualityManager::eQualitySettingsType::Count) - 1));
    engine::InstantiateTemplate("characters/figure_services.json");
}

DressedFigure* DressedFigure::Create(std::shared_ptr<game::PlayerData> player, eUniform uniform,
                                     ePlayPosition position) {
    engine::Node* node = engine::CreateNode("Figure");
    node->AddComponent<game::AnimatorBridge>();
    auto* figure = node->AddComponent<DressedFigure>();
    // The figure gets a UniformInfo of its own, made from the club's asset. The asset is
    // dereferenced at once, so the uniform has to have one.
    figure->SetUniformInfo(std::make_shared<game::UniformInfo>(
        *TeamUniformAsset::GetTeamUniformAsset(eTeamExtension::GetTeamFromUniform(uniform), uniform)));
    // The player is moved away here and must not be used below; the second call adds only the
    // position and how he is set up.
    figure->SetPlayerData(std::move(player));
    figure->SetPlayerData(position, true, false, utils::Layers::Player);
    return figure;
}

bool DressedFigure::IsMirrored() const {
    // A batter goes by the side he bats from, anyone else by RightHanded(), so one and the same
    // player may be mirrored in one position and not in another.
    return playPosition == ePlayPosition::Batter ? PlayerData()->BatSide() == eHandedness::Left : !RightHanded();
}

void DressedFigure::Pose(std::string_view clip, float seconds) {
    engine::Animator& animator = *playerReferences->GetAnimator();
    const auto motion = animator.Graph()->FindClip(clip);
    if (!motion) {
        throw std::runtime_error(fmt::format("There is no clip {}", clip));
    }
    animator.HoldClip(motion, seconds, IsMirrored());
    // A step of no length brings the held moment onto the figure without moving time on.
    animator.Advance(0.0f);
}

void DressedFigure::Remove() {
    // The figure is a component of the node that goes next, so it is disposed of first, and no
    // pointer to it may be used afterwards.
    Dispose();
    engine::DestroyNow(&GetNode());
}

void DressedFigure::SetAttachedItems(bool isSubstitution) {
    if (playPosition == ePlayPosition::Batter) {
        UpdateHelmet(!IsMirrored(), PlayerData()->FaceGuard());
        // The joint follows the mirroring: the right one for a mirrored batter, else the left. In
        // other positions _heldBat stays null.
        _heldBat =
            engine::InstantiateTemplate("characters/bat.json", IsMirrored() ? _rightWeaponJoint : _leftWeaponJoint);
    } else if (playPosition == ePlayPosition::Catcher) {
        SetHeadgear(ePlayerMeshType::Headgear_Catcher);
        SetPlayerMeshType(Group::CatcherGear, ePlayerMeshType::CatcherGear_Armor);
        SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor1, "0");
        SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor2, "1");
    }
}

std::shared_ptr<engine::AnimatorGraph> DressedFigure::GetRuntimeAnimationController() {
    return engine::LoadAsset<engine::AnimatorGraph>("animation/PreviewController.json");
}

}  // namespace probe
