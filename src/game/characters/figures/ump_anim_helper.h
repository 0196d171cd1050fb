#pragma once

#include "engine/core/data/enum.h"
#include "game/animation/animator/anim_data.h"
#include "game/animation/animator/animator_names.h"

namespace game {

/// The names in the umpires' animator, and the calls that code can ask of it.
class UmpAnimHelper {
public:
    ENGINE_NESTED_ENUM(AnimType, Out, FlyOut, Safe, Foul, Fair);

    /// Null for a value that is no call.
    static const AnimData* GetAnimData(AnimType type);

    static inline const int OutHash = ParameterName("umpire_out");
    static inline const int FlyOutHash = ParameterName("umpire_flyOut");
    static inline const int SafeHash = ParameterName("umpire_safe");
    static inline const int FoulHash = ParameterName("umpire_foul");
    static inline const int FairHash = ParameterName("umpire_fair");
};

}  // namespace game
