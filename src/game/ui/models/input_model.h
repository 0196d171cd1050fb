#pragma once

#include "game/input/input_utils.h"
#include "game/ui/models/model.h"

namespace game {

class InputModelData : public ModelData {
public:
    float DeadZone() const { return InputUtils::kJoystickDeadZoneForUINav; }
};

/// Tells the menus how far a stick has to be pushed.
class InputModel : public Model {
public:
    InputModelData& Data() { return _data; }
    float DeadZone() const { return _data.DeadZone(); }

private:
    InputModelData _data;
};

}  // namespace game
