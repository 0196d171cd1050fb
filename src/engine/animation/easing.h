#pragma once

#include "engine/core/data/enum.h"

namespace engine {

/// The shapes of a movement from a start value to an end value. The numbers are stored in content.
ENGINE_ENUM(eEase, Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad, EaseInCubic, EaseOutCubic,
            EaseInOutCubic, EaseOutInCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart, EaseInQuint,
            EaseOutQuint, EaseInOutQuint, EaseOutInQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
            EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc,
            EaseOutInCirc, EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic, EaseInBack, EaseOutBack,
            EaseInOutBack, EaseOutInBack, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce, Spring);

/// How lively `eEase::Spring` is.
struct SpringShape {
    float tension = 2.3f;
    float bounce = 1.2f;
};

/// The share of the movement done at `progress`, which is clamped to 0..1. Some kinds overshoot on the way.
float Ease(eEase kind, float progress, SpringShape spring = {});

/// The value `time` seconds into a movement from `start` by `change` that takes `duration` seconds.
float Ease(eEase kind, float time, float start, float change, float duration, SpringShape spring = {});

}  // namespace engine
