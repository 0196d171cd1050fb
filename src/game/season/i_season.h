#pragma once

#include "game/data/roster_type.h"

namespace game {

/// What a season and a postseason have in common.
// TODO(season): the whole contract.
class ISeason {
public:
    virtual ~ISeason() = default;
};

}  // namespace game
