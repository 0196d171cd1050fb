/*
 * Describes walking, running and turning as motions and arranges the recorded gaits in a blend
 * tree. GaitCycle gives one loop at a fixed speed, and LocomotionBlend records it at a range of
 * speeds and leans. TurnedTo redirects an existing motion, and TurnOnTheSpot builds a standing
 * turn on top of it.
 */
#include "bake/animation/locomotion.h"

#include <cmath>

#include "bake/animation/gait.h"

namespace bake {

Motion GaitCycle(const MotionLibrary& library, float speed, float bearing, Stride::Style style) {
    Motion motion;
    motion.name = fmt::format("Gait_{:.1f}_{}", speed, bearing);
    motion.duration = GaitCycleSeconds(speed, style);
    motion.loops = true;
    // A single key holds for the whole curve, so the pose and the velocity stay constant and the
    // steps come from the stride alone.
    motion.At(0.0f, library.Pose("running")).At(0.0f, Channel::Move, {speed, bearing, 0.0f});
    motion.strides.push_back({0.0f, motion.duration, style});
    return motion;
}

engine::AnimatorMotion LocomotionBlend(ClipStudio& studio, const std::string& standingClip, RootTravel travel) {
    constexpr float kSpeeds[] = {0.3f, 1.3f, 2.2f, 3.4f, 4.7f, 6.5f, kFullRunningSpeed, 10.5f};
    constexpr float kSlowestBanking = 4.0f;
    constexpr float kBankDegrees = 9.0f;
    const auto record = [&](float speed, float lean) {
        Motion cycle = GaitCycle(studio.Library(), speed);
        cycle.bank = lean * kBankDegrees;
        // The suffix keeps the names of the three leans at one speed apart.
        cycle.name += lean == 0.0f ? "" : (lean < 0.0f ? "_Left" : "_Right");
        return travel == RootTravel::ByClip ? studio.Record(cycle) : studio.RecordInPlace(cycle);
    };

    engine::AnimatorMotion blend = BlendAlong("runningSpeed", {{0.0f, standingClip}});
    for (const float speed : kSpeeds) {
        engine::AnimatorMotion gait;
        // Below 4 a speed has one upright clip. From 4.7 up it is a nested blend of three clips,
        // banked by -9, 0 and 9 degrees.
        if (speed < kSlowestBanking) {
            gait.clip = record(speed, 0.0f);
        } else {
            gait = BlendAlong(
                "lean", {{-1.0f, record(speed, -1.0f)}, {0.0f, record(speed, 0.0f)}, {1.0f, record(speed, 1.0f)}});
        }
        // Places the gait in units of "runningSpeed": 4.7 lands at about 0.55 and 10.5 at about
        // 1.23, beyond full speed.
        gait.position.x = speed / kFullRunningSpeed;
        blend.children.push_back(std::move(gait));
    }
    return blend;
}

Motion TurnedTo(Motion motion, float bearing, float start, float end) {
    motion.name += fmt::format("_{}", bearing);
    motion.At(start, Channel::Turn, engine::kZero).At(end, Channel::Turn, {bearing, 0.0f, 0.0f});
    for (auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(Channel::Move)]) {
        // Move bearings are given in the starting frame and do not follow Turn, so they are turned
        // as well. This applies to every Move key, so the figure travels the new way even before
        // `start`.
        key.value.y += bearing;
    }
    return motion;
}

Motion TurnOnTheSpot(const MotionLibrary& library, int degrees) {
    constexpr float kSecondsPerDegree = 1.0f / 500.0f;
    const auto bearing = static_cast<float>(degrees);
    // A turn of 90 degrees either way takes 0.3 + 0.18 = 0.48 seconds, and the clip lasts 0.63,
    // which leaves 0.15 to settle into the standing pose.
    const float turning = 0.3f + std::abs(bearing) * kSecondsPerDegree;
    Motion motion;
    motion.name = "Turn";
    motion.duration = turning + 0.15f;
    motion.At(0.0f, library.Pose("stand")).At(motion.duration, library.Pose("stand"));
    motion.At(turning * 0.4f, Channel::Head, {0.0f, bearing * 0.3f, 0.0f});
    motion.At(turning * 0.5f, Channel::Hips, {0.0f, 0.89f, 0.0f});
    // The foot on the inside of the turn steps first.
    motion.strides.push_back({0.05f, turning, Stride::Style::Shuffle, degrees < 0 ? 0.5f : 0.0f});
    // Any turning during the fade into the clip would be partly lost.
    return TurnedTo(motion, bearing, 0.08f, turning);
}

}  // namespace bake
