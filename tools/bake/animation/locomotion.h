#pragma once

#include "bake/animation/graph_builder.h"

namespace bake {

/// The speed that a "runningSpeed" of 1 stands for.
inline constexpr float kFullRunningSpeed = 8.57f;

enum class RootTravel { ByClip, ByCode };

/// Two steps at an even speed, facing +z and moving along `bearing`.
Motion GaitCycle(const MotionLibrary& library, float speed, float bearing = 0.0f,
                 Stride::Style style = Stride::Style::Full);

/// Standing, walking, jogging and sprinting by "runningSpeed", leaning into curves by "lean".
engine::AnimatorMotion LocomotionBlend(ClipStudio& studio, const std::string& standingClip, RootTravel travel);

/// The motion, turning to `bearing` between two times and travelling that way.
Motion TurnedTo(Motion motion, float bearing, float start, float end);

/// Steps round on the spot.
Motion TurnOnTheSpot(const MotionLibrary& library, int degrees);

}  // namespace bake
