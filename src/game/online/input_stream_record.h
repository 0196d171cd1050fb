#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/device.h"
#include "game/save/options.h"

namespace game {

/// What the observing device streams of its user's controller: his device, the pushed axes and the held buttons, and
/// how he fields.
struct InputStreamRecord {
    static constexpr std::string_view kStreamName = "input";
    static constexpr std::size_t kAxisCount = 4;
    static constexpr std::size_t kButtonCount = 14;

    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Int(
            self.device,
            [](int device) { return framework::DeviceExt::IsLocalUser(static_cast<framework::Device>(device)); },
            "device");
        for (auto& axis : self.axes) {
            fields.Byte(axis, 1);
        }
        // The first button in the highest bit.
        fields.Bits16([&](auto& bits) {
            for (std::size_t i = kButtonCount; i-- > 0;) {
                bits.Flag(self.buttons[i]);
            }
        });
        fields.Bits8([&](auto& bits) {
            bits.InRange(self.scheme, 8, 0, eFielderControlScheme::None, eFielderControlScheme::Both, "control scheme");
        });
    }

    std::int32_t device = 0;
    /// Each from -1 to 1.
    std::array<float, kAxisCount> axes{};
    std::array<bool, kButtonCount> buttons{};
    eFielderControlScheme scheme = eFielderControlScheme::Modern;
};

}  // namespace game
