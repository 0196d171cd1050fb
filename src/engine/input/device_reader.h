#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class Devices;

/// Opens the machine's controllers and accelerometer, and passes what the system reports on to `Devices`.
class DeviceReader {
public:
    DeviceReader();
    ~DeviceReader();
    DeviceReader(const DeviceReader&) = delete;
    DeviceReader& operator=(const DeviceReader&) = delete;

    /// `pixelsPerPoint` is above one on a dense display, where the system measures the mouse in larger units.
    void Read(const SDL_Event& event, Devices& devices, Vec2 screenPixels, float pixelsPerPoint);

private:
    void ReadController(const SDL_Event& event, Devices& devices);
    void OpenController(int deviceIndex, Devices& devices);
    void CloseController(std::int32_t instance, Devices& devices);

    std::map<std::int32_t, int> _slotOfInstance;
};

}  // namespace engine
