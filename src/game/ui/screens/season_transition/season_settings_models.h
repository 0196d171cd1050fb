#pragma once

#include "game/boot/mode_settings.h"
#include "game/data/players/positions.h"
#include "game/season/season_enums.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// How freely the computer's clubs trade in a franchise. It starts from the setting in force when first asked for.
class TradesModel : public StepperModel<eTradesSetting> {
public:
    TradesModel();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class SeasonTypeModelData : public StepperModelData<eSeasonType> {
public:
    SeasonTypeModelData();
};

/// The length of a new franchise's seasons: 162, 81 or 52 games.
class SeasonTypeModel : public StepperModel<eSeasonType, SeasonTypeModelData> {
public:
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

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
