/*
 * Generates leg, trunk and arm movement for a stride along a ground path. The path's speed selects
 * a gait shape, and summing its cycle rate gives a phase over time from which footprints, swings
 * and trunk motion are derived. Whole phases are landings of the left foot and half phases those
 * of the right, a convention shared by the pose and the footprint events. WriteStride clears the
 * channels that the style drives and then samples the poses into the motion.
 */
#include "bake/animation/gait.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "bake/animation/ground_path.h"

namespace bake {

using engine::Vec3;

namespace {

constexpr float kGaitStep = 1.0f / 120.0f;
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2.0f * kHalfTurn;

/// How a person moves at one speed.
struct GaitShape {
    float speed;
    float cycleSeconds;
    float groundShare;  ///< Part of the cycle that a foot is on the ground.
    float footLift;
    float heelKick;
    float halfWidth;
    float hipHeight;
    float bounce;  ///< Positive dips over the standing leg, as in running; negative vaults over it, as in walking.
    float lean;
    float armSwing;
    float elbowBend;
};

// Rows must stay in order of rising speed with no speed repeated: the lookup walks upwards and
// divides by the difference between neighbours.
constexpr GaitShape kGaitShapes[] = {
    {0.0f, 0.80f, 0.60f, 0.07f, 15.0f, 0.13f, 0.925f, 0.000f, 2.0f, 3.0f, 22.0f},
    {1.3f, 1.00f, 0.58f, 0.09f, 45.0f, 0.10f, 0.915f, -0.014f, 4.0f, 22.0f, 24.0f},
    {2.2f, 0.76f, 0.42f, 0.17f, 55.0f, 0.09f, 0.900f, 0.020f, 8.0f, 24.0f, 76.0f},
    {4.7f, 0.64f, 0.27f, 0.36f, 85.0f, 0.08f, 0.895f, 0.036f, 14.0f, 42.0f, 90.0f},
    {8.6f, 0.48f, 0.21f, 0.52f, 110.0f, 0.07f, 0.880f, 0.030f, 24.0f, 66.0f, 90.0f},
};
constexpr GaitShape kShuffleShape = {0.0f, 0.40f, 0.45f, 0.08f, 20.0f, 0.25f, 0.85f, 0.0f, 0.0f, 0.0f, 0.0f};
/// A runner whose trunk is busy keeps his feet low.
constexpr float kBusyLiftShare = 0.55f;

// Blends the two rows around the speed: 3.45 lies halfway between 2.2 and 4.7 and gets a cycle of
// 0.70 s. Speeds outside the table take its first or last row, and a shuffle ignores the speed
// altogether.
GaitShape ShapeAt(float speed, Stride::Style style) {
    if (style == Stride::Style::Shuffle) {
        return kShuffleShape;
    }
    std::size_t upper = 1;
    while (upper + 1 < std::size(kGaitShapes) && kGaitShapes[upper].speed < speed) {
        ++upper;
    }
    const GaitShape& slow = kGaitShapes[upper - 1];
    const GaitShape& fast = kGaitShapes[upper];
    const float t = std::clamp((speed - slow.speed) / (fast.speed - slow.speed), 0.0f, 1.0f);
    GaitShape shape{};
    for (const auto field : {&GaitShape::speed, &GaitShape::cycleSeconds, &GaitShape::groundShare, &GaitShape::footLift,
                             &GaitShape::heelKick, &GaitShape::halfWidth, &GaitShape::hipHeight, &GaitShape::bounce,
                             &GaitShape::lean, &GaitShape::armSwing, &GaitShape::elbowBend}) {
        shape.*field = std::lerp(slow.*field, fast.*field, t);
    }
    if (style == Stride::Style::Legs) {
        shape.footLift *= kBusyLiftShare;
        shape.heelKick *= kBusyLiftShare;
        shape.halfWidth += 0.05f;
    }
    return shape;
}

/// Lays footprints along a path and poses the body between them.
class Walker {
public:
    // Sums the phase in small steps because the cycle length changes with speed along the path.
    // The table has at least two entries even for a stride of no length, which PhaseAt and TimeAt
    // rely on to interpolate.
    Walker(const Stride& stride, const GroundPath& path) : _stride(stride), _path(path), _phases{stride.phase} {
        const int steps = static_cast<int>(std::ceil((stride.end - stride.start) / kGaitStep)) + 1;
        for (int step = 0; step < steps; ++step) {
            const float time = stride.start + static_cast<float>(step) * kGaitStep;
            _phases.push_back(_phases.back() + kGaitStep / Shape(time).cycleSeconds);
        }
    }

    /// When each foot comes down inside the stride: the left foot as 1, the right as 2.
    std::vector<std::pair<float, int>> Landings() const {
        std::vector<std::pair<float, int>> landings;
        // Starts at or before the first phase and steps by half cycles, so the test below drops
        // what lies before the stride. With a starting phase of 0.6, 0.0 and 0.5 are skipped and
        // the left foot at 1.0 is the first landing.
        for (float phase = std::floor(_phases.front()); phase <= _phases.back(); phase += 0.5f) {
            const float time = TimeAt(phase);
            if (phase > _phases.front() && time > _stride.start && time < _stride.end) {
                landings.emplace_back(time, std::fmod(phase, 1.0f) == 0.0f ? 1 : 2);
            }
        }
        return landings;
    }

    KeyPose PoseAt(float time) const {
        KeyPose pose;
        PlaceFoot(pose, time, -1.0f);
        PlaceFoot(pose, time, 1.0f);
        if (_stride.style == Stride::Style::Full || _stride.style == Stride::Style::Carry) {
            PoseTrunk(pose, time);
        }
        if (_stride.style == Stride::Style::Full) {
            SwingArm(pose, time, -1.0f);
            SwingArm(pose, time, 1.0f);
        }
        return pose;
    }

private:
    struct Footprint {
        Vec3 position;
        float bearing;
        float groundShare;
    };

    GaitShape Shape(float time) const { return ShapeAt(_path.SpeedAt(time), _stride.style); }

    float PhaseAt(float time) const {
        const float place = (time - _stride.start) / kGaitStep;
        // Stops at the last pair of entries, but `place` itself is not limited, so times outside
        // the stride continue at the rate of the nearest step.
        const auto index = std::min(static_cast<std::size_t>(std::max(place, 0.0f)), _phases.size() - 2);
        return std::lerp(_phases[index], _phases[index + 1], place - static_cast<float>(index));
    }

    // The inverse of PhaseAt, which needs phases that strictly rise. Clamping the iterator keeps a
    // valid pair for phases beyond the table, and these are extrapolated: a foot standing at the
    // start of the stride may have landed before it.
    float TimeAt(float phase) const {
        const auto next = std::clamp(std::ranges::upper_bound(_phases, phase), _phases.begin() + 1, _phases.end() - 1);
        const float place = static_cast<float>(next - _phases.begin() - 1) + (phase - next[-1]) / (*next - next[-1]);
        return _stride.start + place * kGaitStep;
    }

    Footprint FootprintAt(float landingPhase, float side) const {
        const GaitShape shape = Shape(TimeAt(landingPhase));
        // The print is placed from where the body will be halfway through the contact, not at the
        // landing. The foot therefore comes down ahead of the body and leaves the ground behind
        // it.
        const GroundFrame frame = _path.At(TimeAt(landingPhase + shape.groundShare * 0.5f));
        const float ahead = std::lerp(0.11f, 0.02f, std::min(shape.speed / 5.0f, 1.0f));
        return {frame.ToWorld({side * shape.halfWidth, 0.0f, ahead}), frame.bearing + side * 6.0f, shape.groundShare};
    }

    void PlaceFoot(KeyPose& pose, float time, float side) const {
        constexpr float kPushOffShare = 0.55f;
        const GaitShape shape = Shape(time);
        const float offset = side < 0.0f ? 0.0f : 0.5f;
        // Finds the latest landing of this foot. At phase 2.3 the left foot landed at 2.0 and is
        // 0.3 into its cycle; the right landed at 1.5 and is 0.8 in, so at a walk with a ground
        // share of 0.58 the left stands while the right swings.
        const float landing = std::floor(PhaseAt(time) - offset) + offset;
        const float progress = PhaseAt(time) - landing;
        const Footprint last = FootprintAt(landing, side);

        Vec3 position = last.position;
        float bearing = last.bearing;
        // Reaches the push-off share of the kick exactly when contact ends, which is where the
        // swing's formula starts, so the heel doesn't jump as the foot leaves the ground.
        float heel = kPushOffShare * shape.heelKick * glm::smoothstep(0.45f, 1.0f, progress / last.groundShare);
        if (progress > last.groundShare) {
            const Footprint next = FootprintAt(landing + 1.0f, side);
            const float swing = (progress - last.groundShare) / (1.0f - last.groundShare);
            const float along = glm::smoothstep(0.0f, 1.0f, swing);
            position = glm::mix(last.position, next.position, along);
            // The exponent brings the top of the arc forward to about 0.42 of the swing, and the
            // height is zero at both ends. It is set after the mix because that line would
            // overwrite it.
            position.y = shape.footLift * std::sin(kHalfTurn * std::pow(swing, 0.8f));
            bearing = std::lerp(last.bearing, next.bearing, along);
            heel = shape.heelKick * std::lerp(kPushOffShare, 1.0f, glm::smoothstep(0.0f, 0.25f, swing)) *
                   (1.0f - glm::smoothstep(0.25f, 0.92f, swing));
        }
        const GroundFrame frame = _path.At(time);
        // The print is fixed on the ground, so expressing it in the body's moving frame is what
        // carries a standing foot backwards and keeps it from sliding.
        pose.Set(side < 0.0f ? Channel::LeftFoot : Channel::RightFoot, frame.ToLocal(position));
        pose.Set(side < 0.0f ? Channel::LeftAnkle : Channel::RightAnkle, {bearing - frame.bearing, heel, 0.0f});
    }

    /// 1 when the left leg is furthest forward, -1 when the right is.
    float Scissor(float time) const {
        // At a walk the left foot lands with a ground share of 0.58, which makes the angle -90
        // degrees and the result 1.
        return -std::sin(kFullTurn * (PhaseAt(time) - Shape(time).groundShare * 0.5f + 0.04f));
    }

    void PoseTrunk(KeyPose& pose, float time) const {
        constexpr float kLeanPerAcceleration = 1.3f;
        const GaitShape shape = Shape(time);
        const float overLeftFoot = kFullTurn * (PhaseAt(time) - shape.groundShare * 0.5f);
        // Measured over 0.1 s to either side, so he leans into a change of speed slightly before
        // it comes. Going from 2 to 3 in that window is an acceleration of 5 and adds 6.5 degrees;
        // braking leans him back, and 14 is the limit both ways.
        const float acceleration = (_path.SpeedAt(time + 0.1f) - _path.SpeedAt(time - 0.1f)) / 0.2f;
        const float lean = shape.lean + std::clamp(acceleration * kLeanPerAcceleration, -14.0f, 14.0f);
        const float twist = Scissor(time) * shape.armSwing;
        // Sideways the hips sway once per cycle, towards the standing foot. The height uses twice
        // the angle because he passes over a leg twice per cycle.
        pose.Set(Channel::Hips, {-0.015f * std::cos(overLeftFoot),
                                 shape.hipHeight - shape.bounce * std::cos(2.0f * overLeftFoot), 0.003f * lean});
        pose.Set(Channel::Pelvis, {lean * 0.7f, twist * 0.14f, 2.0f * std::cos(overLeftFoot)});
        // The chest twists against the pelvis, so the shoulders oppose the hips.
        pose.Set(Channel::Chest, {lean, -twist * 0.24f, -1.5f * std::cos(overLeftFoot)});
    }

    void SwingArm(KeyPose& pose, float time, float side) const {
        constexpr float kUpperArm = 0.29f;
        constexpr float kForearm = 0.26f;
        const GaitShape shape = Shape(time);
        // The sign makes each arm swing against the leg on its own side: with the left leg
        // forward, the left arm is back.
        const float forward = side * Scissor(time);
        const float shoulder = glm::radians(shape.armSwing * (forward - 0.2f) + shape.lean * 0.3f);
        // Measured from hanging straight down, like the shoulder, so the elbow's bend is added to
        // it. The bend tightens as the arm comes forward: 90 becomes 108 in front and 72 behind.
        const float forearm = shoulder + glm::radians(shape.elbowBend * (1.0f + 0.2f * forward));
        // Draws the hand inwards as it comes forward; an elbow bend of 90 takes it from 0.05 on
        // its own side to 0.04 past the middle.
        const float across = 0.05f - 0.001f * shape.elbowBend * std::max(forward, 0.0f);
        pose.Set(side < 0.0f ? Channel::LeftHand : Channel::RightHand,
                 {side * across, -kUpperArm * std::cos(shoulder) - kForearm * std::cos(forearm),
                  kUpperArm * std::sin(shoulder) + kForearm * std::sin(forearm)});
        pose.Set(side < 0.0f ? Channel::LeftPalm : Channel::RightPalm, Vec3(0.0f));
    }

    Stride _stride;
    // Held by reference, so the path has to outlive the walker; the stride is copied.
    const GroundPath& _path;
    std::vector<float> _phases;
};

}  // namespace

float GaitCycleSeconds(float speed, Stride::Style style) {
    return ShapeAt(speed, style).cycleSeconds;
}

void WriteStride(Motion& motion, const Stride& stride, const GroundPath& path) {
    constexpr int kKeyMilliseconds = 5;
    const Walker walker(stride, path);
    const int first = static_cast<int>(std::lround(stride.start * 1000.0f));
    const int last = static_cast<int>(std::lround(stride.end * 1000.0f));
    // Sampled just to learn which channels this style drives. Those are cleared over the stride,
    // both ends included, while a Legs stride leaves the trunk and arm keys of the motion alone.
    const KeyPose driven = walker.PoseAt(stride.start);
    for (const auto& [channel, key] : driven.Keys()) {
        auto& keys = motion.keys[static_cast<std::size_t>(channel)];
        keys.erase(keys.lower_bound(first), keys.upper_bound(last));
    }
    // Runs past the end by less than one step and clamps the time, so the last key falls exactly
    // on the end: a stride from 0 to 12 ms is keyed at 0, 5, 10 and 12.
    for (int millisecond = first; millisecond < last + kKeyMilliseconds; millisecond += kKeyMilliseconds) {
        const float time = static_cast<float>(std::min(millisecond, last)) / 1000.0f;
        motion.At(time, walker.PoseAt(time));
    }
    // A runner's feet kick up the ground where they land; a fielder's short steps do not.
    if (stride.style == Stride::Style::Full || stride.style == Stride::Style::Carry) {
        for (const auto& [time, foot] : walker.Landings()) {
            motion.Event(time, "placeFootprint", foot);
        }
    }
}

}  // namespace bake
