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
    float CatchTypeDivingMissRate() const { return _catchTypeDivingMissRate; }
    void SetCatchTypeDivingMissRate(float value) { _catchTypeDivingMissRate = value; }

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
