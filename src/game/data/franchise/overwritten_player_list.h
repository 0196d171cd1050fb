#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

/// The ids that the shipped database has given to other people than it once did.
class OverwrittenPlayerList : public engine::Asset {
    ENGINE_DESCRIBED(OverwrittenPlayerList);

public:
    std::span<const int> GetIterator() const { return _overwrittenPlayers; }

private:
    std::vector<int> _overwrittenPlayers;
};

}  // namespace game
