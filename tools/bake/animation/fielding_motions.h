#pragma once

#include "bake/animation/motion_library.h"

/// The families of catches, throws and tags: each makes all of its members from a few key poses.
namespace bake {

/// By the animator's "iRunningSpeed": 0 standing, 1 jogging, 2 running.
float SpeedOfClass(int speedClass);

struct CatchShape {
    /// The key pose that has the ball straight ahead.
    std::string pose;
    /// How far to the right of there the ball is.
    float sideways = 0.0f;
    float forward = 0.0f;
    int speedClass = 0;
    float secondsToBall = 0.25f;
    /// Degrees from his facing that he is moving.
    float travelBearing = 0.0f;
};

Motion CatchMotion(const MotionLibrary& library, const CatchShape& shape);
Motion StretchCatchMotion(const MotionLibrary& library, engine::Vec3 ball);
Motion DiveMotion(const MotionLibrary& library, float ballHeight, int speedClass, float bearing);
/// `base` throws towards +z; the result first gathers from `startPose` at a speed and turns to `bearing`.
Motion ThrowMotion(const MotionLibrary& library, const std::string& base, float bearing, float speed,
                   const std::string& startPose = "holding");
/// `family` is "tag_high" or "tag_low".
Motion TagMotion(const MotionLibrary& library, const std::string& family, float secondsToTouch, int speedClass);

}  // namespace bake
