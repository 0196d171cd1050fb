/*
 * Runs the visible side of a fielder: markers, head tracking, home run reaction and worn gear. In
 * multiplayer the device that is not the observer keeps the halo, its wedge and the name hidden
 * and sends each change to its peer by remote call, where the same methods run again and find
 * local authority. SearchForBallOnError leaves an angle and a one-shot flag that the next animator
 * IK event consumes; without the flag the head follows the ball, a base or a runner.
 * UpdateHomeRunReaction must be called repeatedly, because starting the reaction may be put off
 * until the ball is close enough to landing or leaving.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/animator_graph.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text/unicode.h"
#include "engine/net/network_view.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/characters/parts/part_enums.h"
#include "game/characters/parts/player_references.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/debug/records/fielder_infotip.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"
#include "game/match/play_position.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/player_factory.h"
#include "game/match/types/match_enums.h"
#include "utils/misc/constants.h"

namespace game {

// The halo, name and icons of a fielder, where he looks, what he wears and how he takes a home run.
namespace {
constexpr auto kToPeer = engine::RemoteCallMode::Others;
// How far ahead of the fielder the point lies that he glances at while searching for a loose ball.
constexpr float kLookAroundDistance = 1.5f;
// One more than the number of reactions to choose from.
constexpr int kNoDoubterReactions = 3;
constexpr int kHomeRunReactions = 5;
// The smallest that the name over a far outfielder may look, in units of the 1080-high screen.
constexpr float kNameTagMinimumUnits = 28.0f;
// The developers' cone over the man who goes for the ball: its base over his cap, its point up.
constexpr float kBestCatcherMarkerHeight = 2.5f;
// The full opening angle at the tip, so the radius is worked out from half of it.
constexpr float kBestCatcherMarkerDegrees = 45.0f;
constexpr float kBestCatcherMarkerLength = 0.6f;
constexpr int kBestCatcherMarkerEdges = 8;

// Looked up afresh at each call and may be null, so callers test the result before using it.
const engine::Camera* MainViewCamera() {
    return Presentation::MainCamera().Get();
}

const engine::Node* MainCameraNode() {
    const engine::Camera* camera = MainViewCamera();
    return camera != nullptr ? &camera->GetNode() : nullptr;
}

/// Whole, however many bytes it takes.
std::string FirstLetter(const std::string& name) {
    // The first byte is taken as it is, then each continuation byte (binary 10xxxxxx) is added.
    // "É" is stored as C3 89, so the length becomes 2; a plain "A" stops at 1. An empty name gives
    // an empty string, since substr cuts the count to what is there.
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return name.substr(0, length);
}
}  // namespace

// True offline and on the observing device. Only the other side of a multiplayer match gets false,
// and it forwards halo changes instead of showing them.
bool Fielder::HasLocalAuthority() const {
    return !IsMultiplayer() || IsNetworkObserver();
}

std::string Fielder::ShortName() const {
    return PlayerData() ? FirstLetter(PlayerData()->FirstName()) + ". " + PlayerData()->LastName() : std::string();
}

void Fielder::EnableHalo(bool enable, bool aiControlled) {
    // Online, the defending user sits at the other device: the halo is his to see, and this one stays hidden.
    const bool isShownHere = enable && HasLocalAuthority();
    // The request goes out with the caller's own enable flag, because isShownHere is false on this
    // side. The receiver has local authority, so its call to EnableHalo sends nothing back.
    if (!HasLocalAuthority()) {
        SendServerToClientRPC("RPC_EnableHalo", kToPeer, enable, aiControlled);
        SendServerToClientRPC("RPC_EnableFielderName", kToPeer, enable, ShortName());
    }
    const engine::Color color =
        aiControlled ? Tuning(Match()).HaloColorAiControlled() : Tuning(Match()).HaloColorUserControlled();
    // Materials and name are touched only when visibility changes or a visible halo changes
    // colour, so repeated calls with the same arguments cost little. A new colour for a hidden
    // halo waits until it is next shown.
    if (isShownHere != _halo->IsActive() || (isShownHere && color != _haloColor)) {
        SetHaloColor(color);
        _halo->SetActive(isShownHere);
        ShowName(isShownHere, ShortName());
    }
    // Only a halo put out takes its wedge along; showing or recolouring one leaves the peer's aim where it is.
    if (!enable) {
        EnableHaloWedge(false);
    }
}

// Runs on the receiving device, whose own assisted-fielding setting can turn the colour to the AI
// one even when the sender asked for the user's.
void Fielder::RPC_EnableHalo(bool enable, bool aiControlled) {
    EnableHalo(enable, aiControlled || _fielderController->AssistedFielding());
}

void Fielder::ShowName(bool enable, std::string name) {
    _nameTag->SetActive(enable);
    _fielderName->SetText(std::move(name));
}

// Keeps the colour as well as painting it, because EnableHalo compares against _haloColor to
// decide whether a visible halo needs repainting.
void Fielder::SetHaloColor(engine::Color color) {
    _haloColor = color;
    for (engine::MeshRenderer* renderer : _haloRenderers) {
        renderer->OwnMaterial()->SetMainColor(color);
    }
}

void Fielder::EnableHaloWedge(bool enable) {
    if (!HasLocalAuthority()) {
        SendServerToClientRPC("RPC_EnableHaloWedge", kToPeer, enable);
    }
    _haloWedgeObject->SetActive(enable && HasLocalAuthority());
}

// The location is sent rather than an angle, because the angle depends on the camera of the device
// that shows the wedge. The sender therefore returns before working one out.
void Fielder::SetHaloThrowDirection(eThrowLocation location) {
    if (!HasLocalAuthority()) {
        SendServerToClientRPC("RPC_SetHaloThrowDirection", kToPeer, engine::ToInt(location));
        return;
    }
    _wedgeAngle = GetHaloWedgeThrowAngle(location);
    // Applied at once, so a visible wedge does not point the old way until the next regular
    // update.
    TurnMarkersToCamera();
}

// The location crosses the network as a plain integer; a number that matches no enumerator becomes
// ke_None instead of an invalid enum value.
void Fielder::RPC_SetHaloThrowDirection(int location) {
    SetHaloThrowDirection(engine::EnumFromInt<eThrowLocation>(location).value_or(eThrowLocation::ke_None));
}

// Returns degrees around the up axis, measured from world +z, for a direction chosen relative to
// the screen. Without a main camera the screen direction is used as if it were a world one.
float Fielder::GetHaloWedgeThrowAngle(eThrowLocation location) {
    // Location 0 gives one quarter turn, that is -90 degrees, location 1 gives two, and a base
    // numbered kBaseCount - 1 wraps round to none. Locations that are not bases also get none and
    // point straight ahead.
    const int quarterTurns = ThrowLocationExtension::IsBase(location) ? (engine::ToInt(location) + 1) % kBaseCount : 0;
    const engine::Vec3 onScreen =
        engine::AngleAxis(-90.0f * static_cast<float>(quarterTurns), engine::kUp) * engine::kForward;
    const engine::Node* camera = MainCameraNode();
    const engine::Vec3 inWorld = camera != nullptr ? camera->TransformDirection(onScreen) : onScreen;
    // Leaving out y drops the camera's downward tilt, so the wedge stays level. A direction of (1,
    // 0, 0) gives 90 degrees, and (0, 0, 1) gives 0.
    return std::atan2(inWorld.x, inWorld.z) * engine::kRadToDeg;
}

void Fielder::TurnMarkersToCamera() {
    const bool isHaloShown = _haloWedgeObject->IsActive();
    const std::array<engine::Node*, 3> markers{_nameTag.Get(), _errorIcon.Get(), _injuryIcon.Get()};
    // Every fielder asks in every frame, and the markers are mostly hidden.
    if (!isHaloShown && !markers[0]->IsActive() && !markers[1]->IsActive() && !markers[2]->IsActive()) {
        return;
    }
    if (isHaloShown) {
        // Uses the stored angle, not the present camera: a camera that turns after the throw
        // direction was set does not swing the wedge until the direction is set again.
        _haloWedgeObject->SetRotation(engine::AngleAxis(_wedgeAngle, engine::kUp));
    }
    for (engine::Node* marker : markers) {
        if (const engine::Node* camera = marker->IsActive() ? MainCameraNode() : nullptr) {
            // Taking the camera's own forward keeps a marker parallel to the picture plane, so it
            // is not skewed near the edge of the screen as it would be if it faced the camera's
            // position.
            marker->SetForward(camera->Forward());
        }
    }
    if (const engine::Camera* camera = _nameTag->IsActive() ? MainViewCamera() : nullptr) {
        KeepNameTagReadable(*camera);
    }
}

// Draws only while debug lines are visible and a match exists. The validity test has to come
// before Match() is asked for the best catcher's position.
void Fielder::DrawBestCatcherMarker() const {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    if (!lines.visible || !BallGameModel::IsValid() || Match().BestCatcherPosition() != _defensivePosition) {
        return;
    }
    const engine::Vec3 ground = GetPosition();
    // The fielder's own height is dropped: the base sits at a fixed world height of 2.5, so the
    // cone does not bob when he jumps or dives.
    const engine::Vec3 base(ground.x, kBestCatcherMarkerHeight, ground.z);
    const engine::Vec3 tip = base + engine::kUp * kBestCatcherMarkerLength;
    // With a length of 0.6 and half of 45 degrees this is 0.6 * tan(22.5°), about 0.25.
    const float radius = kBestCatcherMarkerLength * std::tan(0.5f * kBestCatcherMarkerDegrees * engine::kDegToRad);
    lines.Circle(base, radius, engine::kBlue);
    for (int edge = 0; edge < kBestCatcherMarkerEdges; ++edge) {
        const float angle = 2.0f * engine::kPi * static_cast<float>(edge) / kBestCatcherMarkerEdges;
        lines.Line(base + engine::Vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius, tip, engine::kBlue);
    }
}

// Enlarges the tag with distance so that its text keeps a minimum height on screen, but never
// shrinks it below its authored scale.
void Fielder::KeepNameTagReadable(const engine::Camera& camera) {
    // A zero scale means the authored values have not been read yet. They must be captured before
    // the first change below; reading them later would take an enlarged tag for the authored one
    // and let it grow from call to call.
    if (_nameTagScale == 0.0f) {
        _nameTagScale = _nameTag->LocalScale().y;
        _nameTagHeight = _nameTag->LocalPosition().y;
    }
    const engine::Node& eye = camera.GetNode();
    // Depth along the viewing axis, not the straight distance, because the visible half height is
    // asked for at a depth.
    const float depth = engine::Dot(_nameTag->Position() - eye.Position(), eye.Forward());
    const engine::Node* parent = _nameTag->Parent();
    const float parentScale = parent != nullptr ? parent->WorldScale().y : 1.0f;
    const float fontSize = _fielderName->FontSize();
    // A tag behind the camera has no size on screen, and a zero scale or font size would be
    // divided by below. The tag then keeps its last size and place.
    if (depth <= 0.0f || parentScale <= 0.0f || fontSize <= 0.0f) {
        return;
    }
    // Past the distance at which the authored size reads well the tag grows with the distance, and rises by as
    // much as it grows, so that it never covers the cap below it.
    const float metresPerUnit = 2.0f * camera.HalfHeightAt(depth) / engine::UiRoot::kDesignSize.y;
    // If the half height at this depth is 5.4, a unit is 10.8 / 1080 = 0.01, so the text must be
    // 0.28 high. With font size 2 and parent scale 1 that needs a scale of 0.14.
    const float readable = kNameTagMinimumUnits * metresPerUnit / (fontSize * parentScale);
    const float scale = std::max(_nameTagScale, readable);
    _nameTag->SetLocalScale(engine::Vec3(scale));
    // Continuing those numbers with an authored scale of 0.1, the tag rises by 0.5 * 2 * 0.04 =
    // 0.04, half of the added text height. Setting x and z to zero keeps it centred on its parent.
    _nameTag->SetLocalPosition({0.0f, _nameTagHeight + 0.5f * fontSize * (scale - _nameTagScale), 0.0f});
}

// The event is raised even when the icon is already up, but in that case the running time is not
// restarted or extended.
void Fielder::ShowErrorIcon(float duration) {
    Match().OnErrorIconShown.Raise(this);
    if (_errorIcon->IsActive()) {
        return;
    }
    _errorIcon->SetActive(true);
    // An observer only shows the icon: it neither sends the call on nor sets a time of its own.
    if (!IsNetworkObserver()) {
        SendServerToClientRPC("RPC_ShowErrorIcon", kToPeer, duration);
        _errorIconTimeLeft = duration;
    }
}

// Does nothing when the icon is already down, so repeated calls send no further messages. Clearing
// the time left keeps an old countdown from applying to a later icon.
void Fielder::HideErrorIcon() {
    if (_errorIcon->IsActive()) {
        SendServerToClientRPC("RPC_HideErrorIcon", kToPeer);
        _errorIcon->SetActive(false);
        _errorIconTimeLeft.reset();
    }
}

void Fielder::ShowInjuryIcon() {
    if (!_injuryIcon->IsActive()) {
        SendServerToClientRPC("RPC_ShowInjuryIcon", kToPeer);
        _injuryIcon->SetActive(true);
    }
    // The injury takes precedence, so an error icon is put away even when the injury icon was
    // already showing.
    HideErrorIcon();
}

void Fielder::HideInjuryIcon() {
    if (_injuryIcon->IsActive()) {
        SendServerToClientRPC("RPC_HideInjuryIcon", kToPeer);
        _injuryIcon->SetActive(false);
    }
}

void Fielder::ToggleInfoTip(bool on) {
    if (_fielderInfoTip) {
        _fielderInfoTip->SetActive(on);
    }
}

void Fielder::UpdateInfoTip() {
    FielderInfotip* tip =
        _fielderInfoTip && _fielderInfoTip->IsActive() ? _fielderInfoTip->GetComponent<FielderInfotip>() : nullptr;
    if (tip) {
        tip->UpdateInfoTip(*this);
    }
}

void Fielder::ToggleAnimationDebugText(bool on) {
    if (_animationDebugCanvas) {
        _animationDebugCanvas->SetActive(on);
    }
}

void Fielder::RPC_HUDView_SetFocusedFielder() {
    Presentation::SetFocusedFielder(this);
}

void Fielder::OnNetworkInstantiate() {
    PlayerFactory::Instance()->OnNetworkInstanceCreated(*this);
}

// Swings the look angle from side to side at a speed scaled by the frame time. It only prepares
// the angle; OnAnimatorIKEvent turns the head.
void Fielder::SearchForBallOnError(float deltaTime) {
    if (Match().IsBallDead()) {
        return;
    }
    if (std::abs(_lookAngle) > kLookAngleVariation) {
        _lookDir = -_lookDir;
        // Putting the angle back on the limit makes the turn happen once. With a limit of 30, an
        // angle of 33 becomes 30 and the next step leads inward; left at 33, a shorter step could
        // still end above 30 and flip the direction again.
        _lookAngle = kLookAngleVariation * engine::Sign(_lookAngle);
    }
    _lookAngle += _lookDir * _lookAngleInCrement * deltaTime;
    _mustUpdateLookAt = true;
}

void Fielder::OnAnimatorIKEvent(int layerIndex) {
    ZarvoAgent::OnAnimatorIKEvent(layerIndex);
    if (!_fielderRole || !Match().Vozazezi()) {
        return;
    }
    // Reads and clears the flag in one step, so each search update steers one IK event. When the
    // search stops, the head goes back to ordinary tracking without further action.
    if (!std::exchange(_mustUpdateLookAt, false)) {
        LookAtTargetObject();
        return;
    }
    // The flattened forward keeps the glance level however the body leans; the height is added
    // afterwards from the ball.
    const engine::Vec3 glance =
        engine::AngleAxis(-_lookAngle, engine::kUp) * Flat(GetTransform_Forward()) * kLookAroundDistance;
    SmoothedLookAtTarget(GetPosition() + glance + engine::kUp * Ball(Match()).GetPosition().y);
}

// Picks a target by the state of the match: the dugout between half innings, then the ball or a
// throwing target during play, then home plate for everyone but pitcher and catcher. With no
// target, no new look request is made.
void Fielder::LookAtTargetObject() {
    const BallGameModel& match = Match();
    const engine::Vec3 eyeLevel = engine::kUp * kLookAtHeightOffset;
    std::optional<engine::Vec3> target;
    if (match.IsHalfInningOver() || match.State() == eBallGameState::BetweenHalfInning) {
        target = Flat(match.Dugouts(TeamSide())) + eyeLevel;
    } else if (match.FieldingMode()) {
        target = HasBall() ? GetLookTargetWithBall() : Ball(Match()).GetPosition();
    } else if (!IsPitcher() && !IsCatcher()) {
        target = OnGround(match.GetBasePosition(eBaseType::ke_HomePlate)) + eyeLevel;
    }
    // Compared on the ground and squared. A target almost at his feet is skipped, since its
    // direction would swing wildly with small movements.
    if (target && engine::SqrLength(Ground(*target) - GetXZPosition()) > _playerCommon->MinHeadTrackDistSqr()) {
        SmoothedLookAtTarget(*target);
    }
}

// Chooses where a fielder holding the ball looks, starting from the pitcher's default position.
// Returns nothing while he throws or when the target lies too far to the side for the head to
// follow.
std::optional<engine::Vec3> Fielder::GetLookTargetWithBall() const {
    if (IsThrowing()) {
        return std::nullopt;
    }
    engine::Vec3 target = Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position();
    const auto* runner = LookAtTarget.As<Baserunner>();
    // For a runner, the base he is heading for comes first. If the fielder already touches that
    // base he watches the runner instead, unless the runner is at that same base, and then the
    // pitcher's spot remains.
    const Base* base = runner != nullptr ? runner->TargetBase().Get() : LookAtTarget.As<Base>();
    if (base != nullptr && base->BaseType() != _currentTouchingBase) {
        target = base->GetPosition();
    } else if (runner != nullptr && runner->CurrentBaseType() != _currentTouchingBase) {
        target = runner->GetPosition();
    }
    if (engine::Angle(Flat(GetTransform_Forward()), Flat(target - GetPosition())) >
        _playerCommon->MaxHeadTrackAngle()) {
        return std::nullopt;
    }
    return Flat(target) + engine::kUp * kLookAtHeightOffset;
}

// Starts or ends the reaction as the ball's status changes and returns true while it lasts.
// BallPath is tested before IsHomeRun, and StartHomeRunReaction relies on that test when it
// dereferences the path.
bool Fielder::UpdateHomeRunReaction() {
    const bool isHomeRun = Match().WasBallHit() && BallPath(Match()) != nullptr && Ball(Match()).IsHomeRun();
    if (!homeRunReactionPlayed && isHomeRun) {
        StartHomeRunReaction();
    } else if (homeRunReactionPlayed && !isHomeRun) {
        EndHomeRunReaction();
    }
    // The animation takes over his movement only once it is ready or he has come to a halt. From
    // then on agent and behaviour tree are held at zero in every call, so that neither pushes him
    // along with the root motion.
    if (homeRunReactionPlayed && (readyForRootMotion || ActualMoveSpeed() == 0.0f)) {
        _navMeshAgent->SetSpeed(0.0f);
        AnimatorBridge()->SetApplyRootMotion(true);
        _fielderBT->SetCurrentMoveSpeed(0.0f);
        _fielderBT->SetCurrentMoveDirection(engine::kZero);
    }
    return homeRunReactionPlayed;
}

// May return without starting anything. homeRunReactionPlayed then stays false, and the next
// update tries again.
void Fielder::StartHomeRunReaction() {
    const game::FielderConstants& tuning = Tuning(Match());
    const engine::Vec3 ball = Flat(Ball(Match()).GetPosition());
    if (Match().IsNoDoubter()) {
        AnimatorBridge()->SetFloat(
            DefAnimHelper::TurnAngleHash,
            engine::SignedAngle(Flat(GetTransform_Forward()), ball - Flat(GetPosition()), engine::kUp));
        // Both distances are measured from the world origin. With the fielder at 90 and a tuning
        // distance of 10, a ball at 85 starts the reaction (5 < 10), while one at 70 does not
        // (20). The turn angle above is refreshed either way.
        if (engine::Length(GetXZPosition()) - engine::Length(ball) < tuning.HRReactionNoDoubterDistance) {
            Stop();
            MovementManager().Stop();
            PlayHomeRunReaction(kNoDoubterReactions);
            homeRunReactionPlayed = true;
        }
        return;
    }
    const VozazeziTrajectory& path = *BallPath(Match());
    // With an end time of 5 seconds and a lead of 1.5, the reaction can start after 3.5 seconds. A
    // fielder within the given radius of the first segment's end point does not start it. Unlike
    // the branch above, this one does not stop him first.
    if (PlayTime() > path.EndTime() - tuning.HRReactionSecsBeforeLanding &&
        !IsInCircle(Ground(path.SubTrajectory().front().EndPosition()), tuning.HRReactionDistFromLand)) {
        PlayHomeRunReaction(kHomeRunReactions);
        homeRunReactionPlayed = true;
    }
}

// A ball taken at the wall, or one that comes back off it, is in play again: he stops watching it go and plays on.
void Fielder::EndHomeRunReaction() {
    homeRunReactionPlayed = false;
    AnimatorBridge()->SetApplyRootMotion(false);
    PlayAnim(HasBall() ? DefAnimHelper::AnimType::LoadedIdleState : DefAnimHelper::AnimType::IdleState);
}

// The variant number is set before the animation is requested, so that the state being entered can
// already read it.
void Fielder::PlayHomeRunReaction(int randomReactions) {
    AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, engine::CosmeticRandom().Range(0, randomReactions - 1));
    PlayAnim(DefAnimHelper::AnimType::FielderReact);
}

// Plays the same animation without setting homeRunReactionPlayed, so UpdateHomeRunReaction does
// not count it as its own reaction and applies no root motion for it.
void Fielder::PlayHomeRunRun() {
    SetAnimatorBool(DefAnimHelper::ToReadyHash, false);
    SetAnimatorBool(DefAnimHelper::WatchBallHash, false);
    PlayHomeRunReaction(kHomeRunReactions);
}

void Fielder::SetAttachedItems(bool /*isSubstitution*/) {
    if (HasBall()) {
        Ball(Match()).AttachToOwner(false);
    }
    if (PlayPosition() != ePlayPosition::Catcher) {
        SetHeadgear(ePlayerMeshType::Headgear_Cap);
        return;
    }
    SetHeadgear(ePlayerMeshType::Headgear_Catcher);
    SetPlayerMeshType(Group::CatcherGear, ePlayerMeshType::CatcherGear_Armor);
    SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor1,
                   PlayerData()->CatcherColor2());
    SetRecordColor(ePlayerMaterialType::CatcherGear, eMaterialPropertyType::_CatcherGearColor2,
                   PlayerData()->CatcherColor());
}

// Asks about the whole hierarchy, whereas EnableHalo looks at the halo's own switch. A halo that
// is switched on under an inactive parent therefore counts as not shown.
bool Fielder::IsHaloShown() const {
    return _halo && _halo->IsActiveInHierarchy();
}

bool Fielder::IsHaloWedgeShown() const {
    return _haloWedgeObject && _haloWedgeObject->IsActiveInHierarchy();
}

bool Fielder::IsErrorIconShown() const {
    return _errorIcon && _errorIcon->IsActiveInHierarchy();
}

namespace {
/// Depth first, as the skeleton is searched, but never into the piece being grafted, whose own bones share the names.
engine::Node* FindJointOutside(engine::Node& parent, const engine::Node& excluded, std::string_view name) {
    // The parent itself is not compared, only its descendants. The first match in child order
    // wins, and null means that no joint has the name.
    for (engine::Node* child : parent.Children()) {
        if (child == &excluded) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (engine::Node* found = FindJointOutside(*child, excluded, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

// Takes over the helmet: the previous one is destroyed unless the same node is passed again, and
// null just removes it. The new one is remembered even when there is no skeleton yet to hang it
// on.
void Fielder::SetHelmet(engine::Node* helmet) {
    if (_helmet && _helmet.Get() != helmet) {
        engine::Destroy(_helmet.Get());
    }
    _helmet = helmet;
    if (helmet == nullptr || PlayerReferences() == nullptr) {
        return;
    }
    if (engine::Node* head = PlayerReferences()->GetJointTransform(eJointType::joint_Head)) {
        helmet->SetParent(head, false);
        // Resets any scale the helmet came with, so that its size follows the head joint alone.
        helmet->SetLocalScale(engine::Vec3(1.0f));
    }
}

void Fielder::SetChestPlate(engine::Node* chestPlate) {
    if (_chestPlate && _chestPlate.Get() != chestPlate) {
        engine::Destroy(_chestPlate.Get());
    }
    _chestPlate = chestPlate;
    if (chestPlate != nullptr && PlayerReferences() != nullptr) {
        chestPlate->SetParent(&PlayerReferences()->GetNode(), false);
        GraftChestPlate();
    }
}

// Makes the plate's skinned meshes move with the player's body by replacing their bones with the
// joints of the same name in his own skeleton. Without a plate, a model or a body mesh it changes
// no bones.
void Fielder::GraftChestPlate() {
    if (!_chestPlate || PlayerReferences() == nullptr) {
        return;
    }
    engine::Node& plate = *_chestPlate;
    plate.SetActive(true);
    engine::Node& model = PlayerReferences()->GetNode();
    const engine::SkinnedMeshRenderer* body = nullptr;
    for (const engine::SkinnedMeshRenderer* mesh : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // The plate already hangs under the model, so its own meshes turn up in this search and
        // have to be passed over.
        if (!mesh->GetNode().IsInside(plate)) {
            body = mesh;
            break;
        }
    }
    if (body == nullptr) {
        return;
    }
    const std::size_t jointCount = static_cast<std::size_t>(allBodyJointTransformCount);
    for (engine::SkinnedMeshRenderer* mesh : plate.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<engine::Ref<engine::Node>> bones;
        const std::vector<engine::Ref<engine::Node>>& own = mesh->Bones();
        for (std::size_t i = 0; i < own.size() && i < jointCount; ++i) {
            const std::string name = own[i] ? own[i]->Name() : std::string();
            if (engine::Node* joint = FindJointOutside(model, plate, name)) {
                bones.emplace_back(joint);
            } else {
                framework::Log::Error("Unable to find bone {0} in skeleton", name);
            }
        }
        mesh->SetBones(std::move(bones));
        // Root bone and parent both come from the body mesh, so the plate's mesh is placed in the
        // same frame as the body it covers.
        mesh->SetRootBone(body->RootBone());
        mesh->GetNode().SetParent(body->GetNode().Parent(), false);
    }
}

// The signature controller depends on the present play position as well as the player: the same
// man gets the default one when he is not pitching.
std::shared_ptr<engine::AnimatorGraph> Fielder::GetRuntimeAnimationController() {
    if (PlayPosition() == ePlayPosition::Pitcher && PlayerData() &&
        DefAnimHelper::signaturePitchingIdles().contains(PlayerData()->Id())) {
        return SignatureControllers::GetDefenseSignatureControllerForPlayer(PlayerData()->Id());
    }
    return _defaultDefenseAnimationController;
}

void Fielder::UpdateVisibility(bool firstBaseCameraActive, bool thirdBaseCameraActive) {
    ZarvoAgent::UpdateVisibility(firstBaseCameraActive, thirdBaseCameraActive);
    if (HasBall()) {
        // Done after the base call, so a ball in his hand ends up on its own layer whatever that
        // call did with the fielder's nodes.
        Ball(Match()).GetNode().SetLayerRecursively(utils::Layers::Vozazezi);
    }
}

}  // namespace game
