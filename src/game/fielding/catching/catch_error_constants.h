#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

class Fielder;

/// How often, in per cent, each kind of catch is fumbled.
class CatchErrorConstants : public engine::Asset {
    ENGINE_DESCRIBED(CatchErrorConstants);

public:
    float CatchTypeStandingErrorRate() const { return _catchTypeStandingErrorRate; }
    void SetCatchTypeStandingErrorRate(float value) { _catchTypeStandingErrorRate = value; }
    float CatchTypeReachingErrorRate() const { return _catchTypeReachingErrorRate; }
    void SetCatchTypeReachingErrorRate(float value) { _catchTypeReachingErrorRate = value; }
    float CatchTypeJumpingErrorRate() const { return _catchTypeJumpingErrorRate; }
    void SetCatchTypeJumpingErrorRate(float value) { _catchTypeJumpingErrorRate = value; }
    float CatchTypeDivingErrorRate() const { return _catchTypeDivingErrorRate; }
    void SetCatchTypeDivingErrorRate(float value) { _catchTypeDivingErrorRate = value; }
    float CatchTypeDivingMissRate() const { return _catchTypeDivingMissRate; }
    void SetCatchTypeDivingMissRate(float value) { _catchTypeDivingMissRate = value; }
    float CatchTypeStandingWallErrorRate() const { return _catchTypeStandingWallErrorRate; }
    void SetCatchTypeStandingWallErrorRate(float value) { _catchTypeStandingWallErrorRate = value; }
    float CatchTypeGeneralStandingBarehandedErrorRate() const { return _catchTypeGeneralStandingBarehandedErrorRate; }
    void SetCatchTypeGeneralStandingBarehandedErrorRate(float value) {
        _catchTypeGeneralStandingBarehandedErrorRate = value;
    }
    float CatchTypeGeneralRunningBarehandedErrorRate() const { return _catchTypeGeneralRunningBarehandedErrorRate; }
    void SetCatchTypeGeneralRunningBarehandedErrorRate(float value) {
        _catchTypeGeneralRunningBarehandedErrorRate = value;
    }
    float CatchTypeReachingWallErrorRate() const { return _catchTypeReachingWallErrorRate; }
    void SetCatchTypeReachingWallErrorRate(float value) { _catchTypeReachingWallErrorRate = value; }
    float CatchTypeJumpingWallErrorRate() const { return _catchTypeJumpingWallErrorRate; }
    void SetCatchTypeJumpingWallErrorRate(float value) { _catchTypeJumpingWallErrorRate = value; }

    /// The probability of a clean catch.
    float GetCatchTypeErrorChance(const Fielder& fielder, eCatchType catchType, bool isWall, bool runningCatch,
                                  bool bareHanded) const;

private:
    float GetRate(eCatchType catchType, bool isWall, bool runningCatch, bool bareHanded) const;

public:
    // Per cent of each kind of catch that is fumbled; the asset's data sets them all.

    /// A gloved catch standing, not at a wall.
    float _catchTypeStandingErrorRate = 0.0f;
    /// A reaching catch, not at a wall.
    float _catchTypeReachingErrorRate = 0.0f;
    /// A jumping catch, not at a wall.
    float _catchTypeJumpingErrorRate = 0.0f;
    /// A diving catch.
    float _catchTypeDivingErrorRate = 0.0f;
    /// A diving catch that the ball passes cleanly by.
    float _catchTypeDivingMissRate = 0.0f;
    /// A catch standing at a wall.
    float _catchTypeStandingWallErrorRate = 0.0f;
    /// A bare-handed catch standing.
    float _catchTypeGeneralStandingBarehandedErrorRate = 0.0f;
    /// A bare-handed catch running.
    float _catchTypeGeneralRunningBarehandedErrorRate = 0.0f;
    /// A reaching catch at a wall.
    float _catchTypeReachingWallErrorRate = 0.0f;
    /// A jumping catch at a wall.
    float _catchTypeJumpingWallErrorRate = 0.0f;
};

}  // namespace game
