#pragma once

#include <string>

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eHandedness, None = -1, Left, Right, Switch);

/// The localized texts of a hand.
class HandednessExt {
public:
    static std::string GetHandednessString(eHandedness hand);
    /// The label of a starting pitcher.
    static std::string GetHandednessLongString(eHandedness hand);
};

}  // namespace game
