#pragma once

#include <cstddef>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/data/players/positions.h"

namespace game {

class PositionStats {
    ENGINE_DESCRIBED(PositionStats);

public:
    float MaxThrowSpeed() const { return _maxThrowSpeed; }
    float MaxFastThrowSpeed() const { return _maxFastThrowSpeed; }
    float MaxThrowDistance() const { return _maxThrowDistance; }

private:
    /// Not read.
    float _maxThrowSpeed = 0.0f;
    /// Not read.
    float _maxFastThrowSpeed = 0.0f;
    /// The farthest that a fielder of this position throws.
    float _maxThrowDistance = 0.0f;
};

/// The throwing limits of the nine positions.
class PositionStatsList : public engine::Asset {
    ENGINE_DESCRIBED(PositionStatsList);

public:
    const PositionStats& GetPositionStats(eDefensePosition position) const {
        return _positionList.at(static_cast<std::size_t>(position));
    }

private:
    std::vector<PositionStats> _positionList;
};

}  // namespace game
