/*
 * Supplies points for cameras to track: the ball, the player in the action, or a blend of several
 * targets. Position and Valid work as a pair, since an invalid target's position has no meaning,
 * and the weighted mean asks Valid before it uses a member. The active player is kept up to date
 * by match events until Destroy drops the subscriptions. Apart from these, the assigner component
 * polls its virtual camera and fills in targets by node name.
 */
#include "game/camera/camera_targets.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/core/data/registry.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_focus.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"

namespace game {

// Takes only x and z from the ball, so its flight height doesn't move the point. It dereferences
// `_ball`, so check Valid first.
engine::Vec3 BallCameraTarget::Position() const {
    const engine::Vec3 ball = _ball->GetPosition();
    return {ball.x, Vozazezi::kIndicatorHeight, ball.z};
}

bool BallCameraTarget::Valid() const {
    return _ball && !_ball->Outside();
}

ActivePlayerCameraTarget::ActivePlayerCameraTarget(BallGameModel& match) {
    _subscriptions.Add(match.OnBallThrownAttempt, this, &ActivePlayerCameraTarget::BallThrownAttempt);
    _subscriptions.Add(match.OnBallCaught, this, &ActivePlayerCameraTarget::OnBallCaught);
}

// The origin stands for "nobody yet"; Valid tells it from a player who really is there.
engine::Vec3 ActivePlayerCameraTarget::Position() const {
    return _targetPlayer ? _targetPlayer->GetNode().Position() : engine::kZero;
}

void ActivePlayerCameraTarget::Destroy() {
    _subscriptions.Clear();
}

void ActivePlayerCameraTarget::OnBallCaught(Fielder* fielder) {
    _targetPlayer = fielder;
}

// Switches as soon as the throw is attempted, while the ball is still on its way. If someone other
// than the receiver catches it, OnBallCaught corrects the target.
void ActivePlayerCameraTarget::BallThrownAttempt(Fielder*, Fielder* receiver, eThrowType, float) {
    _targetPlayer = receiver;
}

// Erases the first match only: a target that was added twice stays in once. An unknown target is
// ignored.
void WeightedMeanCameraTarget::Remove(const std::shared_ptr<ICameraTarget>& target) {
    const auto found = std::ranges::find(targets, target, &WeightedTarget::Target);
    if (found != targets.end()) {
        targets.erase(found);
    }
}

engine::Vec3 WeightedMeanCameraTarget::Position() const {
    engine::Vec3 sum = engine::kZero;
    float total = 0.0f;
    for (const WeightedTarget& member : targets) {
        // Invalid members drop out of both sum and total, so the others keep their proportions.
        // With weight 3 at x = 0 and weight 1 at x = 8 the mean is x = 2; if the second turns
        // invalid it is x = 0.
        if (member.Target->Valid()) {
            sum += member.Target->Position() * member.Weight;
            total += member.Weight;
        }
    }
    return total > 0.0f ? sum / total : sum;
}

bool WeightedMeanCameraTarget::Valid() const {
    return std::ranges::any_of(targets, [](const WeightedTarget& member) { return member.Target->Valid(); });
}

void WeightedMeanCameraTarget::Destroy() {
    for (const WeightedTarget& member : targets) {
        member.Target->Destroy();
    }
}

void CameraTargetComposite::Remove(const std::shared_ptr<ICameraTarget>& target) {
    const auto found = std::ranges::find(targets, target);
    if (found != targets.end()) {
        targets.erase(found);
    }
}

ENGINE_TYPE(VirtualCameraTargetAssigner, engine::Component) {}

void VirtualCameraTargetAssigner::OnStart() {
    virtualCam = GetComponent<engine::VirtualCamera>();
}

void VirtualCameraTargetAssigner::OnUpdate() {
    // Tried again on each update while `lookAt` is null, which covers a ball or batter that
    // appears after the camera.
    if (!virtualCam->lookAt) {
        SetTargets();
    }
}

void VirtualCameraTargetAssigner::SetTargets() {
    const BallGameModel& match = *BallGameModel::Instance();
    const std::string& name = GetNode().Name();
    engine::Node* ball = NodeOf(match.Vozazezi().Get());
    if (name == "FielderCam" || name == "FoulCam" || name == "FlyBallCam") {
        virtualCam->follow = ball;
        virtualCam->lookAt = ball;
    } else if (name == "NoDoubterCam") {
        virtualCam->lookAt = ball;
    } else if (name == "IntroCam" && match.CurrentBatter()) {
        virtualCam->follow = &match.CurrentBatter()->GetNode();
        virtualCam->lookAt = NodeOf(PitcherOrRunnerOfFocus(match, eFocus::Pitcher));
    }
}

}  // namespace game
