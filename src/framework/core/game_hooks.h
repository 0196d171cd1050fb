#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/global.h"
#include "framework/core/device.h"

namespace framework {

/// The few things that the framework has to ask of the game above it. The game fills them in at boot; until then
/// each gives the answer of a game in which nothing is going on.
struct GameHooks {
    /// True while the game flow is paused or a scene is loading. Asked by many objects in every frame, so it is a flag
    /// that the game sets at each change of either, rather than a function to call.
    bool isGameFlowPaused = false;
    std::function<bool()> isSceneLoading = [] { return false; };
    std::function<void(const std::string& scene, const std::string& loadingScreen)> loadScene = [](auto&, auto&) {};
    std::function<bool()> isHomeRunDerbyContext = [] { return false; };
    std::function<bool()> isGameModeActive = [] { return false; };
    /// True while the controller-disconnect alert is open.
    std::function<bool()> isAlertOpen = [] { return false; };
    std::function<Device()> primaryDevice = [] { return Device::Invalid; };
    std::function<Device()> secondaryDevice = [] { return Device::Invalid; };
    std::function<std::string(const std::string& key)> localizedText = [](const std::string& key) { return key; };
    /// Names a transition id as a popup, for traces.
    std::function<std::string(std::uint32_t)> popupTransitionName = [](std::uint32_t id) { return std::to_string(id); };

    static GameHooks& Get() { return engine::Global<GameHooks>(); }
};

/// Scene components stand still while this is true.
inline bool IsGameFlowPaused() {
    return GameHooks::Get().isGameFlowPaused;
}

}  // namespace framework
