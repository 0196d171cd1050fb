#pragma once

#include "engine/core/math.h"

/// Marks drawn over the scene, for looking at positions and trajectories. A duration of 0 lasts one frame.
namespace framework::DebugExt {

inline constexpr engine::Color defaultColor = engine::kWhite;
inline constexpr float defaultPointSize = 1.0f;

void DrawLine(engine::Vec3 from, engine::Vec3 to, engine::Color color = defaultColor, float duration = 0.0f);
/// A cross along the three axes.
void DrawPoint(engine::Vec3 point, float size = defaultPointSize, engine::Color color = defaultColor,
               float duration = 0.0f);

}  // namespace framework::DebugExt
