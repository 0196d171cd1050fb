#pragma once

#include "game/ui/models/stepper_model.h"

namespace game {

class NumberOfRoundsModelData : public StepperModelData<int> {
public:
    NumberOfRoundsModelData() : StepperModelData({1, 2, 3}) {}
};

/// How many rounds a derby has; the bracket holds two to the power of it.
class NumberOfRoundsModel : public StepperModel<int, NumberOfRoundsModelData> {
public:
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class RoundTimeModelData : public StepperModelData<int> {
public:
    RoundTimeModelData() : StepperModelData({60, 120, 180, 240, 300}) {}
};

/// The seconds on the clock of each derby turn.
class RoundTimeModel : public StepperModel<int, RoundTimeModelData> {
public:
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
