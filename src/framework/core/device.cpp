/*
 * Compares a device with the one the game's hooks report at the moment of the call.
 */
#include "framework/core/device.h"

#include "framework/core/game_hooks.h"

namespace framework::DeviceExt {

bool IsPrimary(Device device) {
    // The hook may answer Invalid too, and two Invalid devices must not match.
    return device != Device::Invalid && device == GameHooks::Get().primaryDevice();
}

bool IsSecondary(Device device) {
    return device != Device::Invalid && device == GameHooks::Get().secondaryDevice();
}

}  // namespace framework::DeviceExt
