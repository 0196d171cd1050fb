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

/// Orders and hashes devices by their numbers, for keyed collections; as a function object it is the order.
struct DeviceComparer {
    static constexpr bool Equals(Device x, Device y) { return x == y; }
    static constexpr int GetHashCode(Device obj) { return static_cast<int>(obj); }
    static constexpr bool LessThan(Device x, Device y) { return x < y; }
    static constexpr bool LessThanOrEquals(Device x, Device y) { return x <= y; }
    static constexpr bool GreaterThan(Device x, Device y) { return x > y; }
    static constexpr bool GreaterThanOrEquals(Device x, Device y) { return x >= y; }

    constexpr bool operator()(Device x, Device y) const { return LessThan(x, y); }
};

inline constexpr DeviceComparer deviceComparer{};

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
