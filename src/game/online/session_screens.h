#pragma once

#include <functional>

#include "framework/core/device.h"

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

/// What the multiplayer manager's session asks of the screens: the roster update that an invitation waits for, the
/// loading icon while the session is busy, the device of the person in front of them and the pause when the window
/// loses the focus. They belong to the show above the peer, so the screens install them once as the program starts
/// (ui/screens/online/app_session_screens.cpp); while none are installed no roster update is asked for, there is no
/// icon and no pause, and the primary device is none.
class SessionScreens {
public:
    virtual ~SessionScreens() = default;

    static void Install(const SessionScreens* screens);
    /// Null while none are installed.
    static const SessionScreens* Installed();

    /// Asks the person on the screen of `component` to update his rosters before an invitation is taken up; calls
    /// back once the update is over, whatever its result.
    virtual void RequestRosterUpdate(framework::GFContextComponent& component,
                                     std::function<void()> onComplete) const = 0;
    virtual void ShowLoadingIcon() const = 0;
    virtual void HideLoadingIcon() const = 0;
    virtual framework::Device PrimaryDevice() const = 0;
    /// The window has lost the focus while no online game is played.
    virtual void PauseOnFocusLost() const = 0;
};

}  // namespace game
