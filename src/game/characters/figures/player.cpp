/*
 * Runs a player's figure from creation to disposal, in one of two ways. On the playing side,
 * Execute carries the animated model's motion over to the figure, adds any timed offset and then
 * runs the mechanics. On a network observer, DeserializeNetworkView stores the received pose and
 * FollowStream glides towards it, so none of those local steps run. Most calls that touch the
 * model pass through playerReferences and do nothing while it is null. Event handlers are added in
 * OnCreate and dropped in Dispose.
 */
#include "game/characters/figures/player.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/meshes/lod_group.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/characters/figures/player_stream_record.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/online/state_sync_network_view.h"
#include "game/online/stream_fields.h"

namespace game {

ENGINE_TYPE(Player, Character) {
    ENGINE_FIELD(playerReferences);
    ENGINE_FIELD(_ballPositionThrowHand);
    ENGINE_FIELD(_ballPositionGloveHand);
}

namespace {

// The sender reads this animator parameter and the receiver writes it, so the running animation
// follows the streamed speed.
constexpr int kStreamedSpeedParameter = engine::AnimatorHash("runningSpeed");
constexpr int kRightHandedParameter = engine::AnimatorHash("bRightHanded");
constexpr int kSignatureStanceValue = 99;
/// A received position further off than this is jumped to.
constexpr float kSyncThreshold = 1.5f;

}  // namespace

void Player::OnCreate() {
    Character::OnCreate();
    // The match and the presentation are both optional, so a figure made without them simply gets
    // no handlers for their events.
    if (BallGameModel* match = BallGameModel::Instance()) {
        _playerEvents.Add(match->OnIntroStarted, this, &Player::OnIntroStarted);
    }
    if (engine::Event<CameraMode>* shots = Presentation::ShotChanges()) {
        _playerEvents.Add(*Presentation::SideCameraChanges(), this, &Player::OnSideCameraChange);
        _playerEvents.Add(*shots, this, &Player::OnFlareCameraModeChanged);
    }
    _mechanicsHandler.AddMechanic(std::make_unique<MechanicMoveToPositionAndOrientation>(*this));
    playerSetupState = ePlayerSetupState::Initialized;
}

// The order matters: the text for the log needs the player's record, and the handlers go before
// the model they act on. The base class is disposed of last, since the steps before it still use
// the animator bridge and the event dispatcher.
void Player::Dispose() {
    framework::Log::Info("Player.Dispose() {0}", ToString());
    if (AnimatorBridge() != nullptr) {
        AnimatorBridge()->SetAnimator(nullptr);
    }
    UnsubscribeAnimationEvents();
    _playerEvents.Clear();
    if (playerReferences) {
        playerReferences->Dispose();
        playerReferences = nullptr;
    }
    playerMeshHead = nullptr;
    Character::Dispose();
}

void Player::SetLineupEntry(std::shared_ptr<PlayerEntry> entry) {
    _lineupEntry = std::move(entry);
    // Comes after the new entry is stored, so that an override of this hook reads the new player
    // and not the previous one.
    UpdateStats();
}

// The lineup entry wins only when it also has game data. Otherwise the figure's own record is
// returned, which may be null.
const std::shared_ptr<PlayerData>& Player::PlayerData() const {
    return _lineupEntry && _lineupEntry->GameData() ? _lineupEntry->PlayerData() : playerData;
}

std::shared_ptr<GamePlayerData> Player::GamePlayerData() const {
    return _lineupEntry ? _lineupEntry->GameData() : nullptr;
}

// Needs a player record, as the result of PlayerData is used without a test.
bool Player::RightHanded() const {
    return PlayerData()->ThrowSide() == eHandedness::Right;
}

bool Player::IsHalfPants() const {
    // The uniform is read only when the player's own sock value is 0, so until then a non-zero
    // value settles the answer without a uniform being set.
    return PlayerData()->Socks() != 0 || _uniformInfo->ForceSocks != 0;
}

std::string Player::ToString() const {
    return PlayerData() ? Character::ToString() + " " + PlayerData()->ToString() : Character::ToString();
}

// Maps by offset, so the defensive positions must be in the same order in both enums. A position
// with value 2 becomes the play position two after Pitcher. The two end markers and anything
// beyond them give Unknown.
ePlayPosition Player::DeterminePlayPosition(eDefensePosition position) {
    const bool isValid = position > eDefensePosition::ke_None && position < eDefensePosition::ke_Count;
    return isValid ? static_cast<ePlayPosition>(engine::ToInt(ePlayPosition::Pitcher) + engine::ToInt(position))
                   : ePlayPosition::Unknown;
}

ePlayPosition Player::DeterminePlayPosition(eBaseType base) {
    // Home plate is handled first because it means the batter, and it is also the upper bound of
    // the range below. The remaining bases map by offset from FirstBaseRunner, so the runners must
    // follow the order of the bases.
    if (base == eBaseType::ke_HomePlate) {
        return ePlayPosition::Batter;
    }
    const bool isValid = base > eBaseType::ke_None && base < eBaseType::ke_HomePlate;
    return isValid ? static_cast<ePlayPosition>(engine::ToInt(ePlayPosition::FirstBaseRunner) + engine::ToInt(base))
                   : ePlayPosition::Unknown;
}

void Player::SetPlayerSetupState(ePlayerSetupState state) {
    playerSetupState = state;
    // Only completion is passed on to the character; the states in between stay with the player.
    if (state == ePlayerSetupState::Complete) {
        SetCharacterSetupState(eCharacterSetupState::Complete);
    }
}

void Player::Execute(float deltaTime) {
    // An observer takes his pose from the stream alone. The early return keeps root motion, timed
    // offsets and mechanics from moving him as well.
    if (IsNetworkObserver()) {
        FollowStream(deltaTime);
        ResetLocalTransform();
        return;
    }
    // A model whose world version stands gives the figure the turn that it gave it last, which the figure still has,
    // and sits where it was put back to: had anything moved the figure since, or the model within it, the version
    // would have moved on. A model that takes its pose from elsewhere is put back in every frame, as that marks it.
    bool stands = false;
    if (const engine::Node* model = AnimatorBridgeTransform()) {
        const std::uint32_t version = model->WorldVersion();
        stands = _turnedBy.Get() == model && _turnedByVersion == version && model->GetPoseSource() == nullptr;
        const engine::Quat rotation = model->Rotation();
        // With root motion, the figure moves to where the animation took the model, and the model
        // is then put back onto the figure. If the model has drifted 0.1 from a figure at 5, the
        // figure goes to 5.1; without the reset the model would be shown at 5.2.
        if (AnimatorBridge()->ApplyRootMotion()) {
            SetPosition(model->Position());
        }
        if (!stands) {
            SetRotation(engine::Normalized(rotation));
            _turnedBy = model;
            _turnedByVersion = version;
        }
    }
    // Follows the root motion, so the offset is added to the position just taken from the model
    // instead of being overwritten by it.
    ApplyTimedTranslation();
    if (!stands) {
        ResetLocalTransform();
    }
    // Runs last, so a position or facing that a mechanic sets is not replaced by the model's in
    // the same frame.
    _mechanicsHandler.Execute(deltaTime);
}

void Player::FollowStream(float deltaTime) {
    // Progress is measured in stream intervals and scaled by the delay factor. The interval is
    // held to at least one frame, which keeps the division from blowing up when it is zero or very
    // small.
    _syncTime += StateSyncNetworkView::kLatencyDelayFactor * deltaTime /
                 std::max(MatchLink::StreamInterval(), engine::kFrameSeconds);
    SetPosition(engine::Lerp(_syncPreviousPosition, _syncLatestPosition, _syncTime));
    // The turn's factor is clamped here, so a late record leaves him at the latest facing. The
    // position above is given the raw factor.
    SetRotation(engine::Lerp(_syncPreviousRotation, _syncLatestRotation, engine::Clamp01(_syncTime)));
}

void Player::ApplyTimedTranslation() {
    if (translateOverTimeDistanceRemaining == engine::Vec2(0.0f) || translateOverTimeTimeRemaining <= 0.0f) {
        return;
    }
    // Dividing by the time left keeps the pace even when frames vary. With 3 units and 0.3 seconds
    // left, a frame of 0.1 moves 1 unit, leaving 2 units for 0.2 seconds. The cap at 1 makes a
    // frame longer than the time left move exactly the rest, with no overshoot.
    const engine::Vec2 step =
        translateOverTimeDistanceRemaining * std::min(engine::Time::Delta() / translateOverTimeTimeRemaining, 1.0f);
    SetPosition(GetPosition() + engine::Vec3(step.x, 0.0f, step.y));
    translateOverTimeDistanceRemaining -= step;
    translateOverTimeTimeRemaining -= engine::Time::Delta();
}

void Player::Reset() {
    // A zero offset with no time left makes ApplyTimedTranslation return at once, so this cancels
    // a shift under way and leaves him where he is.
    TranslateOverTime(engine::Vec2(0.0f), 0.0f);
}

void Player::TranslateOverTime(engine::Vec2 totalPositionOffset, float time) {
    // Replaces any shift still under way; the two do not add up. A time of zero or less means the
    // offset is not applied at all.
    translateOverTimeDistanceRemaining = totalPositionOffset;
    translateOverTimeTimeRemaining = time;
}

void Player::FaceDirection_XZ(engine::Vec3 direction) {
    // Switched off first, so that a turn in progress does not compete with the facing set below.
    _mechanicsHandler.ActivateMechanic(MechanicsDefinition::MechanicType::eMechanic_MoveToPositionAndOrientation,
                                       false);
    Character::FaceDirection_XZ(direction);
}

// The two flags are kept opposite, so a left-handed batter has the mirror flag set.
// WasBattingRight reads the first one back.
void Player::SetBattingHandednessAnim(bool right) {
    AnimatorBridge()->SetBool(kRightHandedParameter, right, true);
    AnimatorBridge()->SetBool(CommonAnimHelper::MirrorHash, !right, true);
}

void Player::SetBattingParams(eBattingHeight height, eBattingStance stance, int playerID) {
    AnimatorBridge()->SetInt(OffAnimHelper::BattingHeightHash, engine::ToInt(height));
    // The signature stance goes to the animator as a fixed value, not as its place in the enum.
    // The other stances are passed as their own number.
    AnimatorBridge()->SetInt(OffAnimHelper::BattingStanceHash,
                             stance == eBattingStance::Signature ? kSignatureStanceValue : engine::ToInt(stance));
}

bool Player::WasBattingRight() const {
    return AnimatorBridge()->GetBool(kRightHandedParameter);
}

void Player::ForceWeaponJointPosition(bool rightHander) {
    if (!_rightWeaponJoint || Presentation::IsCutscenePlaying()) {
        return;
    }
    // Picks the pair of offsets for his handedness, while the joints swap roles. For a left-hander
    // the index is 1: the left joint takes the second throwing-hand offset and the right joint the
    // second glove-hand offset.
    const size_t hand = rightHander ? 0 : 1;
    (rightHander ? _rightWeaponJoint : _leftWeaponJoint)
        ->SetLocalPose(_ballPositionThrowHand[hand], engine::kNoRotation, engine::kOne);
    (rightHander ? _leftWeaponJoint : _rightWeaponJoint)
        ->SetLocalPose(_ballPositionGloveHand[hand], engine::kNoRotation, engine::kOne);
}

void Player::SwapRotations(engine::Node& one, engine::Node& two) {
    // Kept as a copy, because the next line overwrites it. The rotations are local, so each node
    // takes the other's turn relative to its own parent.
    const engine::Quat first = one.LocalRotation();
    one.SetLocalRotation(two.LocalRotation());
    two.SetLocalRotation(first);
}

void Player::OnEnableRootMotion(const engine::AnimationEvent& animEvent) {
    // A parameter of 1 turns root motion on and any other value turns it off. Execute reads the
    // setting to decide whether the figure follows the model's position.
    AnimatorBridge()->SetApplyRootMotion(animEvent.intParameter == 1);
}

void Player::SubscribeAnimationEvents() {
    Character::SubscribeAnimationEvents();
    AnimationEventDispatcher()->OnEnableRootMotionAnimEvent.Add(this, &Player::OnEnableRootMotion);
}

void Player::UnsubscribeAnimationEvents() {
    Character::UnsubscribeAnimationEvents();
    // Dispose also comes through here, possibly with no dispatcher, so its absence is allowed,
    // whereas subscribing needs one.
    if (AnimationEventDispatcher() != nullptr) {
        AnimationEventDispatcher()->OnEnableRootMotionAnimEvent.Remove(this, &Player::OnEnableRootMotion);
    }
}

void Player::SerializeNetworkView(BinaryWriter& writer) {
    // Only the turn about the vertical axis is sent; the receiver rebuilds the rotation from it,
    // so any lean or tilt of the figure is lost.
    WriteStreamRecord(writer, PlayerStreamRecord{.position = GetPosition(),
                                                 .yaw = GetNode().EulerAngles().y,
                                                 .runningSpeed = AnimatorBridge()->GetFloat(kStreamedSpeedParameter)});
}

void Player::DeserializeNetworkView(BinaryReader& reader, int number) {
    Character::DeserializeNetworkView(reader, number);
    const auto record = ReadStreamRecord<PlayerStreamRecord>(reader);
    _syncLatestPosition = record.position;
    _syncLatestRotation = engine::AngleAxis(record.yaw, engine::kUp);
    // A record 1 unit away is glided to from where he now stands, which avoids a snap even if the
    // last glide was unfinished. One 2 units away sets both ends of the glide to the new pose, so
    // he appears there in the next step.
    const bool jumps = engine::Distance(GetPosition(), record.position) > kSyncThreshold;
    _syncPreviousPosition = jumps ? _syncLatestPosition : GetPosition();
    _syncPreviousRotation = jumps ? _syncLatestRotation : GetRotation();
    // Starts the new glide from its beginning; without this, FollowStream would carry on with the
    // progress of the last record.
    _syncTime = 0.0f;
    AnimatorBridge()->SetFloat(kStreamedSpeedParameter, record.runningSpeed, true);
}

void Player::FlushPlayerStreamData(BinaryReader& reader) {
    // The record is read and thrown away to move the reader past it, so that whatever follows is
    // read from the right place.
    ReadStreamRecord<PlayerStreamRecord>(reader);
}

engine::Node* Player::GetFocusPoint() const {
    return playerReferences ? playerReferences->GetCameraTarget(eJointType::joint_Neck2) : nullptr;
}

void Player::TogglePlayerVisibility(bool visible) {
    // Without a model the request is dropped and not remembered, so it must be made again once he
    // is dressed. The same holds for the other switches below.
    if (playerReferences) {
        playerReferences->TogglePlayerVisibility(visible);
    }
}

bool Player::GetPlayerVisibility() const {
    return playerReferences && playerReferences->GetPlayerVisibility();
}

void Player::TogglePlayerEnabled(bool enabled) {
    if (playerReferences) {
        playerReferences->GetNode().SetActive(enabled);
    }
}

void Player::ToggleHeadCorrection(bool enabled) {
    if (playerReferences) {
        playerReferences->ToggleHeadCorrection(enabled);
    }
}

void Player::SetSkinQuality(engine::SkinQuality quality) {
    if (playerReferences) {
        playerReferences->SetSkinQuality(quality);
    }
}

void Player::SetSkinQualityToDefault() {
    if (playerReferences) {
        playerReferences->SetSkinQualityToDefault();
    }
}

engine::Node* Player::FindChildRecursive(engine::Node& parent, std::string_view name) {
    // The parent itself counts as a match, and its descendants are searched only if its name
    // differs.
    return parent.Name() == name ? &parent : parent.FindDescendant(name);
}

void Player::OnIntroStarted() {
    if (playerReferences) {
        playerReferences->GetLODGroup()->RecalculateBounds();
    }
}

void Player::OnSideCameraChange(bool firstBaseCameraActive, bool thirdBaseCameraActive) {
    // Only passes the flags on; the hook is empty in this class, so a kind of figure that hides
    // from side cameras overrides it.
    UpdateVisibility(firstBaseCameraActive, thirdBaseCameraActive);
}

void Player::OnFlareCameraModeChanged(CameraMode mode) {
    if (playerReferences) {
        // Each change of shot sets the collider afresh: on for the four modes named here and off
        // for any other, so leaving one of them needs no separate call.
        playerReferences->ToggleFlareBlockingCollider(
            mode == CameraMode::NoDoubter || mode == CameraMode::NoDoubterCutCam ||
            mode == CameraMode::HomeRunSequence || mode == CameraMode::IntroCutScene);
    }
}

}  // namespace game
