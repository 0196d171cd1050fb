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

    float _catchTypeStandingErrorRate = 0.0f;
    float _catchTypeReachingErrorRate = 0.0f;
    float _catchTypeJumpingErrorRate = 0.0f;
    float _catchTypeDivingErrorRate = 0.0f;
    float _catchTypeDivingMissRate = 0.0f;
    float _catchTypeStandingWallErrorRate = 0.0f;
    float _catchTypeGeneralStandingBarehandedErrorRate = 0.0f;
    float _catchTypeGeneralRunningBarehandedErrorRate = 0.0f;
    float _catchTypeReachingWallErrorRate = 0.0f;
    float _catchTypeJumpingWallErrorRate = 0.0f;
};

}  // namespace game
