#pragma once

#include "engine/core/data/enum.h"
#include "game/animation/animator/animator_names.h"

namespace game {

class AnimatorBridge;

/// The moods of a player's face.
class FacialAnimHelper {
public:
    ENGINE_NESTED_ENUM(AnimType, Default, Concentrated, Sad, Happy, Excited, Suprised, Frustrated);

    /// `bridge` is that of the character whose face changes.
    static void UpdateFacialMood(AnimType type, AnimatorBridge& bridge);

    static inline const int iMoodHash = ParameterName("iMood");
    static inline const int changeMoodHash = ParameterName("changeMood");
};

}  // namespace game
