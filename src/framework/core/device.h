#pragma once

#include <cstdint>

#include "engine/core/data/enum.h"

namespace framework {

/// Who drives a participant: a local input device, the online opponent or the computer.
ENGINE_ENUM(Device, Invalid = -1, LocalPadDevice1 = 0, LocalPadDevice2 = 1, LocalPadDevice3 = 2, LocalPadDevice4 = 3,
            NetworkDevice = 4, LocalUserCount = 4, Ai = 5, Count = 6);

namespace DeviceExt {

constexpr bool IsValid(Device device) {
    return device >= Device::LocalPadDevice1 && device < Device::Count;
}

constexpr bool IsLocalUser(Device device) {
    return device >= Device::LocalPadDevice1 && device < Device::LocalUserCount;
}

bool IsPrimary(Device device);
bool IsSecondary(Device device);

}  // namespace DeviceExt

/// The identifier of a physical device.
class HardwareDevice {
public:
    static constexpr std::uint64_t kInvalidHardwareDevice = ~std::uint64_t{0};

    constexpr HardwareDevice(std::uint64_t id = kInvalidHardwareDevice) : _hardwareDeviceId(id) {}
    constexpr operator std::uint64_t() const { return _hardwareDeviceId; }

private:
    std::uint64_t _hardwareDeviceId;
};

}  // namespace framework
