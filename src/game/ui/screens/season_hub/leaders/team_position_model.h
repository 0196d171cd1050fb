#pragma once

#include <map>

#include "game/data/players/positions.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// The positions that a position filter steps through, numbered as the roster positions of the same name.
ENGINE_ENUM(eTeamPosition, StartingPitcher, Catcher, FirstBase, SecondBase, ThirdBase, Shortstop, LeftField,
            CenterField, RightField, DesignatedHitter, OutFielder);

class TeamPositionModelData : public StepperModelData<eTeamPosition> {
public:
    TeamPositionModelData();

    std::map<eTeamPosition, eZarvoTeamPosition> TeamPositionLookup;
};

/// The position that every position filter shares, so that the choice survives from one screen to the next.
class TeamPositionModel : public StepperModel<eTeamPosition, TeamPositionModelData> {
public:
    TeamPositionModel();

    eZarvoTeamPosition CurrentZarvoTeamPosition();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
