#pragma once

#include "engine/core/math.h"

namespace game {

/// The uniform that a team wears in the match.
// TODO(characters): its textures, cut, numbers and helmet.
class UniformInfo {
public:
    engine::Color Color0;
    engine::Color Color1;
    engine::Color Color2;
};

}  // namespace game
