#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/characters/figures/character.h"
#include "game/online/float_compression.h"

namespace game {

/// What the simulating device streams of every figure on the field each tick: where he stands, which way he faces and
/// how fast his legs go.
struct PlayerStreamRecord {
    static constexpr std::string_view kStreamName = "player";
    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Vector(self.position, Character::_kMaxCharacterPosition);
        fields.Short(self.yaw, SerializeUtilities::kFullTurn);
        fields.Byte(self.runningSpeed, 1);
    }

    engine::Vec3 position{};
    /// Degrees about the up axis.
    float yaw = 0.0f;
    /// The animator's running speed, 0 to 1.
    float runningSpeed = 0.0f;
};

}  // namespace game
