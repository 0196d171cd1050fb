#pragma once

#include "engine/core/lifetime/event.h"

// What the global data tells the floors above it of its life. The handlers are added as the program starts, so the
// events last as long as the program rather than a run.

namespace game {

struct ConfigurationFile;
class GlobalData;
class Session;

/// Raised with true as the global data is enabled or the program comes back from a pause, and with false as the global
/// data is disabled or the program pauses. The analytics collect the program's lifecycle data while it is true.
engine::Event<bool>& OnGlobalDataActive();

/// Raised as the global data has made the session of local users, before anyone else can reach the session: the
/// start-up follows it there for the overlay and the rich presence, so that the loading icon goes before anyone else
/// hears that the session is ready.
engine::Event<GlobalData&, Session&>& OnGlobalDataSessionMade();

/// Raised last as the global data starts, once it has read the configuration file and started the debug tools: the
/// start-up sets up the graphics quality then.
engine::Event<const ConfigurationFile&>& OnGlobalDataStarted();

}  // namespace game
