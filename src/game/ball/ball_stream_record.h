#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "game/online/float_compression.h"

namespace game {

/// What the simulating device streams of the ball each tick: where it is, how it is drawn and who holds it.
struct BallStreamRecord {
    static constexpr std::string_view kStreamName = "ball";
    static constexpr int kMaxDistance = 256;
    static constexpr int kMaxVelocity = 256;
    static constexpr int kMaxScale = 8;
    static constexpr int kMaxMeshScale = 16;
    static constexpr int kMaxShadowScale = 16;
    /// The holder's position when nobody holds the ball.
    static constexpr int kNobody = -1;

    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Vector(self.position, kMaxDistance);
        fields.Vector(self.batVelocity, kMaxVelocity);
        fields.Vector(self.meshTurn, SerializeUtilities::kFullTurn);
        fields.Short(self.scale, kMaxScale);
        fields.Short(self.meshScale, kMaxMeshScale);
        fields.Short(self.shadowScale, kMaxShadowScale);
        fields.Flag(self.outside);
        // The holder is checked where he is looked up: any negative position is nobody.
        fields.Int(self.ownerPosition);
        fields.Int(self.ownerHand);
    }

    engine::Vec3 position{};
    engine::Vec3 batVelocity{};
    /// The mesh's rotation as Euler angles, in degrees.
    engine::Vec3 meshTurn{};
    float scale = 1.0f;
    float meshScale = 1.0f;
    float shadowScale = 1.0f;
    bool outside = false;
    std::int32_t ownerPosition = kNobody;
    std::int32_t ownerHand = kNobody;
};

}  // namespace game
