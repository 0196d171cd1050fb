#pragma once

#include "engine/core/lifetime/event.h"

namespace game {

/// Raised with true as the global data is enabled or the program comes back from a pause, and with false as the global
/// data is disabled or the program pauses. The analytics collect the program's lifecycle data while it is true. Its
/// handler is added as the program starts, so the event lasts as long as the program rather than a run.
engine::Event<bool>& OnGlobalDataActive();

}  // namespace game
