#pragma once

#include "game/data/season_enums.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// The length of a new franchise's seasons: 162, 81 or 52 games. A full season until a screen changes it.
class SeasonTypeModel : public StepperModel<eSeasonType> {
public:
    SeasonTypeModel();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
