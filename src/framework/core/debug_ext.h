#pragma once

#include <vector>

#include "engine/core/math.h"

/// Lines drawn over the scene, without a depth test, for looking at positions and trajectories.
namespace framework::DebugExt {

inline constexpr engine::Color defaultColor = engine::kWhite;
inline constexpr float defaultPointSize = 1.0f;

struct DebugLine {
    engine::Vec3 from;
    engine::Vec3 to;
    engine::Color color;
    /// The game time until which it shows, once its first frame is over.
    float endTime;
    int frame;
};

/// A duration of 0 lasts one frame.
void DrawLine(engine::Vec3 from, engine::Vec3 to, engine::Color color = defaultColor, float duration = 0.0f);
/// A cross along the three axes.
void DrawPoint(engine::Vec3 point, float size = defaultPointSize, engine::Color color = defaultColor,
               float duration = 0.0f);
/// What a debug overlay has to draw now.
const std::vector<DebugLine>& CurrentLines();

}  // namespace framework::DebugExt
