#pragma once

namespace game::debug {

/// Whether the configuration file or the command line has switched the developers' tools on. False until the global
/// data object exists.
bool DebugFlagOn();

}  // namespace game::debug
