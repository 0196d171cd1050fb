#pragma once

#include "engine/core/data/enum.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// The pools of players that a franchise club may sign: free agents, legends of the past and modern alumni.
ENGINE_ENUM(eFreeAgentsPage, FreeAgents, AlumniLegends, AlumniModern);

class FreeAgentsModel : public StepperModel<eFreeAgentsPage> {
public:
    FreeAgentsModel()
        : StepperModel({eFreeAgentsPage::FreeAgents, eFreeAgentsPage::AlumniLegends, eFreeAgentsPage::AlumniModern}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
