#pragma once

#include "game/animation/animator/animator_names.h"

namespace game {

/// The names that the animators of all characters share.
class CommonAnimHelper {
public:
    /// Degrees of a change of direction that counts as sharp.
    static constexpr float SharpTurnThreshold = 140.0f;

    static inline const int LeanHash = ParameterName("lean");
    static inline const int RandomHash = ParameterName("random");
    static inline const int RunSpeedHash = ParameterName("runningSpeed");
    static inline const int iRunningSpeedHash = ParameterName("iRunningSpeed");
    /// Set for a left-hander, on each device by itself.
    static inline const int MirrorHash = ParameterName("Mirror");
    static inline const int RunningStateTagHash = TagName("Running");
};

}  // namespace game
