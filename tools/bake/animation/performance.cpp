/*
 * Turns a motion's sparse keys into curves and samples them as a root frame and a posed skeleton.
 * The constructor does the heavy work in a fixed order: loop closing, strides, one curve per
 * channel, feet, then hands and palms. The later steps call PoseAt, which reads the curves that
 * the earlier ones left behind. After that RootAt and JointsAt only read, so any moment can be
 * asked for in any order.
 */
#include "bake/animation/performance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "bake/animation/gait.h"

namespace bake {

using engine::Vec3;

namespace {

/// A foot key lower than this stands on the ground.
constexpr float kPlantedHeight = 0.001f;
constexpr float kMaxStepLift = 0.09f;
/// Keys closer in time than this were written by a stride, which lifts the feet itself.
constexpr float kShortestStep = 0.02f;

std::size_t Slot(Channel channel) {
    return static_cast<std::size_t>(channel);
}

}  // namespace

// `_path` is built from the member, since the parameter has been moved from by then; this relies
// on `_motion` being declared before `_path`. The solver is kept by reference and must outlive the
// performance.
Performance::Performance(Motion motion, const BodySolver& solver)
    : _motion(std::move(motion)), _solver(solver), _path(_motion) {
    if (_motion.loops) {
        CloseLoop();
    }
    // Walks a copy of the strides, because WriteStride is handed the whole motion to write to.
    for (const Stride& stride : std::vector(_motion.strides)) {
        WriteStride(_motion, stride, _path);
    }
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        _curves[channel] = CurveOf(_motion, static_cast<Channel>(channel));
    }
    // Feet come before hands: solving a reach needs PoseAt, and PoseAt needs both feet.
    _leftFoot = ResolveFoot(Channel::LeftFoot);
    _rightFoot = ResolveFoot(Channel::RightFoot);

    // Where a hand must be to hold the ball depends on its wrist, and the wrist on the arm.
    constexpr int kWristPasses = 3;
    for (const auto& [hand, palm, holder] : {std::tuple(Channel::LeftHand, Channel::LeftPalm, "joint_WeaponLT"),
                                             {Channel::RightHand, Channel::RightPalm, "joint_WeaponRT"}}) {
        // Until ResolvePalm has run, this curve holds the keyed facings rather than wrist angles,
        // so it is emptied before PoseAt can read it as angles.
        _curves[Slot(palm)] = {};
        ResolveHand(hand, holder);
        for (int pass = 0; pass < kWristPasses; ++pass) {
            ResolvePalm(palm);
            ResolveHand(hand, holder);
        }
    }
}

// Repeats each channel's first key at the end of the motion, value and kind alike, so that the
// last frame meets the first. Channels without keys stay empty.
void Performance::CloseLoop() {
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        if (!_motion.keys[channel].empty()) {
            const Key first = _motion.keys[channel].begin()->second;
            _motion.At(_motion.duration, static_cast<Channel>(channel), first.value, first.kind);
        }
    }
}

Performance::FootCurves Performance::ResolveFoot(Channel channel) const {
    std::vector<KeyCurve::Point> world;
    std::vector<KeyCurve::Point> local;
    for (const auto& [millisecond, key] : _motion.keys[Slot(channel)]) {
        const float time = static_cast<float>(millisecond) / 1000.0f;
        const GroundFrame frame = _path.At(time);
        Vec3 position = frame.ToWorld(key.value);
        // A held foot keeps the previous key's place on the ground, whatever its own value says:
        // after (0.2, 0.05, 1.0) it rests at (0.2, 0, 1.0). A hold that comes first has nothing to
        // keep and uses its own value.
        if (key.kind == Key::Kind::Hold && !world.empty()) {
            position = {world.back().value.x, 0.0f, world.back().value.z};
        }
        world.push_back({time, position, position.y < kPlantedHeight});
        local.push_back({time, frame.ToLocal(position)});
    }
    return {KeyCurve(std::move(world)), KeyCurve(std::move(local))};
}

void Performance::ResolveHand(Channel channel, const char* holdingJoint) {
    constexpr int kReachPasses = 10;
    const int holder = _solver.GetRig().IndexOf(holdingJoint);
    const int chest = _solver.GetRig().IndexOf("joint_TorsoB");
    std::vector<KeyCurve::Point> offsets;
    std::vector<KeyCurve::Point> lengths;
    for (const auto& [millisecond, key] : _motion.keys[Slot(channel)]) {
        const float time = static_cast<float>(millisecond) / 1000.0f;
        Vec3 offset = key.value;
        if (key.kind == Key::Kind::Reach) {
            BodyPose pose = PoseAt(time);
            pose[Channel::Grip] = Vec3(0.0f);
            offset = {0.0f, -0.1f, 0.3f};
            // The joint that holds the ball should land on the key's value. Each pass adds 60% of
            // the remaining miss, turned into the chest's frame, then shortens the offset to the
            // arm's reach. If the joint followed the offset exactly, ten passes would leave
            // 0.4^10, about a ten-thousandth, of the miss. A target out of reach ends with the arm
            // at full stretch towards it.
            for (int pass = 0; pass < kReachPasses; ++pass) {
                pose[channel] = offset;
                const JointPoses joints = _solver.Solve(pose);
                offset += glm::inverse(joints.rotations[chest]) * (key.value - joints.positions[holder]) * 0.6f;
                offset *= std::min(1.0f, BodySolver::kArmReach / glm::length(offset));
            }
        }
        offsets.push_back({time, offset});
        lengths.push_back({time, Vec3(glm::length(offset))});
    }
    _curves[Slot(channel)] = KeyCurve(std::move(offsets));
    _armLengths[channel == Channel::LeftHand ? 0 : 1] = KeyCurve(std::move(lengths));
}

void Performance::ResolvePalm(Channel channel) {
    std::vector<KeyCurve::Point> angles;
    for (const auto& [millisecond, key] : _motion.keys[Slot(channel)]) {
        const float time = static_cast<float>(millisecond) / 1000.0f;
        // A zero key means no facing is asked for, and passes through as zero angles.
        const bool relaxed = key.value == Vec3(0.0f);
        angles.push_back({time, relaxed ? key.value : _solver.WristFacing(PoseAt(time), channel, key.value)});
    }
    _curves[Slot(channel)] = KeyCurve(std::move(angles));
}

// With both neighbouring keys in the air the foot travels with the body, so the local curve is
// used. If either rests, the world curve keeps it from sliding as the body moves on, and the
// result is brought back into the path's frame.
Vec3 Performance::FootAt(const FootCurves& foot, float time) const {
    Vec3 position = foot.world.At(time);
    const std::span<const KeyCurve::Point> keys = foot.world.Around(time);
    if (!keys.empty() && keys[1].time - keys[0].time > kShortestStep) {
        if (!keys[0].rests && !keys[1].rests) {
            return foot.local.At(time);
        }
        // A foot that changes its place steps there.
        const Vec3 step = keys[1].value - keys[0].value;
        // A step of 0.1 m lifts the foot 0.06 m at its midpoint; from 0.15 m on the lift stays at
        // 0.09 m. A higher keyed position wins.
        const float lift = std::min(kMaxStepLift, std::hypot(step.x, step.z) * 0.6f);
        const float progress = (time - keys[0].time) / (keys[1].time - keys[0].time);
        position.y = std::max(position.y, lift * std::sin(progress * std::numbers::pi_v<float>));
    }
    return _path.At(time).ToLocal(position);
}

BodyPose Performance::PoseAt(float time) const {
    constexpr float kBankMetresPerDegree = 0.012f;
    BodyPose pose;
    pose.gloved = _motion.gloved;
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        pose.values[channel] = _curves[channel].At(time);
    }
    pose[Channel::LeftFoot] = FootAt(_leftFoot, time);
    pose[Channel::RightFoot] = FootAt(_rightFoot, time);
    for (const Channel hand : {Channel::LeftHand, Channel::RightHand}) {
        const float length = _armLengths[hand == Channel::LeftHand ? 0 : 1].At(time).x;
        // Halfway between (0.5, 0, 0) and (0, 0.5, 0) a straight blend is only 0.354 long; the
        // length curve stretches it back to 0.5. The lower bound avoids dividing by zero.
        pose[hand] *= length / std::max(glm::length(pose[hand]), 1e-3f);
    }
    // The lean is added on top of the keys. Reaches and palms are solved through this method too,
    // so they already allow for it.
    pose[Channel::Hips].x += _motion.bank * kBankMetresPerDegree;
    pose[Channel::Pelvis].z += _motion.bank;
    pose[Channel::Chest].z += _motion.bank;
    return pose;
}

GroundFrame Performance::RootAt(float time) const {
    const GroundFrame frame = _path.At(time);
    const Vec3 shift = _curves[Slot(Channel::Shift)].At(time);
    // Shift is a ground offset: its y becomes z here.
    return {frame.ToWorld({shift.x, 0.0f, shift.y}), frame.bearing + _curves[Slot(Channel::Swivel)].At(time).x};
}

// The solver poses the body in the path's frame, so each joint is re-expressed from the root. A
// shift or swivel thus moves the root without moving the body in the world: with a shift of 0.2 in
// x and no swivel, each joint's x drops by 0.2.
JointPoses Performance::JointsAt(float time) const {
    JointPoses joints = _solver.Solve(PoseAt(time));
    const GroundFrame frame = _path.At(time);
    const GroundFrame root = RootAt(time);
    const engine::Quat turn = BearingRotation(frame.bearing - root.bearing);
    // The first joint is the root itself.
    for (std::size_t joint = 1; joint < joints.positions.size(); ++joint) {
        joints.positions[joint] = root.ToLocal(frame.ToWorld(joints.positions[joint]));
        joints.rotations[joint] = turn * joints.rotations[joint];
    }
    return joints;
}

}  // namespace bake
