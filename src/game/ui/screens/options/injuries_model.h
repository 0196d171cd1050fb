#pragma once

#include "game/data/mode_settings.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// How badly players get hurt in a season. It starts from the setting in force when it is first asked for.
class InjuriesModel : public StepperModel<eInjurySetting> {
public:
    InjuriesModel();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
