/*
 * Generates catches, dives, throws and tags by keying a few library poses at times measured from
 * the moment of contact. Standing, running and stretching catches shape a pose at the ball and
 * share one timeline for waiting, giving, gathering and recovering; dives and throws adjust a
 * library clip instead. Later keys refine earlier ones at the same time and channel, so the order
 * of the calls matters. Events such as "CatchBall" and "throwball" serve as time marks, and must
 * exist in a motion before its TimeOf is asked for them.
 */
#include "bake/animation/fielding_motions.h"

#include <algorithm>
#include <cmath>

namespace bake {

using engine::Vec3;

namespace {

/// How long before the catch the ball starts to be drawn into the hand.
constexpr float kPreCatchSeconds = 0.08f;
constexpr float kTransferSeconds = 0.26f;
constexpr float kRecoverySeconds = 0.6f;
/// After the catch the glove gives with the ball and the weight settles before the ball is brought in.
constexpr float kGiveSeconds = 0.11f;
constexpr engine::Vec3 kGloveGive{0.0f, 0.0f, -0.09f};
constexpr engine::Vec3 kHipsGive{0.0f, -0.025f, -0.02f};

const std::initializer_list<Channel> kFootChannels = {Channel::LeftFoot, Channel::RightFoot, Channel::LeftAnkle,
                                                      Channel::RightAnkle};

// Needs "CatchBall" to be in the motion already. A catch at 0.25 s is announced at 0.17 s; one
// sooner than 0.08 s would put the announcement before the motion starts.
void AnnounceCatch(Motion& motion) {
    motion.Event(motion.TimeOf("CatchBall") - kPreCatchSeconds, "PreCatchBall", 0, kPreCatchSeconds);
}

/// Shifts the weight and the glove towards a ball that is off to one side. To the right that is a backhand.
KeyPose ReachingSideways(KeyPose pose, float sideways, float forward) {
    const float stretch = std::abs(sideways);
    // The drop grows with the square of the reach, so small offsets hardly lower him: 0.5 to the
    // side moves the hips 0.19 across and 0.025 down, while 1.0 lowers them by 0.1.
    pose.Add(Channel::Hips, {sideways * 0.38f, -0.1f * stretch * stretch, forward * 0.5f});
    pose.Add(Channel::LeftHand, {sideways, 0.0f, forward - 0.12f * stretch});
    if (sideways > 0.0f) {
        pose.Add(Channel::Pelvis, {0.0f, 34.0f * stretch, 0.0f});
        pose.Add(Channel::Chest, {12.0f * stretch, 68.0f * stretch, 0.0f});
        pose.Add(Channel::RightFoot, {sideways * 0.42f, 0.0f, 0.0f})
            .Add(Channel::RightAnkle, {30.0f * stretch, 0.0f, 0.0f});
    } else if (sideways < 0.0f) {
        pose.Add(Channel::Pelvis, {0.0f, -14.0f * stretch, -6.0f * stretch});
        pose.Add(Channel::Chest, {0.0f, -22.0f * stretch, -14.0f * stretch});
        pose.Add(Channel::LeftFoot, {sideways * 0.42f, 0.0f, 0.0f})
            .Add(Channel::LeftAnkle, {-26.0f * stretch, 0.0f, 0.0f});
    }
    if (stretch > 0.0f) {
        // Uses the signed offset, so one line turns the head to either side. The free right hand
        // is set rather than added to, which discards where the pose had it.
        pose.Add(Channel::Head, {0.0f, 30.0f * sideways, 0.0f});
        pose.Set(Channel::RightHand, {0.2f, -0.34f, 0.08f}).Set(Channel::RightPalm, engine::kZero);
    }
    // The extra bend and the step of the left foot apply to a ball in front. A negative `forward`
    // still moves the hips and the glove, by the lines above.
    if (forward > 0.0f) {
        pose.Add(Channel::Chest, {20.0f * forward, 40.0f * forward, 0.0f})
            .Add(Channel::LeftFoot, {0.0f, 0.0f, forward});
    }
    return pose;
}

/// Halfway up from `low`, with the ball brought to the chest.
KeyPose Gathering(const MotionLibrary& library, const KeyPose& low) {
    const KeyPose holding = library.Pose("holding");
    KeyPose pose = library.Pose("hands_together");
    for (const Channel channel : {Channel::Hips, Channel::Pelvis, Channel::Chest, Channel::Head}) {
        // The trunk goes 62% of the way to "holding": hips at 0.40 under a holding height of 0.90
        // come up to 0.71. Hands and the other channels keep what "hands_together" gives them.
        pose.Set(channel, glm::mix(low.Get(channel), holding.Get(channel), 0.62f));
    }
    return pose;
}

/// The legs keep running under whatever the trunk does, and slow down after `brakeFrom`.
void KeepRunning(Motion& motion, int speedClass, float bearing, float brakeFrom) {
    // A quarter of the speed is left at the end of the motion, so a runner of class 2 goes from
    // 5.8 at `brakeFrom` to 1.45.
    constexpr float kSpeedLeft = 0.25f;
    const float speed = SpeedOfClass(speedClass);
    motion.At(brakeFrom, Channel::Move, {speed, bearing, 0.0f});
    motion.At(motion.duration, Channel::Move, {speed * kSpeedLeft, bearing, 0.0f});
    motion.strides.push_back({0.0f, motion.duration, Stride::Style::Legs, 0.6f});
}

// For a ball at 0.25 s the pose is held from 0.21 to 0.28, the give is at 0.36, the gathering at
// 0.51 and the end at 0.85. The extra keys of the callers are laid over this result.
Motion CatchThrough(const MotionLibrary& library, const KeyPose& atBall, float secondsToBall) {
    Motion motion;
    motion.gloved = true;
    motion.duration = secondsToBall + kRecoverySeconds;
    motion.At(0.0f, library.Pose("alert"));
    // The glove waits for the ball.
    motion.At(secondsToBall - 0.04f, atBall).At(secondsToBall + 0.03f, atBall);
    KeyPose give = atBall;
    give.Add(Channel::LeftHand, kGloveGive).Add(Channel::Hips, kHipsGive);
    // The feet are left out, so that the give of the glove and hips adds no foot keys of its own.
    motion.At(secondsToBall + kGiveSeconds, give.Without(kFootChannels));
    motion.At(secondsToBall + kTransferSeconds, Gathering(library, atBall));
    // The left foot is keyed home with the gathering and the right one 0.12 s later, so he doesn't
    // bring both in at once.
    motion.At(secondsToBall + kTransferSeconds, Channel::LeftFoot, engine::kZero, Key::Kind::Hold);
    motion.At(secondsToBall + kTransferSeconds + 0.12f, Channel::RightFoot, engine::kZero, Key::Kind::Hold);
    motion.At(motion.duration, library.Pose("holding"));
    motion.Event(secondsToBall, "CatchBall").Event(secondsToBall + kTransferSeconds, "switchhands_throw");
    AnnounceCatch(motion);
    return motion;
}

}  // namespace

float SpeedOfClass(int speedClass) {
    constexpr float kSpeeds[] = {0.0f, 3.2f, 5.8f};
    // The index isn't checked: `speedClass` has to be 0, 1 or 2.
    return kSpeeds[speedClass];
}

Motion CatchMotion(const MotionLibrary& library, const CatchShape& shape) {
    constexpr float kLowestRunningHips = 0.64f;
    constexpr float kHighestRunningHips = 0.92f;
    KeyPose atBall = ReachingSideways(library.Pose(shape.pose), shape.sideways, shape.forward);
    if (shape.speedClass > 0) {
        // A runner cannot squat, so he bends further instead.
        const Vec3 hips = atBall.Get(Channel::Hips);
        const float height = std::clamp(hips.y, kLowestRunningHips, kHighestRunningHips);
        atBall.Set(Channel::Hips, {hips.x * 0.5f, height, std::max(hips.z, -0.04f)});
        // Makes up in the chest for the height the hips were not allowed to lose. Hips at 0.50 are
        // raised to 0.64, and the missing 0.14 adds 15.4 degrees of bend; hips that were clamped
        // downwards add none.
        atBall.Add(Channel::Chest, {110.0f * std::max(height - hips.y, 0.0f), 0.0f, 0.0f});
    }
    Motion motion = CatchThrough(library, atBall, shape.secondsToBall);
    if (shape.speedClass > 0) {
        KeepRunning(motion, shape.speedClass, shape.travelBearing, shape.secondsToBall);
    }
    return motion;
}

Motion StretchCatchMotion(const MotionLibrary& library, Vec3 ball) {
    constexpr float kSecondsToBall = 0.3f;
    // Positive for a ball below 1.2, negative above it, and limited for balls under 0.2 or over
    // 1.7. At a height of 0.4 the stoop is 0.8, which lowers the hips by 0.128; at 1.5 it is -0.3
    // and they rise by 0.048.
    const float stoop = std::clamp(1.2f - ball.y, -0.5f, 1.0f);
    KeyPose atBall = library.Pose("catch_stretch");
    atBall.Set(Channel::LeftHand, ball, Key::Kind::Reach).Set(Channel::LeftPalm, {0.0f, 0.5f * std::abs(stoop), 0.9f});
    atBall.Add(Channel::Hips, {ball.x * 0.35f, -0.16f * stoop, 0.0f})
        .Add(Channel::LeftFoot, {ball.x * 0.7f, 0.0f, 0.0f});
    atBall.Add(Channel::Pelvis, {22.0f * stoop, 30.0f * ball.x, 0.0f})
        .Add(Channel::Chest, {42.0f * stoop, 45.0f * ball.x, 0.0f});
    Motion motion = CatchThrough(library, atBall, kSecondsToBall);
    // The back foot stays on the bag.
    motion.At(0.0f, Channel::RightFoot, atBall.Get(Channel::RightFoot));
    return motion;
}

Motion DiveMotion(const MotionLibrary& library, float ballHeight, int speedClass, float bearing) {
    constexpr float kLaunchSpeed = 4.5f;
    Motion motion = library.Get("Dive");
    const float toBall = motion.TimeOf("CatchBall");
    motion.At(toBall, Channel::LeftHand, {-0.08f, ballHeight, 1.12f}, Key::Kind::Reach);
    // The hips follow the ball at half its height: a ball at 0.4 puts them at 0.44, one on the
    // ground at 0.24.
    motion.At(toBall, Channel::Hips, {0.0f, 0.24f + 0.5f * ballHeight, 0.0f});
    motion.At(0.0f, Channel::Move, {SpeedOfClass(speedClass), bearing, 0.0f});
    // A standing fielder is brought up to 4.5 by 0.25 s, while a faster runner keeps his 5.8. Both
    // then slow through 3.6 to a stop at 0.85 s.
    motion.At(0.25f, Channel::Move, {std::max(SpeedOfClass(speedClass), kLaunchSpeed), bearing, 0.0f});
    motion.At(0.55f, Channel::Move, {kLaunchSpeed * 0.8f, bearing, 0.0f})
        .At(0.85f, Channel::Move, {0.0f, bearing, 0.0f});
    // Root motion is off until the catch, so the root takes up the body's turn only afterwards.
    motion.At(0.0f, Channel::Turn, engine::kZero).At(0.3f, Channel::Turn, {bearing, 0.0f, 0.0f});
    // Keyed at the same times as Turn with the opposite sign, so the two cancel while he is in
    // flight. Bringing this one back to zero by 0.9 s leaves the turn alone.
    motion.At(0.0f, Channel::Swivel, engine::kZero).At(0.3f, Channel::Swivel, {-bearing, 0.0f, 0.0f});
    motion.At(0.55f, Channel::Swivel, {-bearing, 0.0f, 0.0f}).At(0.9f, Channel::Swivel, engine::kZero);
    AnnounceCatch(motion);
    return motion;
}

Motion ThrowMotion(const MotionLibrary& library, const std::string& base, float bearing, float speed,
                   const std::string& startPose) {
    constexpr float kSecondsPerDegree = 0.2f / 180.0f;
    constexpr float kBrakingSeconds = 0.14f;
    constexpr float kGatherSeconds = 0.1f;
    // The longer need wins: a turn of 90 degrees takes 0.1 s, but braking from a run takes 0.14 s.
    // Standing and already facing the target gives no lead at all.
    const float lead = std::max(std::abs(bearing) * kSecondsPerDegree, speed > 0.0f ? kBrakingSeconds : 0.0f);

    Motion forward = library.Get(base);
    for (auto& keys : forward.keys) {
        // Drops the base clip's opening keys, so the body blends from `startPose` into the throw.
        // Without this they would compete with it at time zero when there is no lead, and
        // otherwise fix the old opening pose at `lead`.
        keys.erase(0);
    }
    Motion motion;
    motion.At(0.0f, library.Pose(startPose)).Play(forward, lead);
    if (speed > 0.0f) {
        motion.At(0.0f, Channel::Move, {speed, 0.0f, 0.0f}).At(lead + kGatherSeconds, Channel::Move, engine::kZero);
        motion.strides.push_back({0.0f, lead * 0.5f, Stride::Style::Legs, 0.1f});
    }

    // A fielder on a base throws without root motion, so the root turns only once the ball has gone.
    const float turned = lead + kGatherSeconds;
    const Vec3 turn(bearing, 0.0f, 0.0f);
    motion.At(0.0f, Channel::Turn, engine::kZero).At(turned, Channel::Turn, turn);
    motion.At(0.0f, Channel::Swivel, engine::kZero).At(turned, Channel::Swivel, -turn);
    // The counter-turn is held until 0.05 s after the release and is gone by "throw_end". Both
    // times are read from the combined motion, so they already include the lead.
    motion.At(motion.TimeOf("throwball") + 0.05f, Channel::Swivel, -turn);
    motion.At(motion.TimeOf("throw_end"), Channel::Swivel, engine::kZero);
    return motion;
}

Motion TagMotion(const MotionLibrary& library, const std::string& family, float secondsToTouch, int speedClass) {
    constexpr float kSweepSeconds = 0.22f;
    Motion motion;
    motion.gloved = true;
    motion.duration = secondsToTouch + kRecoverySeconds;
    KeyPose touch = library.Pose(family);
    touch.Set(Channel::LeftFoot, {-0.24f, 0.0f, 0.55f});
    motion.At(0.0f, library.Pose(family + "_in")).At(secondsToTouch, touch);
    motion.At(secondsToTouch + kSweepSeconds,
              library.Pose(family + "_out").Set(Channel::LeftFoot, touch.Get(Channel::LeftFoot)));
    motion.At(motion.duration, library.Pose("holding").Without(kFootChannels));
    motion.At(motion.duration, Channel::LeftFoot, {-0.2f, 0.0f, 0.14f});
    // Counted back from the end, not from the touch. With the touch at 0.3 s the motion lasts 0.9
    // s, the sweep is over at 0.52, the hands switch at 0.70 and the tag ends at 0.74.
    motion.Event(secondsToTouch, "tagpoint").Event(motion.duration - 0.2f, "switchhands_throw");
    motion.Event(motion.duration - 0.16f, "tagEnd");
    if (speedClass > 0) {
        KeepRunning(motion, speedClass, 0.0f, secondsToTouch);
    }
    return motion;
}

}  // namespace bake
