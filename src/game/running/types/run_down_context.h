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
    // Each value is read and set through the property of its name; the asset's data sets them, these defaults stand
    // for what it leaves out.

    /// The share of speed lost at each turn once a runner in a run-down tires.
    float _speedPenaltyPerTurn = 0.05f;
    /// The most speed, as a share, that a runner loses in a run-down.
    float _speedLossMaximum = 0.4f;
    /// Turns of direction before he tires.
    int _turnsBeforeSpeedLoss = 4;
    /// An advancing runner passes the limit for a run-down throw with this share of the base path still to go.
    float _baseToGainThrowPoint = 0.25f;
    /// A runner heading back passes it with this share still to go.
    float _baseToLoseThrowPoint = 0.33f;
    /// A run-down starts only while the runner is within this share of the base path from the base he left.
    float _distancePercentToTriggerRundown = 0.33f;
    /// The share of the base path given to the chance of an out by the lead throw of a run-down.
    float _distancePercentToTriggerLeadRundownThrow = 0.4f;
    /// Seconds added to two throws together when the defence weighs them against the runner.
    float _timeAddedToComboThrows = 0.6f;
};

}  // namespace game
