/*
 * Sets up an umpire, runs him on each tick and keeps the list of umpires. Setup goes from OnCreate
 * through Init to UpdateHead, which is called back by the head request that Init starts, and the
 * setup state moves from Awoken to Initialized to Complete on the way. Calls reach him through
 * NextCall, while UpdateAvoid fills in FielderToAvoid; Reset clears both. For a network observer,
 * neither the state machine nor the search for a fielder is run here. UmpireCollection gives each
 * umpire his post by his place in the list.
 */
#include "game/characters/umpires/umpire.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/umpires/umpire_dispatcher.h"
#include "game/characters/umpires/umpire_state_machine.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/setup/player_factory.h"
#include "utils/misc/utilities.h"

namespace game {

ENGINE_TYPE(Umpire, Character) {
    ENGINE_FIELD(umpirePlayerRenderers);
    ENGINE_FIELD(playerJointsList);
    ENGINE_FIELD(umpireFieldTextureGroup);
}

namespace {

const int kFairCallSideAnimHash = ParameterName("umpire_fair_right");
/// He looks at the ball's place on the field, at his own eye level.
constexpr float kLookHeight = 1.6f;

/// What the field umpires' uniform replaces on the umpire material.
constexpr eMaterialPropertyType kFieldUniformProperties[] = {
    eMaterialPropertyType::_MainTex, eMaterialPropertyType::_BumpMap, eMaterialPropertyType::_SpecGlossMap,
    eMaterialPropertyType::_OcclusionMap};
/// What the head's skin tone replaces on the skin that the umpire's model shows.
constexpr eMaterialPropertyType kSkinProperties[] = {eMaterialPropertyType::_MainTex, eMaterialPropertyType::_BumpMap,
                                                     eMaterialPropertyType::_Packed};

}  // namespace

UmpAnimHelper::AnimType UmpireCallExt::GetAnim(eUmpireCall call) {
    // The two enums are matched by the spelling of their names, not by value, so renaming an entry
    // in one of them alone makes that call fall back to Out.
    return engine::ParseEnum<UmpAnimHelper::AnimType>(engine::EnumName(call)).value_or(UmpAnimHelper::AnimType::Out);
}

void Umpire::OnCreate() {
    Character::OnCreate();
    AnimatorBridge()->SetAnimator(GetComponentInChildren<engine::Animator>());
    _stateMachine = GetComponent<UmpireStateMachine>();
    if (GraphicsQuality::IsMobileQuality() && PlayerAssetManager::IsValid()) {
        UseMobileMaterials();
    }
    SetCharacterSetupState(eCharacterSetupState::Awoken);
}

// Builds one material for each slot, in slot order, and then replaces the renderer's whole list in
// one go.
void Umpire::UseMobileMaterials() {
    for (const auto& part : umpirePlayerRenderers) {
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (const ePlayerMaterialType slot : part->MaterialSlots()) {
            materials.push_back(PlayerAssetManager::Instance()->GetMaterial(slot, part->LODType));
        }
        part->renderer->SetSharedMaterials(std::move(materials));
    }
}

void Umpire::SetMatch(BallGameModel& match) {
    _match = &match;
}

void Umpire::Init(IExecute& executer, eUmpirePosition umpirePosition) {
    Character::Init(executer);
    // The post is stored before the steps below because the choice of jersey, the reset and the
    // field uniform all read it.
    UmpirePosition = umpirePosition;
    // FirstBase and RightField get 1, ThirdBase and LeftField get 0. SecondBase and HomePlate lie
    // on neither line, so their parameter is left as it was.
    if (UmpirePositionExt::OnFirstBaseLine(umpirePosition) || UmpirePositionExt::OnThirdBaseLine(umpirePosition)) {
        AnimatorBridge()->SetFloat(kFairCallSideAnimHash,
                                   UmpirePositionExt::OnFirstBaseLine(umpirePosition) ? 1.0f : 0.0f);
    }
    RemoveUnusedPlayerRenderers();
    MatchLink::AddToStateStream(*this);
    SubscribeAnimationEvents();
    Reset();
    // The umpire behind the plate keeps the textures that his materials already have.
    if (umpirePosition != eUmpirePosition::HomePlate) {
        WearTextures(ePlayerMaterialType::Umpire, umpireFieldTextureGroup, kFieldUniformProperties);
    }
    SetCharacterSetupState(eCharacterSetupState::Initialized);
    const int headId = PartRules::DetermineGenericHeadId(PartRules::GetRandomSkinTone());
    // The head may arrive after Init has returned, so Complete is set in UpdateHead and not here.
    engine::StartRoutine(*this, VexaPlayerHeads::GetHeadAsync(headId, engine::Bind(this, &Umpire::UpdateHead), headId));
}

// Each model carries both jerseys. The one that does not fit the post has its node destroyed and
// its entry erased in the same pass, so later loops over the parts do not meet a destroyed
// renderer.
void Umpire::RemoveUnusedPlayerRenderers() {
    const auto unused = UmpirePosition == eUmpirePosition::HomePlate ? ePlayerMeshType::Jersey_Umpire_Field
                                                                     : ePlayerMeshType::Jersey_Umpire_Home;
    std::erase_if(umpirePlayerRenderers, [&](const auto& part) {
        const bool isUnused = std::ranges::count(part->mergedPlayerMeshTypes, unused) > 0;
        if (isUnused) {
            engine::Destroy(&part->renderer->GetNode());
        }
        return isUnused;
    });
}

// Parts without a material in the slot are skipped, and a property that the group has no texture
// for keeps its present one. The group may therefore be incomplete.
void Umpire::WearTextures(ePlayerMaterialType slot, const PlayerTextureGroup& textures,
                          std::span<const eMaterialPropertyType> properties) {
    for (const auto& part : umpirePlayerRenderers) {
        const auto material = part->GetMaterial(slot);
        if (!material) {
            continue;
        }
        for (const eMaterialPropertyType property : properties) {
            if (const PlayerTexture* texture = textures.GetPlayerTextureForMaterialPropertyType(property)) {
                material->SetTexture(PlayerAssetManager::GetShaderPropertyId(property), texture->texture);
            }
        }
    }
}

void Umpire::UpdateHead(const std::shared_ptr<VexaPlayerHeads>& headInfo) {
    if (!headInfo || !headInfo->playerHeadReferences) {
        framework::Log::Error("The umpire at {0} got no head, and keeps the skin of his model.", UmpirePosition);
    } else if (const PlayerTextureGroup* skin =
                   headInfo->playerHeadReferences->GetPlayerTextureGroup(ePlayerTextureGroupType::SkinTone);
               skin != nullptr && headInfo->head) {
        WearTextures(ePlayerMaterialType::Unknown, *skin, kSkinProperties);
    }
    // Reached on failure as well, so a missing head does not leave him short of Complete.
    SetCharacterSetupState(eCharacterSetupState::Complete);
}

void Umpire::Reset() {
    if (IsNetworkObserver()) {
        return;
    }
    ClearCall();
    ClearFielderToAvoid();
    _stateMachine->Reset();
    // Starts from the batting view, which hides the umpire behind the plate until the camera mode
    // changes.
    UpdateVisibility(CameraMode::Bat);
}

// Stops the state machine and the animation events before the base class is disposed, so neither
// runs on a figure that is already torn down.
void Umpire::Dispose() {
    _stateMachine->StopStateMachine();
    UnsubscribeAnimationEvents();
    Character::Dispose();
}

void Umpire::OnCameraModeChanged(CameraMode mode) {
    Character::OnCameraModeChanged(mode);
    UpdateVisibility(mode);
}

void Umpire::UpdateVisibility(CameraMode cameraMode) {
    // Umpires at the other posts are not touched, whatever the camera does.
    if (UmpirePosition == eUmpirePosition::HomePlate) {
        EnableRenderers(cameraMode != CameraMode::Bat);
    }
}

void Umpire::Execute(float deltaTime) {
    if (!IsNetworkObserver()) {
        // The state machine goes first, so a fielder picked by UpdateAvoid is there for it on the
        // next tick at the earliest.
        _stateMachine->Execute(deltaTime);
        UpdateAvoid();
    }
}

// Picks the nearest fielder within the start distance, and only while the fielding camera is on. A
// fielder already chosen is kept, even if another comes closer, until ClearFielderToAvoid or
// another assignment changes him.
void Umpire::UpdateAvoid() {
    if (FielderToAvoid || Presentation::CurrentShot() != CameraMode::Fielding) {
        return;
    }
    const BallGameModel& match = Match();
    if (!match.UmpireDispatcher() || !match.FielderCollection()) {
        return;
    }
    float nearest = match.UmpireDispatcher()->UmpireConstants().AvoidStartDistance();
    match.FielderCollection()->ForEach([&](Fielder& fielder) {
        const float distance = engine::Distance(fielder.GetXZPosition(), GetXZPosition());
        // The limit itself counts for the first candidate, and later ones must be strictly nearer.
        // With a start distance of 3 and fielders at 3, 3 and 2, the first is taken, the second is
        // passed over and the third replaces the first.
        if (FielderToAvoid ? distance < nearest : distance <= nearest) {
            nearest = distance;
            FielderToAvoid = &fielder;
        }
    });
}

void Umpire::OnAnimatorIKEvent(int layerIndex) {
    // Until a match takes him he has no ball to watch.
    const BallGameModel* match = _match.Get();
    if (match != nullptr && match->Vozazezi()) {
        const engine::Vec3 ball = match->Vozazezi()->GetPosition();
        // Only the ball's x and z are used: for a ball at (10, 25, 40) he looks at (10, 1.6, 40),
        // so a high fly does not tilt his head up.
        SmoothedLookAtTarget({ball.x, kLookHeight, ball.z});
    }
}

void Umpire::OnNetworkInstantiate() {
    if (PlayerFactory::IsValid()) {
        PlayerFactory::Instance()->OnNetworkInstanceCreated(*this);
    }
}

void Umpire::IdentifyJoints() {
    engine::Node* root = GetNode().FindDescendant("joint_Char");
    if (root == nullptr) {
        framework::Log::Error("The umpire's model has no joint_Char, so no joint was tagged.");
        return;
    }
    std::vector<engine::Node*> nodes = {root};
    // The root is put in the list by hand and the walk adds the nodes below it. The walk holds the
    // node itself and not its slot in the vector, so the vector may grow meanwhile.
    utils::Utilities::CallOnChildGOs(*nodes.front(), [&](engine::Node& node) { nodes.push_back(&node); });
    playerJointsList = DetermineJointTransforms(nodes);
    std::vector<std::string> missing;
    for (const eJointType type : PartRules::ValidValues<eJointType>()) {
        // A type counts as found if at least one joint carries it; duplicates are not reported.
        if (std::ranges::count(playerJointsList, type, &PlayerJoint::jointType) == 0) {
            missing.push_back(engine::EnumName(type));
        }
    }
    framework::Log::Info("Joint tagging complete.  {0}",
                         missing.empty()
                             ? "All joints tagged."
                             : "The following joints were not found/tagged: " + engine::Join(missing, ", "));
}

// The order of the list decides the posts: index 0 becomes FirstBase, 3 HomePlate, 4 LeftField and
// 5 RightField. Entries must not be null, and umpires already held should be taken out with
// ClearUmpires first, since the old list is overwritten without being disposed.
void UmpireCollection::SetUmpires(List umpires) {
    _umpires = std::move(umpires);
    for (size_t index = 0; index < _umpires.size(); ++index) {
        _umpires[index]->Init(_executor, static_cast<eUmpirePosition>(index));
    }
}

UmpireCollection::List UmpireCollection::ClearUmpires() {
    for (Umpire* umpire : _umpires) {
        if (umpire != nullptr) {
            umpire->Dispose();
        }
    }
    // Leaves the collection empty as it hands the list over, so a second call disposes nobody.
    // Entries that were null are still in the returned list.
    return std::exchange(_umpires, {});
}

}  // namespace game
