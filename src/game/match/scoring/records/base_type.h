#pragma once

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eBaseType, ke_None = -1, ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_HomePlate, ke_Count);

inline constexpr int kBaseCount = static_cast<int>(eBaseType::ke_Count);

/// Where a throw goes. The four bases have the values of their eBaseType.
ENGINE_ENUM(eThrowLocation, ke_None = -1, ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_HomePlate, ke_Cutoff,
            ke_PitchOut, ke_count);

ENGINE_ENUM(eThrowType, None, OutAttempt, FastOutAttempt, PickOff, RunDownAttempt, FakeThrow);

}  // namespace game
