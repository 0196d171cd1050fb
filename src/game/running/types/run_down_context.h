#pragma once

#include "engine/assets/asset.h"

namespace game {

/// Tuning of run-downs: how a runner tires, and the shares of the base path at which things happen.
class RunDownContext : public engine::Asset {
    ENGINE_DESCRIBED(RunDownContext);

public:
    float SpeedPenaltyPerTurn() const { return _speedPenaltyPerTurn; }
    void SetSpeedPenaltyPerTurn(float value) { _speedPenaltyPerTurn = value; }
    float SpeedLossMaximum() const { return _speedLossMaximum; }
    void SetSpeedLossMaximum(float value) { _speedLossMaximum = value; }
    int TurnsBeforeSpeedLoss() const { return _turnsBeforeSpeedLoss; }
    void SetTurnsBeforeSpeedLoss(int value) { _turnsBeforeSpeedLoss = value; }
    float BaseToGainThrowPoint() const { return _baseToGainThrowPoint; }
    void SetBaseToGainThrowPoint(float value) { _baseToGainThrowPoint = value; }
    float BaseToLoseThrowPoint() const { return _baseToLoseThrowPoint; }
    void SetBaseToLoseThrowPoint(float value) { _baseToLoseThrowPoint = value; }
    float DistancePercentToTriggerRundown() const { return _distancePercentToTriggerRundown; }
    void SetDistancePercentToTriggerRundown(float value) { _distancePercentToTriggerRundown = value; }
    float DistancePercentToTriggerLeadRundownThrow() const { return _distancePercentToTriggerLeadRundownThrow; }
    void SetDistancePercentToTriggerLeadRundownThrow(float value) { _distancePercentToTriggerLeadRundownThrow = value; }
    float TimeAddedToComboThrows() const { return _timeAddedToComboThrows; }
    void SetTimeAddedToComboThrows(float value) { _timeAddedToComboThrows = value; }

private:
    float _speedPenaltyPerTurn = 0.05f;
    float _speedLossMaximum = 0.4f;
    int _turnsBeforeSpeedLoss = 4;
    float _baseToGainThrowPoint = 0.25f;
    float _baseToLoseThrowPoint = 0.33f;
    float _distancePercentToTriggerRundown = 0.33f;
    float _distancePercentToTriggerLeadRundownThrow = 0.4f;
    float _timeAddedToComboThrows = 0.6f;
};

}  // namespace game
