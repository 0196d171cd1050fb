/*
 * Pins down how device numbers are judged, compared and ordered, and how a hardware device is told
 * apart by its 64-bit identifier. The validity checks walk a table of numbers and expected
 * answers. The primary and secondary checks read the users' devices through the shared GameHooks,
 * so that test swaps the hooks and must put them back. The comparer is called directly first and
 * then used as the ordering of a std::map.
 */
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "framework/core/device.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

TEST(Devices, EachNumberIsAskedWhetherItIsADeviceAndWhetherItIsLocal) {
    struct Case {
        Device device;
        bool valid;
        bool local;
    };
    // Invalid is -1 and Ai is 5, so the casts to -2 and 7 probe both sides of the valid range.
    // LocalUserCount has the same number as NetworkDevice, which is why it is valid but not local.
    const Case cases[] = {
        {Device::Invalid, false, false},         {Device::LocalPadDevice1, true, true},
        {Device::LocalPadDevice4, true, true},   {Device::NetworkDevice, true, false},
        {Device::LocalUserCount, true, false},   {Device::Ai, true, false},
        {Device::Count, false, false},           {static_cast<Device>(7), false, false},
        {static_cast<Device>(-2), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceExt::IsValid(c.device), c.valid) << static_cast<int>(c.device);
        EXPECT_EQ(DeviceExt::IsLocalUser(c.device), c.local) << static_cast<int>(c.device);
    }
}

TEST(Devices, NoDeviceIsThePrimaryOrSecondaryUsersEvenWhileTheirsIsNone) {
    GameHooks& hooks = GameHooks::Get();
    // The hooks are shared by the whole process. A failed EXPECT does not leave the test, so the
    // restore at the end still runs; an ASSERT in between could skip it.
    const GameHooks saved = hooks;
    // With both users at Invalid, a bare comparison would call Invalid the primary device. The
    // checks have to answer false even though the two numbers match.
    hooks.primaryDevice = [] { return Device::Invalid; };
    hooks.secondaryDevice = [] { return Device::Invalid; };
    EXPECT_FALSE(DeviceExt::IsPrimary(Device::Invalid));
    EXPECT_FALSE(DeviceExt::IsSecondary(Device::Invalid));
    EXPECT_FALSE(DeviceExt::IsPrimary(Device::LocalPadDevice1));

    hooks.primaryDevice = [] { return Device::LocalPadDevice2; };
    hooks.secondaryDevice = [] { return Device::LocalPadDevice1; };
    EXPECT_TRUE(DeviceExt::IsPrimary(Device::LocalPadDevice2));
    EXPECT_FALSE(DeviceExt::IsPrimary(Device::LocalPadDevice1));
    EXPECT_TRUE(DeviceExt::IsSecondary(Device::LocalPadDevice1));
    EXPECT_FALSE(DeviceExt::IsSecondary(Device::LocalPadDevice2));
    hooks = saved;
}

TEST(Devices, TheComparerGoesByTheDevicesNumbers) {
    const DeviceExt::DeviceComparer& comparer = DeviceExt::deviceComparer;
    EXPECT_TRUE(comparer.Equals(Device::NetworkDevice, Device::LocalUserCount));
    EXPECT_FALSE(comparer.Equals(Device::Ai, Device::NetworkDevice));
    EXPECT_EQ(comparer.GetHashCode(Device::Invalid), -1);
    EXPECT_EQ(comparer.GetHashCode(Device::Ai), 5);
    EXPECT_TRUE(comparer.LessThan(Device::Invalid, Device::LocalPadDevice1));
    EXPECT_FALSE(comparer.LessThan(Device::Ai, Device::Ai));
    EXPECT_TRUE(comparer.LessThanOrEquals(Device::Ai, Device::Ai));
    EXPECT_TRUE(comparer.GreaterThan(Device::Ai, Device::NetworkDevice));
    EXPECT_FALSE(comparer.GreaterThanOrEquals(Device::LocalPadDevice1, Device::LocalPadDevice2));

    // Given out of order on purpose: sorted by number, Invalid (-1) comes first, then
    // LocalPadDevice3, then Ai (5), so the stored values read 0, 1, 2.
    std::map<Device, int, DeviceExt::DeviceComparer> keyed{
        {Device::Ai, 2}, {Device::Invalid, 0}, {Device::LocalPadDevice3, 1}};
    int expected = 0;
    for (const auto& [device, order] : keyed) {
        EXPECT_EQ(order, expected++);
    }
}

TEST(Devices, AHardwareDeviceIsItsIdentifier) {
    constexpr std::uint64_t id = 0x1234'5678'9abc'def0;
    const HardwareDevice first = id;
    const HardwareDevice second = id;
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first != second);
    EXPECT_TRUE(first != HardwareDevice(id + 1));
    const HardwareDevice none = HardwareDevice::kInvalidHardwareDevice;
    // The mark for no device is all 64 bits set rather than zero, and a default-constructed
    // HardwareDevice holds that mark.
    EXPECT_EQ(static_cast<std::uint64_t>(none), ~std::uint64_t{0});
    EXPECT_EQ(HardwareDevice{}, none);
}

}  // namespace
}  // namespace framework
