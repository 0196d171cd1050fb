#pragma once

#include "engine/scene/component.h"

namespace game {

/// The script of the first scene: it loads the bootstrap scene, after waiting for a debugger if it was asked to.
class DeviceCheck : public engine::Component {
    ENGINE_DESCRIBED(DeviceCheck);

public:
    static bool IsSupportedDevice() { return true; }

    // The buttons of the notice about an unsupported device.
    void Quit();
    void Refund();

    void OnStart() override;

private:
    engine::Routine Boot();
    engine::Routine WaitForDebugger();

    /// How long the first scene waits for a debugger when the command line asks for one.
    float WaitSeconds = 10.0f;
    /// How often it looks for one meanwhile.
    float WaitFreqSeconds = 0.5f;
};

/// Measures how long the game took to boot, and to reach its first menu.
class BootTimer : public engine::Component {
    ENGINE_DESCRIBED(BootTimer);

public:
    static float BootTime();
    static float TimeToIIS();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
