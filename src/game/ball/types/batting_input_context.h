#pragma once

#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/data/players/hit_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class HitTypeBonusProbabilityPair {
    ENGINE_DESCRIBED(HitTypeBonusProbabilityPair);

public:
    eHitType HitType() const { return _hitType; }
    void SetHitType(eHitType value) { _hitType = value; }
    float HitTypeProbability() const { return _hitTypeProbability; }
    void SetHitTypeProbability(float value) { _hitTypeProbability = value; }

private:
    /// The kind of batted ball that the bonus favours.
    eHitType _hitType = eHitType::SlowGroundBall;
    /// The chance added to that kind.
    float _hitTypeProbability = 0.0f;
};

class BattingInputProbability {
    ENGINE_DESCRIBED(BattingInputProbability);

public:
    game::HitQuality HitQuality() const { return _hitQuality; }
    void SetHitQuality(game::HitQuality value) { _hitQuality = value; }
    const std::vector<HitTypeBonusProbabilityPair>& HitTypeBonusProbabilityPairs() const {
        return _hitTypeBonusProbabilityPairs;
    }
    void SetHitTypeBonusProbabilityPairs(std::vector<HitTypeBonusProbabilityPair> value) {
        _hitTypeBonusProbabilityPairs = std::move(value);
    }

private:
    game::HitQuality _hitQuality = game::HitQuality::Bad;
    std::vector<HitTypeBonusProbabilityPair> _hitTypeBonusProbabilityPairs;
};

/// How holding the stick up or down during a swing bends the kind of hit.
class BattingInputContext : public engine::Asset {
    ENGINE_DESCRIBED(BattingInputContext);

public:
    /// In the order Bad, Okay, Good.
    const std::vector<BattingInputProbability>& BattingInputProbabilities() const { return _battingInputProbabilities; }
    void SetBattingInputProbabilities(std::vector<BattingInputProbability> value) {
        _battingInputProbabilities = std::move(value);
    }

private:
    std::vector<BattingInputProbability> _battingInputProbabilities;
};

}  // namespace game
