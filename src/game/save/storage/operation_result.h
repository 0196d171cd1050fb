#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// How a read or a write of a save file ended. Four codes have two names.
ENGINE_ENUM(eOperationResult, Success = 0, AccessDenied = 1, NoSpace = 1, InvalidName = 2, Pending = 2, NoData = 3,
            InvalidUserBuffer = 3, NotEnoughMemory = 4, BindError = 4, Corrupted = 5, Other = 6, DeviceRemoved = 13);

}  // namespace game
