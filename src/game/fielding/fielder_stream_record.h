#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// What the simulating device streams of a fielder after his moves: his idle pose, and the catcher's glove side.
struct FielderStreamRecord {
    static constexpr std::string_view kStreamName = "fielder";
    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Byte(self.idleBlend, 1);
        if (self.isCatcher) {
            fields.SignedByte(self.catchSide);
        }
    }

    /// Not streamed: the sender knows it from the fielder, the receiver from the record's number.
    bool isCatcher = false;
    /// The animator's idle blend, 0 to 1.
    float idleBlend = 0.0f;
    std::int8_t catchSide = 0;
};

}  // namespace game
