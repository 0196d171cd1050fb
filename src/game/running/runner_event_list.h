#pragma once

#include "engine/core/data/described.h"
#include "framework/scene/kelm_events.h"

namespace game {

enum class eRunnerEvent { Idle, Run };

/// What a runner's commands tell his state machine.
class RunnerEventList : public framework::Kelm_EventList<eRunnerEvent> {
    ENGINE_DESCRIBED(RunnerEventList);
};

}  // namespace game
