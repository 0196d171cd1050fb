#pragma once

#include "engine/core/math.h"

namespace utils::MathUtils {

/// Maps a value from one range to another; without `clamp` it extrapolates.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax, bool clamp);
/// One normally distributed sample from two uniform ones in [0, 1].
float BoxMuller(float random1, float random2, float average, float standardDeviation);
/// An easing that overshoots and settles, over a time from 0 to 1.
float Spring(float from, float to, float time);
engine::Vec3 Spring(engine::Vec3 from, engine::Vec3 to, float time);
float CubeRt(float value);
/// Whether two segments touch or cross; parallel ones never do.
bool LineIntersect2d(engine::Vec2 l1p1, engine::Vec2 l1p2, engine::Vec2 l2p1, engine::Vec2 l2p2);
/// A tie goes away from zero.
int ClosestNumberDivisibleBy(int n, int m);

}  // namespace utils::MathUtils
