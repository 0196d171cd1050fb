/*
 * Sets up the virtual cameras for a camera mode: what they follow and look at, how far off they
 * stand, and which animator trigger brings them on. Initialize does this for a new mode, while the
 * match's events choose the fielder to frame and ask the camera manager for further modes.
 * currentPlayOffset carries the view of a hit over to the later shots of the same play, until
 * OnPlayReset replaces it. Shots that could end up beyond the wall are noted by KeepInsideThePark,
 * and OnLateUpdate draws them in.
 */
#include "game/camera/virtual_camera_selector.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/intro_cutscene_camera.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/runner.h"
#include "utils/math/math_utils.h"

namespace game {
namespace {

using engine::Vec3;

// Stands in for an offset from the end of one play until the next hit has its own.
constexpr Vec3 kOffsetBetweenPlays{-25.0f, 15.0f, -25.0f};
constexpr float kClosestFieldingDistance = 10.0f;
constexpr float kDegreesToFoulLine = 45.0f;

/// The members of the fielding target group.
constexpr std::size_t kBallMember = 0;
constexpr std::size_t kFielderMember = 1;

// Relies on the outfield positions lying side by side in the enum, from left field to right field.
bool BestCatcherIsOutfielder(const BallGameModel& match) {
    const eDefensePosition position = match.BestCatcherPosition();
    return position >= eDefensePosition::ke_LeftField && position <= eDefensePosition::ke_RightField;
}

// The diagonal x = z parts the two sides: a heading of (10, 0, 30) goes left, (30, 0, 10) goes
// right, and one exactly on the diagonal counts as right.
bool HeadsForLeftField(Vec3 heading) {
    return heading.x < heading.z;
}

/// The room that the shot of a fielder keeps between itself and the wall, and the height of the look for the wall.
constexpr float kRoomBeforeTheWall = 4.0f;
constexpr float kWallSearchHeight = 1.0f;

/// The offset of a play is taken from where the hit was seen; from a fielder at a bag beside the wall or the backstop,
/// or from the ball thrown to him, it can reach into the stands. Then it is drawn in along its own bearing, so that the
/// shot stands in front of the wall.
Vec3 InsideThePark(Vec3 followed, Vec3 offset) {
    const engine::Vec2 outward(offset.x, offset.z);
    const float reach = engine::Length(outward);
    // Without a horizontal part there is no bearing to cast along, and the divisions by reach
    // below would fail. Written this way, the test also catches a NaN.
    if (!(reach > 0.0f)) {
        return offset;
    }
    // The ray is longer than the offset by the room to keep, so a wall just behind the shot's
    // place is found too.
    const auto wall = FenceUtils::CastFence(Vec3(followed.x, kWallSearchHeight, followed.z), outward / reach,
                                            reach + kRoomBeforeTheWall);
    if (!wall) {
        return offset;
    }
    // With a reach of 30 and a wall at 24, kept is (24 - 4) / 30, and the shot stands 20 away at
    // its old height. A wall nearer than 4 gives 0, which puts the shot straight above the
    // followed place.
    const float kept = std::max(wall->distance - kRoomBeforeTheWall, 0.0f) / reach;
    return {offset.x * kept, offset.y, offset.z * kept};
}

/// The same place to the bit (a zero of the other sign counts as a move), so that a kept answer is only reused for
/// exactly the input that it was worked out from.
bool IsSamePlace(const std::optional<Vec3>& kept, Vec3 place) {
    return kept && std::memcmp(&*kept, &place, sizeof(Vec3)) == 0;
}

// An orientation of (0, 0, 1) with distances of 20 and 8 gives (0, 8, -20). The height comes from
// the constants alone, whatever the orientation's y.
Vec3 OffsetBehind(const GenericCameraConstants& constants, Vec3 orientation) {
    const Vec3 back = -engine::Normalized(orientation) * constants.HorizontalDistance();
    return {back.x, constants.VerticalDistance(), back.z};
}

}  // namespace

ENGINE_TYPE(VirtualCameraSelector::VirtualCameraProperty) {
    ENGINE_FIELD(m_VirtualCam);
    ENGINE_FIELD(m_BoolCondition);
    ENGINE_FIELD(m_Follow);
    ENGINE_FIELD(m_LookAt);
    ENGINE_FIELD(cameraMode);
}

// The constants, the landing spot locator, the target group and the animator are used without a
// test for null, so the rig's data has to set them.
ENGINE_TYPE(VirtualCameraSelector, engine::Component) {
    ENGINE_FIELD(introCutScene);
    ENGINE_FIELD(_overthrowCameraConstants);
    ENGINE_FIELD(_outfieldCameraConstants);
    ENGINE_FIELD(_infieldMultiRunnerCameraConstants);
    ENGINE_FIELD(_infieldSingleRunnerCameraConstants);
    ENGINE_FIELD(_sharedFieldingCameraConstants);
    ENGINE_FIELD(_foulCameraConstants);
    ENGINE_FIELD(_noDoubterCameraConstants);
    ENGINE_FIELD(_fieldingCamTargetGroup);
    ENGINE_FIELD(_FlyBallLandingSpotLocator);
    ENGINE_FIELD(properties);
    ENGINE_FIELD(noDoubterCutCams);
    ENGINE_FIELD(m_Animator);
    ENGINE_FIELD(throwTimeCameraSwitchRatio);
}

void VirtualCameraSelector::OnCreate() {
    // The rig is made by the camera manager, and serves the manager's match until it goes.
    _match = &CameraManager::Instance()->Match();
    BallGameModel& match = Match();
    // The model needs its match before a mode is set up, as it answers for the first bounce and
    // for the runners.
    _model.SetMatch(match);
    _matchEvents.Add(match.OnBallThrownAttempt, this, &VirtualCameraSelector::OnBallThrownAttempt);
    _matchEvents.Add(match.OnBallCaught, this, &VirtualCameraSelector::OnBallCaught);
    _matchEvents.Add(match.OnPlayReset, this, &VirtualCameraSelector::OnPlayReset);
    _matchEvents.Add(match.OnBestCatcherChanged, this, &VirtualCameraSelector::OnBestCatcherChanged);
    _matchEvents.Add(match.OnBallHasTouchedGround, this, &VirtualCameraSelector::OnBallHasTouchedGround);
    _matchEvents.Add(match.OnRestoreInProgressGame, this, &VirtualCameraSelector::OnRestoreInProgressGame);
}

// Fielding may turn into PopFoul here, and that refined mode is the one that is kept and whose
// properties are applied. A mode without properties changes currentState and moves no camera.
void VirtualCameraSelector::Initialize(CameraMode mode, CameraMode previousMode, bool /*forcedRPC*/) {
    if (mode == CameraMode::Bat) {
        // Triggers that the last play left set are cleared before the batting shot sets its own,
        // so that none of them can pull the animator away.
        for (const engine::AnimatorParameter& parameter : m_Animator->Parameters()) {
            m_Animator->ResetTrigger(parameter.nameHash);
        }
    } else if (mode == CameraMode::Fielding) {
        mode = RefineFieldingMode();
    }
    // Set before the request for another mode below: should that come back into this method at
    // once, the newer mode is the one that stays.
    currentState = mode;

    if (mode == CameraMode::IntroCutScene) {
        introCutScene->Begin();
    } else if (mode == CameraMode::NoDoubter) {
        CameraManager::Instance()->ChangeMode(CameraMode::NoDoubterCutCam, 0.0f, true);
    } else if (mode == CameraMode::NoDoubterCutCam) {
        StartCutAwayShot();
    }
    int index = 0;
    for (const VirtualCameraProperty* property : GetPropertiesForMode(mode)) {
        ApplyProperty(*property, index++, mode, previousMode);
    }
}

// Also moves the landing spot locator to the first bounce. It therefore has to run before
// SetupLookAt, which may aim the target group at that locator.
CameraMode VirtualCameraSelector::RefineFieldingMode() {
    Vec3 bounce;
    _model.GetFirstBouncePosition(bounce);
    _FlyBallLandingSpotLocator->SetPosition(bounce);
    const float angle = engine::Angle(SimMathConstants::InFrontOfHomePlate, bounce);
    // It takes all three: a pop-up, a bounce within the infield, and an angle at or beyond the
    // limit. Other fouls stay in Fielding, where OrientFieldingShot picks their view.
    const bool isPopFoul = Match().HitType() == eHitType::PopUp && IsInfieldPlay(bounce) &&
                           angle >= _sharedFieldingCameraConstants->MaxFieldingCameraAngle;
    return isPopFoul ? CameraMode::PopFoul : CameraMode::Fielding;
}

// These shots come from a list of their own and skip ApplyProperty, so their follow offset is left
// as it is.
void VirtualCameraSelector::StartCutAwayShot() {
    if (noDoubterCutCams.empty()) {
        return;
    }
    const VirtualCameraProperty& shot = engine::CosmeticRandom().Pick(noDoubterCutCams);
    SetupFollow(shot);
    SetupLookAt(shot);
    m_Animator->SetTrigger(shot.m_BoolCondition);
}

void VirtualCameraSelector::ApplyProperty(const VirtualCameraProperty& property, int index, CameraMode mode,
                                          CameraMode previousMode) {
    // The targets come first, since SetOffsetForCurrentCamera refuses a camera that has nothing to
    // look at. The trigger comes last, when targets and offset are in place.
    SetupFollow(property);
    SetupLookAt(property);

    const bool showsHit = mode == CameraMode::Fielding || mode == CameraMode::NoDoubter || mode == CameraMode::PopFoul;
    const bool followsBall = showsHit || mode == CameraMode::Vozazezi;
    // The offset is worked out as the view leaves the batter. Later modes of the play reuse it, so
    // the camera keeps its side of the ball.
    if (showsHit && previousMode == CameraMode::Bat) {
        currentPlayOffset = GetOffsetForCurrentPlay(mode);
    }
    // The flag is cleared before the call and not after it, because OrientFieldingShot may raise
    // it again.
    if (followsBall && std::exchange(orientationResetNeeded, false)) {
        currentPlayOffset = GetOffsetForCurrentPlay(mode);
    }

    if (mode == CameraMode::Overthrow) {
        // Views the overthrow from the opposite side at the same height: (-25, 15, -25) becomes
        // (25, 15, 25).
        property.m_VirtualCam->followOffset = {-currentPlayOffset.x, currentPlayOffset.y, -currentPlayOffset.z};
        // The previous mode's property serves only as a test. If there is none, the camera keeps
        // its old offset and the error is logged, but the trigger below is still set.
        KeepInsideThePark(*property.m_VirtualCam);
    } else if ((followsBall || mode == CameraMode::CurrentFielder) && GetPropertyForMode(previousMode) != nullptr) {
        SetOffsetForCurrentCamera(*property.m_VirtualCam, currentPlayOffset);
        // These shots follow a fielder or the ball to places that the offset was not worked out
        // for, so they may need drawing in.
        if (mode == CameraMode::CurrentFielder || mode == CameraMode::Vozazezi) {
            KeepInsideThePark(*property.m_VirtualCam);
        }
    } else if (followsBall || mode == CameraMode::CurrentFielder) {
        framework::Log::Error(
            "Null VirtualCameraProperty!  mode: {0}  previousMode: {1}  i: {2}  properties[i]!=null: {3}  "
            "prevProperty!=null: {4}",
            mode, previousMode, index, true, false);
    }
    if (!property.m_BoolCondition.empty()) {
        m_Animator->SetTrigger(property.m_BoolCondition);
    }
}

// The pointers lead into properties and hold only as long as that list is not changed.
std::vector<const VirtualCameraSelector::VirtualCameraProperty*> VirtualCameraSelector::GetPropertiesForMode(
    CameraMode mode) const {
    std::vector<const VirtualCameraProperty*> found;
    for (const VirtualCameraProperty& property : properties) {
        if (property.cameraMode == mode) {
            found.push_back(&property);
        }
    }
    return found;
}

const VirtualCameraSelector::VirtualCameraProperty* VirtualCameraSelector::GetPropertyForMode(CameraMode mode) const {
    const std::vector<const VirtualCameraProperty*> found = GetPropertiesForMode(mode);
    return found.empty() ? nullptr : found.front();
}

void VirtualCameraSelector::ResetBooleans() {
    for (const VirtualCameraProperty& property : properties) {
        m_Animator->SetBool(property.m_BoolCondition, false);
    }
}

// The target group stands for no single node, so a camera that is to follow it keeps the follow it
// already has.
void VirtualCameraSelector::SetupFollow(const VirtualCameraProperty& property) {
    if (property.m_Follow != eFocus::FieldingCamTargetGroup) {
        property.m_VirtualCam->follow = TargetOf(property.m_Follow);
    }
}

// For the target group the camera's own lookAt stays, and the group's members are renewed instead.
void VirtualCameraSelector::SetupLookAt(const VirtualCameraProperty& property) {
    if (property.m_LookAt != eFocus::FieldingCamTargetGroup) {
        property.m_VirtualCam->lookAt = TargetOf(property.m_LookAt);
        return;
    }
    const eHitType hit = Match().HitType();
    // A line drive counts as a ball in the air only if an outfielder is to catch it. For such
    // balls the group frames the landing spot, until OnBallHasTouchedGround swaps in the shadow.
    const bool isInTheAir = hit == eHitType::PopUp || hit == eHitType::FlyBall ||
                            (hit == eHitType::LineDrive && BestCatcherIsOutfielder(Match()));
    SetGroupMember(kBallMember, isInTheAir ? _FlyBallLandingSpotLocator.Get() : TargetOf(eFocus::VozazeziShadow));
    SetGroupMember(kFielderMember, FramedFielder());
}

// The group has to hold at least two members, the ball's at 0 and the fielder's at 1.
void VirtualCameraSelector::SetGroupMember(std::size_t index, engine::Node* target) {
    _fieldingCamTargetGroup->members.at(index).target = target;
}

// The callers deal with FieldingCamTargetGroup themselves, so it does not get here. The default
// takes the pitcher and the runners. Indicator and shadow are read straight from the match's
// Vozazezi, which must exist.
engine::Node* VirtualCameraSelector::TargetOf(eFocus focus) const {
    const BallGameModel& match = Match();
    switch (focus) {
        case eFocus::None:
            return nullptr;
        case eFocus::Vozazezi:
            return NodeOf(match.Vozazezi().Get());
        case eFocus::Batter:
            return NodeOf(match.CurrentBatter().Get());
        case eFocus::CurrentFielder:
            return FramedFielder();
        case eFocus::VozazeziIndicator:
            return match.Vozazezi()->Indicator();
        case eFocus::VozazeziShadow:
            return match.Vozazezi()->Shadow();
        case eFocus::Homeplate:
            return NodeOf(match.GetBase(eBaseType::ke_HomePlate).Get());
        default:
            return NodeOf(PitcherOrRunnerOfFocus(match, focus));
    }
}

// Falls back in steps: the fielder named by the events, then the one with currentFielderId, then
// the ball's shadow, so that a shot does not lose its target when no fielder is known.
engine::Node* VirtualCameraSelector::FramedFielder() const {
    engine::Node* fielder = currentFielder ? &currentFielder->GetNode() : GetFielderFromCurrentId();
    return fielder != nullptr ? fielder : TargetOf(eFocus::VozazeziShadow);
}

engine::Node* VirtualCameraSelector::GetFielderFromCurrentId() const {
    const BallGameModel& match = Match();
    for (const Fielder* fielder : *match.FielderCollection()) {
        if (fielder->PlayerData()->Id() == currentFielderId) {
            return &fielder->GetNode();
        }
    }
    return nullptr;
}

// Both must hold: a short bounce that an outfielder is to catch still counts as an outfield play.
bool VirtualCameraSelector::IsInfieldPlay(Vec3 bounce) const {
    return engine::Length(bounce) < _sharedFieldingCameraConstants->InfieldHitThreshold &&
           !BestCatcherIsOutfielder(Match());
}

// Heading and angle are taken flat, so the height of a hit does not sway the choice of view. The
// result is a place behind the orientation, plus a shift that depends on the angle.
Vec3 VirtualCameraSelector::GetOffsetForCurrentPlay(CameraMode mode) {
    const BallGameModel& match = Match();
    const Vec3 velocity =
        match.IsNetworkObserver() ? match.Vozazezi()->NetworkVelocity() : match.Vozazezi()->Velocity();
    const Vec3 heading(velocity.x, 0.0f, velocity.z);
    Vec3 bounce;
    _model.GetFirstBouncePosition(bounce);
    const float angle = engine::Angle(SimMathConstants::InFrontOfHomePlate, Vec3(bounce.x, 0.0f, bounce.z));
    if (mode == CameraMode::NoDoubter) {
        return NoDoubterOffset(heading, angle);
    }
    return GetCurrentOffset(OrientFieldingShot(heading, bounce, angle)) +
           LineShift(*_sharedFieldingCameraConstants, heading, angle);
}

Vec3 VirtualCameraSelector::NoDoubterOffset(Vec3 heading, float angle) const {
    const SharedNoDoubterCameraConstants& constants = *_noDoubterCameraConstants;
    const bool toLeft = HeadsForLeftField(heading);
    // The angle has no sign, so the side decides how it counts from the right line. An angle of 20
    // gives 65 to the left and 25 to the right, which is 65/90 or 25/90 of FramingOffset.
    const float fromRightLine = toLeft ? kDegreesToFoulLine + angle : kDegreesToFoulLine - angle;
    const float reach = constants.FramingOffset * fromRightLine / (2.0f * kDegreesToFoulLine);

    const Runner* batter = Match().CurrentBatter();
    Vec3 shift(reach, 0.0f, 0.0f);
    // For a left-handed batter the shot is moved along z as well or instead, depending on the side
    // of the hit. With no batter the right-hander's shift holds.
    if (batter != nullptr && !batter->BattingRightHanded()) {
        shift = toLeft ? Vec3(reach, 0.0f, -constants.LHBatterCamDistOnHitsToLF) : Vec3(0.0f, 0.0f, reach);
    }
    return GetCurrentOffset(constants, heading) + shift;
}

// Picks the constants for the hit and writes the orientation into them. They are shared objects,
// so the orientation stays there until the next call that picks the same ones.
FieldingCameraConstants& VirtualCameraSelector::OrientFieldingShot(Vec3 heading, Vec3 bounce, float angle) {
    const eHitType hit = Match().HitType();
    const bool isFarOffCentre = angle >= _sharedFieldingCameraConstants->MaxFieldingCameraAngle;
    const bool isInfield = IsInfieldPlay(bounce);
    // An infield hit far off centre keeps the infield view unless it is a pop-up.
    if (isFarOffCentre && (!isInfield || hit == eHitType::PopUp)) {
        // An infield pop-up asks for a fresh offset the next time a mode follows the ball. A
        // request already waiting is kept.
        orientationResetNeeded = orientationResetNeeded || isInfield;
        _foulCameraConstants->SetOrientationXZ(bounce);
        return *_foulCameraConstants;
    }
    if (isInfield) {
        GetInfieldCameraConstants().SetOrientationXZ(heading);
        return GetInfieldCameraConstants();
    }
    const Vec3 towardsBounce = engine::Normalized(Vec3(bounce.x, 0.0f, bounce.z));
    // A fast ground ball is viewed along its heading alone; for other hits the direction of the
    // first bounce is mixed in. Halving the sum does not change its direction.
    _outfieldCameraConstants->SetOrientationXZ(hit == eHitType::FastGroundBall ? heading
                                                                               : (heading + towardsBounce) / 2.0f);
    return *_outfieldCameraConstants;
}

Vec3 VirtualCameraSelector::LineShift(const SharedFieldingCameraConstants& shared, Vec3 heading, float angle) {
    // With equal limits there is no range to map from, so no shift is made. Otherwise an angle of
    // 30 between 20 and 40, with a largest shift of 6, gives 3.
    if (shared.minAngleForOffsetFromLine == shared.maxAngleForOffsetFromLine) {
        return engine::kZero;
    }
    const float shift = utils::MathUtils::Remap(angle, shared.minAngleForOffsetFromLine,
                                                shared.maxAngleForOffsetFromLine, 0.0f, shared.maxOffsetFromLine, true);
    return (HeadsForLeftField(heading) ? engine::kRight : engine::kForward) * shift;
}

// The check only logs: with a horizontal distance of 8 the error appears, and the offset is
// returned all the same.
Vec3 VirtualCameraSelector::GetCurrentOffset(const FieldingCameraConstants& constants) {
    if (engine::Length(engine::Normalized(constants.OrientationXZ()) * constants.HorizontalDistance()) <
        kClosestFieldingDistance) {
        engine::LogError("CAMERAERROR: Camera right on top of the ball.  Ugly!  Sad!");
    }
    return OffsetBehind(constants, constants.OrientationXZ());
}

Vec3 VirtualCameraSelector::GetCurrentOffset(const SharedNoDoubterCameraConstants& constants, Vec3 orientation) {
    return OffsetBehind(constants.NoDoubterCamera(), orientation);
}

// OrientFieldingShot asks twice, once to write the orientation and once to return it, and needs
// the same object both times.
FieldingCameraConstants& VirtualCameraSelector::GetInfieldCameraConstants() const {
    return _model.ThereAreMultipleRunners() ? *_infieldMultiRunnerCameraConstants
                                            : *_infieldSingleRunnerCameraConstants;
}

// Call it after followOffset has been given its full length, as that value is kept as the one to
// draw in. A shot has one entry; noting it again forgets the measured place, so the ray is cast
// anew.
void VirtualCameraSelector::KeepInsideThePark(engine::VirtualCamera& shot) {
    for (ShotKeptInsideThePark& kept : _shotsKeptInsideThePark) {
        if (kept.shot.Get() == &shot) {
            kept.offset = shot.followOffset;
            kept.measuredFrom.reset();
            return;
        }
    }
    _shotsKeptInsideThePark.push_back({.shot = &shot, .offset = shot.followOffset});
}

void VirtualCameraSelector::OnLateUpdate() {
    // Only a shot that a brain tracks reads its offset. The others are drawn in when they come on, from wherever the
    // nodes they follow stand then; until then neither those nodes' places, which may need a figure posed, nor the ray
    // at the wall are worked out.
    bool isTrackedKnown = false;
    for (ShotKeptInsideThePark& kept : _shotsKeptInsideThePark) {
        if (!kept.shot || !kept.shot->follow) {
            continue;
        }
        // The brains are asked at most once a frame, and not at all if no noted shot has a node to
        // follow.
        if (!std::exchange(isTrackedKnown, true)) {
            engine::CameraBrain::AboutToBeTracked(_trackedShots);
        }
        if (std::ranges::find(_trackedShots, kept.shot.Get()) == _trackedShots.end()) {
            continue;
        }
        // Between plays the ball and the fielders often stand still: the ray at the wall is cast again only once the
        // followed node has moved.
        const Vec3 followed = kept.shot->follow->Position();
        if (!IsSamePlace(kept.measuredFrom, followed)) {
            // Starts from the full offset and not from the last result, so the shot moves out
            // again when the followed node leaves the wall.
            kept.keptOffset = InsideThePark(followed, kept.offset);
            kept.measuredFrom = followed;
        }
        kept.shot->followOffset = kept.keptOffset;
    }
}

void VirtualCameraSelector::SetOffsetForCurrentCamera(engine::VirtualCamera& virtualCamera, Vec3 offset) {
    if (!virtualCamera.lookAt) {
        engine::LogError("wait what");
        return;
    }
    virtualCamera.followOffset = offset;
}

// The best catcher is taken over before the mode changes, so the fielder in the frame is up to
// date. The routine switches to the receiver while the ball is still on its way.
void VirtualCameraSelector::OnBallThrownAttempt(Fielder*, Fielder* receiver, eThrowType, float catchTime) {
    StartRoutine(WaitAndCallOnBallCaught(catchTime, receiver));
    OnBestCatcherChanged();
    CameraManager::Instance()->ChangeMode(CameraMode::Vozazezi, 0.0f, true);
}

engine::Routine VirtualCameraSelector::WaitAndCallOnBallCaught(float catchTime, engine::Ref<Fielder> receiver) {
    // With 2 seconds of flight left and a ratio of 0.75, the switch comes after 1.5 seconds, half
    // a second ahead of the catch.
    const float flightLeft = catchTime - SimulationManager::Instance()->CurrentPlayTime();
    co_await engine::Seconds(flightLeft * throwTimeCameraSwitchRatio);
    // An overthrow has no receiver: the camera stays with the ball.
    if (receiver && !Presentation::IsReturningToStart()) {
        OnBallCaught(receiver);
    }
}

// Reached ahead of time by the routine above and again by the match's event; once the mode is
// CurrentFielder the second call does nothing.
void VirtualCameraSelector::OnBallCaught(Fielder* fielder) {
    if (currentState == CameraMode::CurrentFielder) {
        return;
    }
    // A null fielder is logged and not turned away: the mode still changes, and FramedFielder then
    // looks for another target.
    if (fielder == nullptr) {
        framework::Log::Error(
            "Cameras: OnBallCaught: fielder is null! Was this a missed catch? The camera may screw up and forget to "
            "track anyone! We probably want to track the ball at this point.");
    }
    const BallGameModel& match = Match();
    // Outside the two ball-following modes, the catch has to end a pitch that was hit or bunted,
    // so a pitch that was simply caught does not move the camera.
    if (currentState == CameraMode::Fielding || currentState == CameraMode::Vozazezi ||
        (match.WasBallPitched() && (match.WasBallHit() || match.WasBallBunted()))) {
        // Must be set before the mode changes, because the new shot's targets are looked up
        // through it.
        currentFielder = fielder;
        CameraManager::Instance()->ChangeMode(CameraMode::CurrentFielder, 0.0f, true);
    }
}

void VirtualCameraSelector::OnBestCatcherChanged() {
    currentFielder = Match().BestCatcher();
    // With no best catcher the group keeps its last fielder, while currentFielder is already
    // empty.
    if (currentFielder) {
        SetGroupMember(kFielderMember, &currentFielder->GetNode());
    }
}

void VirtualCameraSelector::OnBallHasTouchedGround() {
    SetGroupMember(kBallMember, TargetOf(eFocus::VozazeziShadow));
}

// Clears what belonged to the play, so that the next one starts with neither its fielder nor its
// view.
void VirtualCameraSelector::OnPlayReset(bool, bool) {
    currentFielder = nullptr;
    currentPlayOffset = kOffsetBetweenPlays;
}

}  // namespace game
