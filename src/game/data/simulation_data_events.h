#pragma once

#include "engine/core/lifetime/event.h"

namespace game {

class SimulationDataManager;

/// Raised as the league's database has been made, with the database, which hosts the routines that outlive a screen.
/// The clubs' uniforms begin to load then. Its handler is added as the program starts, so the event lasts as long as
/// the program rather than a run.
engine::Event<SimulationDataManager&>& OnSimulationDataMade();

}  // namespace game
