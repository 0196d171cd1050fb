/*
 * Names the states and parameters of the home-run sequence as integer hashes, and pairs two
 * locomotion types with states that start without a blend.
 */
#pragma once

#include "engine/core/data/enum.h"
#include "game/animation/animator/anim_data.h"
#include "game/animation/animator/animator_names.h"

namespace game {

/// The names in the animator of the home-run sequence.
class HomeRunAnimHelper {
public:
    ENGINE_NESTED_ENUM(AnimType, RunnerLocomotion, FielderLocomotion);

    // The result points into a shared table, so the caller must not delete it.
    static const AnimData* GetAnimData(AnimType type);

    static inline const int LocomotionStateHash = StateName("Base Layer.Runner.runnerLocomotion");
    static inline const int FielderIdleStateHash = StateName("Base Layer.Fielder.Idle");
    static inline const int ReactHash = ParameterName("react");
    static inline const int RandomHash = ParameterName("random");
    static inline const int CheerHomeHash = ParameterName("cheerHome");
};

}  // namespace game
