/*
 * Lists the run-down tuning as named fields for the asset's data to fill; one that the data leaves
 * out keeps the default from the header.
 */
#include "game/running/types/run_down_context.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(RunDownContext, engine::Asset) {
    ENGINE_FIELD(_speedPenaltyPerTurn);
    ENGINE_FIELD(_speedLossMaximum);
    ENGINE_FIELD(_turnsBeforeSpeedLoss);
    ENGINE_FIELD(_baseToGainThrowPoint);
    ENGINE_FIELD(_baseToLoseThrowPoint);
    ENGINE_FIELD(_distancePercentToTriggerRundown);
    ENGINE_FIELD(_distancePercentToTriggerLeadRundownThrow);
    ENGINE_FIELD(_timeAddedToComboThrows);
}

}  // namespace game
