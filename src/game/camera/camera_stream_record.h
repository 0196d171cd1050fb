#pragma once

#include <string_view>

namespace game {

/// What the simulating device streams of its cameras, in one byte: the shot and which side cameras are on. The observer
/// learns both from remote calls, so it reads the byte and keeps nothing.
struct CameraStreamRecord {
    static constexpr std::string_view kStreamName = "camera";
    /// The shot's number in six bits.
    static constexpr int kModeMask = 63;

    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        fields.Bits8([&](auto& bits) {
            bits.Flag(self.isThirdBaseCameraOn);
            bits.Flag(self.isFirstBaseCameraOn);
            bits.InRange(self.mode, 6, 0, 0, kModeMask, "shot");
        });
    }

    bool isThirdBaseCameraOn = false;
    bool isFirstBaseCameraOn = false;
    int mode = 0;
};

}  // namespace game
