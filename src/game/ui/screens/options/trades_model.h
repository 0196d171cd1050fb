#pragma once

#include "game/data/mode_settings.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// How freely the computer's clubs trade with the player's in a franchise: unrestricted, limited or strict. It starts
/// from the setting in force when it is first asked for.
class TradesModel : public StepperModel<eTradesSetting> {
public:
    TradesModel();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
