#pragma once

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"

namespace game {

/// Lets the game wait for an alert of the platform, such as the one about a lost controller, to close.
class TrcComponent {
public:
    static bool IsActive();
    /// Its handlers are called once, and then dropped.
    static engine::Event<framework::Device>& onTrcDone();
    static bool& IsTrcPopupBlocking();
    static void OnTrcClosed(framework::Device userDevice);
};

}  // namespace game
