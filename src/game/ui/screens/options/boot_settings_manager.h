#pragma once

#include <optional>
#include <string>

#include "engine/core/data/enum.h"
#include "game/save/options.h"

namespace game {

ENGINE_ENUM(eMaxFpsType, Thirty, Sixty, OneTwenty, TwoForty, Disabled);
ENGINE_ENUM(eVsyncType, Disabled, Enabled);

namespace MaxFpsExtensions {

/// Pictures a second; -1 for no cap.
int GetValue(eMaxFpsType type);
std::string GetStringValue(eMaxFpsType type);

}  // namespace MaxFpsExtensions

/// The display preferences of this machine, whoever plays on it. A setter stores its value at once.
class BootSettingsManager {
public:
    static eMaxFpsType MaxFpsType();
    static void SetMaxFpsType(eMaxFpsType type);
    static eVsyncType VsyncType();
    static void SetVsyncType(eVsyncType type);
    static bool HasAntiAliasingSamples();
    static int AntiAliasingSamples();
    static void SetAntiAliasingSamples(int samples);

    /// Hands the three to the engine. Without a stored sample count the quality tier's stays.
    static void LoadAndSetComputerSettings();

    /// The window mode chosen in the settings, which the game opens in again; the window keeps its own mode until
    /// one is chosen.
    static void SetFullScreen(bool isFullScreen);
    static void ApplyStoredWindowMode();

    /// How far the picture was shrunk on the screen-size screen, for the display it was chosen for; none until a size
    /// is confirmed there.
    static std::optional<int> ScreenSize();
    static void SetScreenSize(int offset);

    /// The resolution chosen in the settings for each window mode, by its place among the display's; none until one
    /// is chosen for that mode.
    static std::optional<int> Resolution(eWindowMode mode);
    static void SetResolution(eWindowMode mode, int index);
};

}  // namespace game
