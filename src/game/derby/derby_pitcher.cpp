/*
 * Puts the derby's pitcher and catcher on the field and carries out the throw. PitchBall makes a
 * ball in the throwing hand, keeps the caller's callback and fires the animator's trigger; the
 * clip's events then arrive at Dispatch, and its throw event leads to Release, which lets the ball
 * go and corrects where it stands. That correction relies on the ball position noted by OnUpdate
 * and on the start time and height that Dispatch sets when the clip begins. The catcher takes no
 * part in the throw: camera changes decide whether he is seen, and GraftChestPlate binds armour to
 * his skeleton.
 */
#include "game/derby/derby_pitcher.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/debug_ext.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/characters/parts/part_enums.h"
#include "game/characters/parts/player_references.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_vozazezi.h"

namespace game {

namespace {

constexpr float kBallScale = 0.1f;
constexpr float kMoundStep = 0.5f;
// Turns a frame's length in seconds into a number of sixtieths, so throwPushOutUnits is the push
// for one frame at 60 frames a second.
constexpr float kPushFrames = 60.0f;

/// The figure's meshes, skinned or not; a line or an effect carried by the figure keeps its own switch.
void ShowMeshes(engine::Node& node, bool show) {
    for (engine::MeshRenderer* mesh : node.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        mesh->SetEnabled(show);
    }
}

}  // namespace

ENGINE_TYPE(DerbyPitcher, Player) {
    ENGINE_FIELD(animatorController);
}

ENGINE_TYPE(DerbyCatcher, Player) {
    ENGINE_FIELD(animatorController);
}

// The pitcher ---------------------------------------------------------------------------------------------------

DerbyPitcherStateController::DerbyPitcherStateController(engine::Animator* anim, bool rightHanded) : _animator(anim) {
    // Mirroring is set here and nowhere else, so the throwing side must be known when the
    // controller is made. With a null animator the controller still exists but does nothing.
    if (anim != nullptr) {
        anim->SetBool("Mirror", !rightHanded);
    }
}

// Only Pitching touches the animator. Idle returns at the guard, and so does Pitching when the
// animator is gone or inactive.
void DerbyPitcherStateController::SetState(DerbyPitcherState state) {
    engine::Animator* anim = _animator.Get();
    if (anim == nullptr || state != DerbyPitcherState::Pitching || !anim->IsActiveAndEnabled()) {
        return;
    }
    anim->ResetTrigger("Pitch");
    anim->SetTrigger("Pitch");
}

void DerbyPitcher::OnStart() {
    previousBallInfo = {engine::kZero, 0.0f};
    chosenPitchJointHeight = 0.0f;
}

// The state controller's existence marks the first setup. A repeated call skips the block, so the
// mirroring, the event helper and the place on the mound are set once, while the figure is made
// visible on each call.
void DerbyPitcher::OnCharacterSetupComplete() {
    Player::OnCharacterSetupComplete();
    if (!pitcherStateController) {
        engine::Animator* anim = GetComponentInChildren<engine::Animator>();
        const bool throwsRight = PlayerData() && PlayerData()->ThrowSide() == eHandedness::Right;
        pitcherStateController = std::make_unique<DerbyPitcherStateController>(anim, throwsRight);
        if (anim != nullptr) {
            // The derby's pitch speaks to the pitcher alone: the match's relay of animation events stays out of it.
            if (auto* matchEvents = anim->GetNode().GetComponent<game::AnimationEventDispatcher>()) {
                matchEvents->SetEnabled(false);
            }
            anim->GetNode().GetOrAddComponent<DerbyAnimationEventHelper>();
            anim->SetSpeed(1.0f);
        }
        // Half a metre along the line from the plate to the mound: nearer the plate for a right-hander.
        const engine::Vec3 along = engine::AngleAxis(-45.0f, engine::kUp) * engine::Vec3(1.0f, 0.0f, 0.0f);
        // The axis turned by 45 degrees has x and z parts of about 0.71 in size, so the half-metre
        // step shifts him by about 0.35 along each.
        GetNode().SetPosition(DerbyConstants::PitcherPosition + along * (RightHanded() ? -kMoundStep : kMoundStep));
        GetNode().SetRotation(DerbyConstants::PitcherRotation());
    }
    pitcherStateController->SetState(DerbyPitcherState::Idle);
    TogglePlayerVisibility(true);
}

void DerbyPitcher::SetAttachedItems(bool /*isSubstitution*/) {
    SetPlayerMeshType(ePlayerMeshType::Headgear_Cap);
}

// Throws instead of returning an invented value, so code that treats this pitcher as a match
// player stops at the call. The overrides below do the same.
float DerbyPitcher::GetMoveSpeed() const {
    throw std::logic_error("The derby pitcher takes no part in a match's movement.");
}

bool DerbyPitcher::IsReadyToEndPlay() const {
    throw std::logic_error("The derby pitcher takes no part in a match's end of play.");
}

eStateSyncedObjectType DerbyPitcher::StateSyncedObjectType() const {
    throw std::logic_error("The derby pitcher is never streamed.");
}

int DerbyPitcher::StateSyncedObjectNumber() const {
    throw std::logic_error("The derby pitcher is never streamed.");
}

int DerbyPitcher::StateSyncSkipPerUpdate() const {
    throw std::logic_error("The derby pitcher is never streamed.");
}

// The stored position carries the previous frame's time, so it must be noted before
// timeOfPreviousFrame moves on. With frames at 10.00 and 10.02, the update at 10.02 files the
// ball's place under 10.00, and a release later in that frame works with a gap of 0.02.
void DerbyPitcher::OnUpdate() {
    const float now = engine::Time::Now();
    if (vozazezi) {
        // What the ball shows in a frame is where the previous frame's animation put it.
        previousBallInfo = {vozazezi->GetNode().Position(), timeOfPreviousFrame};
    }
    timeOfPreviousFrame = now;
}

void DerbyPitcher::OnDestroy() {
    if (pitcherStateController) {
        pitcherStateController->CleanReferences();
    }
    Dispose();
    Player::OnDestroy();
}

engine::Node* DerbyPitcher::AnimatedBody() const {
    engine::Animator* anim = GetComponentInChildren<engine::Animator>();
    return anim != nullptr ? &anim->GetNode() : nullptr;
}

// Starts a pitch and returns at once. The ball stays in the hand until the clip's throw event
// reaches Release, which is when the callback runs. If no ball can be made, the callback is not
// stored and no animation starts.
void DerbyPitcher::PitchBall(std::function<void(DerbyVozazezi&)> callback) {
    engine::Node* ball = nullptr;
    if (const auto found = engine::FindResource<engine::Template>(DerbyConstants::DerbyVozazeziResourcePath)) {
        ball = found->Instantiate();
    }
    if (ball == nullptr) {
        engine::LogError("The derby has no ball to pitch: {}", DerbyConstants::DerbyVozazeziResourcePath);
        return;
    }
    vozazezi = ball->GetComponent<DerbyVozazezi>();
    const bool throwsLeft = PlayerData() && PlayerData()->ThrowSide() == eHandedness::Left;
    // Only a thrower recorded as left-handed uses the left joint; missing player data falls to the
    // right one.
    engine::Node* hand = throwsLeft ? _leftWeaponJoint.Get() : _rightWeaponJoint.Get();
    ball->SetParent(hand, false);
    ball->SetLocalPose(engine::kZero, engine::kNoRotation, engine::Vec3(kBallScale));
    ballReleaseCallback = std::move(callback);
    if (pitcherStateController) {
        pitcherStateController->SetState(DerbyPitcherState::Pitching);
    }
}

// Event names other than the four tested here are ignored. The start event has to come before the
// throw event, because Release reads the height and the time it sets.
void DerbyPitcher::Dispatch(const engine::AnimationEvent& animEvent) {
    const std::string& name = animEvent.stringParameter;
    if (name == "startpitch") {
        chosenPitchJointHeight = hardCodedJointHeight;
        timeOfAnimStart = engine::Time::Now();
    } else if (name == "loadswing") {
        if (batter) {
            batter->WindUpStarting();
        }
    } else if (name == "root_motion_enable") {
        if (engine::Animator* anim = GetComponentInChildren<engine::Animator>()) {
            // The event flips the setting, so a clip has to send it a second time to put root
            // motion back as it was.
            anim->SetApplyRootMotion(!anim->ApplyRootMotion());
        }
    } else if (name == "throwball") {
        Release(animEvent);
    }
}

void DerbyPitcher::Release(const engine::AnimationEvent& animEvent) {
    // The ball is released first, then the callback hears of it, and only then is the position
    // corrected. The callback is not cleared afterwards; the next PitchBall replaces it.
    if (vozazezi && batter) {
        vozazezi->ReleasePitch(*batter);
    }
    if (ballReleaseCallback && vozazezi) {
        ballReleaseCallback(*vozazezi);
    }
    if (!vozazezi) {
        return;
    }
    engine::Node& ball = vozazezi->GetNode();
    engine::Vec3 position = ball.Position();
    const float now = engine::Time::Now();
    const float frame = now - previousBallInfo.time;
    if (frame > 0.0f) {
        // Finds where between two frames the release truly fell. For a clip begun at 10.00 with
        // the event at 1.0, the release is due at 10.00 + 1.0 / 1.25 = 10.80; between frames at
        // 10.79 and 10.81 the fraction is 0.5, so the ball goes halfway between its two positions.
        // A fraction outside 0 to 1 leaves the current position alone.
        const float fraction = (timeOfAnimStart + animEvent.time / animationTimeScale - previousBallInfo.time) / frame;
        if (fraction >= 0.0f && fraction <= 1.0f) {
            position = engine::Lerp(previousBallInfo.ballPosition, position, fraction);
        }
    }
    // Zero means that no start event has come yet, and the animated height is kept. Otherwise the
    // height is fixed from the pitcher's own node: with a vertical scale of 1.1 the ball leaves
    // 1.7 * 1.1 = 1.87 above it, wherever the hand is in this frame.
    if (chosenPitchJointHeight != 0.0f) {
        position.y = GetNode().Position().y + chosenPitchJointHeight * GetNode().LocalScale().y;
    } else {
        engine::LogWarning("Cannot correct for the animation event interpolation.");
    }
    // The plate is taken to lie at the world's origin, so the negated position points at it.
    // Leaving y out preserves the height just set.
    const engine::Vec3 towardsPlate = engine::Normalized(engine::Vec3(-position.x, 0.0f, -position.z));
    // Longer frames push the ball further: 0.4 units for a sixtieth of a second, 0.8 for a
    // thirtieth. The floor of zero stops a negative gap from pulling it backwards.
    position += towardsPlate * (std::max(frame, 0.0f) * throwPushOutUnits * kPushFrames);
    ball.SetPosition(position);
}

void DerbyPitcher::DrawHashAtPos(engine::Vec3 position, engine::Color color, float time, float length) const {
    framework::DebugExt::DrawPoint(position, 2.0f * length, color, time);
}

// The catcher ---------------------------------------------------------------------------------------------------

void DerbyCatcher::OnCharacterSetupComplete() {
    Player::OnCharacterSetupComplete();
    animator = GetComponentInChildren<engine::Animator>();
    // Ended before it is added, so a repeated setup does not leave two handlers answering each
    // camera change.
    _subscriptions.End(DerbyGame::Events().OnCameraChange);
    _subscriptions.Add(DerbyGame::Events().OnCameraChange, this, &DerbyCatcher::OnCameraChange);
    if (animator) {
        animator->ResetTrigger("isCatcherGetUp");
        animator->SetSpeed(1.0f);
    }
    PlayIdle();
    GetNode().SetPosition(DerbyConstants::CatcherPosition);
    GetNode().SetRotation(DerbyConstants::CatcherRotation());
    TogglePlayerVisibility(true);
}

// Starts the idle from its beginning, whatever the animator was playing. A graph without that
// state is left as it is.
void DerbyCatcher::PlayIdle() {
    if (animator && animator->HasState(0, "Base Layer.Catcher.CatcherIdle")) {
        animator->Play("Base Layer.Catcher.CatcherIdle", 0, 0.0f);
    }
}

// Hides him as the turn begins; the turn's routine in DerbyPlayerController shows him again if the
// camera is in HRDIntro.
void DerbyCatcher::OnTurnStart() {
    GetNode().SetPosition(DerbyConstants::CatcherPosition);
    GetNode().SetRotation(DerbyConstants::CatcherRotation());
    ShowModel(false);
}

void DerbyCatcher::ShowModel(bool show) {
    ShowMeshes(GetNode(), show);
}

// Acts only on a crossing between the batting views and the rest. Batting to FollowBall changes
// nothing, and leaving either for HRDIntro keeps him as he is. Leaving for any other state shows
// him and triggers his getting up; coming back hides him and restarts the idle, ready for the next
// cut.
void DerbyCatcher::OnCameraChange(DerbyCameraState previousState, DerbyCameraState currentState) {
    using enum DerbyCameraState;
    const auto isBattingView = [](DerbyCameraState state) { return state == Batting || state == FollowBall; };
    if (isBattingView(previousState)) {
        if (isBattingView(currentState) || currentState == HRDIntro) {
            return;
        }
        ShowModel(true);
        if (animator) {
            animator->SetTrigger("isCatcherGetUp");
            animator->SetBool("bHasBall", false);
        }
    } else if (isBattingView(currentState)) {
        ShowModel(false);
        PlayIdle();
    }
}

// The plate is switched on before anything is checked, so it is active even when the binding is
// given up for want of player references or a body mesh.
void DerbyCatcher::GraftChestPlate(engine::Node& chestPlate) {
    chestPlate.SetActive(true);
    if (PlayerReferences() == nullptr) {
        return;
    }
    engine::Node& skeleton = PlayerReferences()->GetNode();
    const engine::SkinnedMeshRenderer* body = nullptr;
    for (const engine::SkinnedMeshRenderer* mesh :
         GetNode().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // The plate may already hang under the catcher, so its own meshes are passed over. The
        // first mesh outside it lends its root bone and its parent to the plate's meshes.
        if (!mesh->GetNode().IsInside(chestPlate)) {
            body = mesh;
            break;
        }
    }
    if (body == nullptr) {
        return;
    }
    const std::size_t jointCount = static_cast<std::size_t>(allBodyJointTransformCount);
    for (engine::SkinnedMeshRenderer* mesh : chestPlate.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<engine::Ref<engine::Node>> bones;
        const std::vector<engine::Ref<engine::Node>>& own = mesh->Bones();
        for (std::size_t i = 0; i < own.size() && i < jointCount; ++i) {
            const std::string name = own[i] ? own[i]->Name() : std::string();
            if (engine::Node* joint = FindChildRecursive(skeleton, name)) {
                bones.emplace_back(joint);
            } else {
                framework::Log::Error("Unable to find bone {0} in skeleton", name);
            }
        }
        mesh->SetBones(std::move(bones));
        mesh->SetRootBone(body->RootBone());
        mesh->GetNode().SetParent(body->GetNode().Parent(), false);
    }
}

void DerbyCatcher::SetAttachedItems(bool /*isSubstitution*/) {
    SetPlayerMeshType(ePlayerMeshType::Headgear_Catcher);
    SetPlayerMeshType(Group::CatcherGear, ePlayerMeshType::CatcherGear_Armor);
    if (PlayerData()) {
        // The colours cross over: the first property takes CatcherColor2 and the second
        // CatcherColor. Without player data neither is set.
        SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor1,
                       PlayerData()->CatcherColor2());
        SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor2,
                       PlayerData()->CatcherColor());
    }
}

void DerbyCatcher::OnDestroy() {
    // The camera handler ends first, so no change of view reaches him once disposal has begun.
    _subscriptions.Clear();
    Dispose();
    Player::OnDestroy();
}

float DerbyCatcher::GetMoveSpeed() const {
    throw std::logic_error("The derby catcher takes no part in a match's movement.");
}

bool DerbyCatcher::IsReadyToEndPlay() const {
    throw std::logic_error("The derby catcher takes no part in a match's end of play.");
}

eStateSyncedObjectType DerbyCatcher::StateSyncedObjectType() const {
    throw std::logic_error("The derby catcher is never streamed.");
}

int DerbyCatcher::StateSyncedObjectNumber() const {
    throw std::logic_error("The derby catcher is never streamed.");
}

int DerbyCatcher::StateSyncSkipPerUpdate() const {
    throw std::logic_error("The derby catcher is never streamed.");
}

}  // namespace game
