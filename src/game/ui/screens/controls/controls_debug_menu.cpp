/*
 * Gives the developers' page its four buttons, each of which overwrites the platform held in the
 * global data. The page keeps no copy, so the choice outlasts the page and holds until something
 * else sets the platform.
 */
#include "game/ui/screens/controls/controls_debug_menu.h"

#include "engine/core/data/registry.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/global_data.h"

namespace game {

ENGINE_TYPE(ControlsDebugMenu) {
    // Each entry pairs a method's name and address with the caption of its button; a further
    // platform needs a setter and an entry here.
    type.Method("SetPlatformConsoleA", &ControlsDebugMenu::SetPlatformConsoleA).Invoke("Set Platform Console A");
    type.Method("SetPlatformConsoleB", &ControlsDebugMenu::SetPlatformConsoleB).Invoke("Set Platform Console B");
    type.Method("SetPlatformConsoleC", &ControlsDebugMenu::SetPlatformConsoleC).Invoke("Set Platform Console C");
    type.Method("SetPlatformPC", &ControlsDebugMenu::SetPlatformPC).Invoke("Set Platform PC");
}

void ControlsDebugMenu::SetPlatformConsoleA() {
    GlobalData::Platform() = BuildPlatform::ConsoleA;
}

void ControlsDebugMenu::SetPlatformConsoleB() {
    GlobalData::Platform() = BuildPlatform::ConsoleB;
}

void ControlsDebugMenu::SetPlatformConsoleC() {
    GlobalData::Platform() = BuildPlatform::ConsoleC;
}

void ControlsDebugMenu::SetPlatformPC() {
    GlobalData::Platform() = BuildPlatform::Windows;
}

}  // namespace game
