/*
 * Binds the tuning values of a run-down, such as the speed lost by turning, the throw points and
 * the trigger distances, to the names the registry uses. Each name is a separate string, so
 * renaming a member does not change it.
 */
#include "game/running/run_down_context.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(RunDownContext, engine::Asset) {
    type.Field("_speedPenaltyPerTurn", &RunDownContext::_speedPenaltyPerTurn);
    type.Field("_speedLossMaximum", &RunDownContext::_speedLossMaximum);
    type.Field("_turnsBeforeSpeedLoss", &RunDownContext::_turnsBeforeSpeedLoss);
    type.Field("_baseToGainThrowPoint", &RunDownContext::_baseToGainThrowPoint);
    type.Field("_baseToLoseThrowPoint", &RunDownContext::_baseToLoseThrowPoint);
    type.Field("_distancePercentToTriggerRundown", &RunDownContext::_distancePercentToTriggerRundown);
    type.Field("_distancePercentToTriggerLeadRundownThrow", &RunDownContext::_distancePercentToTriggerLeadRundownThrow);
    type.Field("_timeAddedToComboThrows", &RunDownContext::_timeAddedToComboThrows);
}

}  // namespace game
