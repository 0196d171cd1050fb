#pragma once

#include "bake/animation/motion.h"

namespace bake {

class GroundPath;

/// Seconds for two steps at this speed.
float GaitCycleSeconds(float speed, Stride::Style style);

/// Replaces the motion's keys inside the stride by the steps that carry it along `path` without a foot slipping.
void WriteStride(Motion& motion, const Stride& stride, const GroundPath& path);

}  // namespace bake
