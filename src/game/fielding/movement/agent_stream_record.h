#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace game {

/// What the simulating device streams of a moving figure after his place and pose: where he is heading and how fast.
struct AgentStreamRecord {
    static constexpr std::string_view kStreamName = "agent";
    static constexpr int kMaxMoveDirection = 256;
    static constexpr int kMaxMoveSpeed = 256;

    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Vector(self.direction, kMaxMoveDirection);
        fields.Short(self.speed, kMaxMoveSpeed);
        fields.Short(self.maxSpeed, kMaxMoveSpeed);
    }

    engine::Vec3 direction{};
    float speed = 0.0f;
    float maxSpeed = 0.0f;
};

}  // namespace game
