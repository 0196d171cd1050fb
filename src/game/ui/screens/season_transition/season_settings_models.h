#pragma once

#include "game/data/players/positions.h"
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

/// The position by which a list of players is narrowed, one step per position of a club.
class TeamPositionModel : public StepperModel<eZarvoTeamPosition> {
public:
    TeamPositionModel();
    std::vector<CommonButtonData> GetCommonDataArray() override;
    /// The position of the current step.
    eZarvoTeamPosition CurrentZarvoTeamPosition() { return GetValue(); }
};

}  // namespace game
