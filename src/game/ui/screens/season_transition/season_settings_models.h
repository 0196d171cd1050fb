#pragma once

#include "game/season/franchise/free_agent_pools.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// The stepper over the pools of players that a club may sign: free agents, legends of the past and modern alumni.
class FreeAgentsModel : public StepperModel<eFreeAgentsType> {
public:
    FreeAgentsModel()
        : StepperModel({eFreeAgentsType::FreeAgents, eFreeAgentsType::AlumniLegends, eFreeAgentsType::AlumniModern}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
