/*
 * Keeps the computer's display settings in the engine's preferences and applies them to the
 * screen. The setters only store a value and save it at once; the running screen changes when
 * LoadAndSetComputerSettings or ApplyStoredWindowMode copies the stored values over. Where a
 * setting may never have been chosen, its absence is kept distinct from a stored zero.
 */
#include "game/ui/screens/options/boot_settings_manager.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/text/text_table.h"

namespace game {

namespace {

// These strings name the stored values, so changing one makes the player's earlier choice
// unreachable.
constexpr std::string_view kMaxFpsKey = "MaxFps";
constexpr std::string_view kVerticalSyncKey = "VerticalSync";
constexpr std::string_view kAntiAliasingSamplesKey = "AntiAliasingSamples";
constexpr std::string_view kFullScreenKey = "FullScreen";
constexpr std::string_view kScreenSizeKey = "ScreenSize";
constexpr std::string_view kWindowedResolutionKey = "WindowedResolution";
constexpr std::string_view kFullScreenResolutionKey = "FullScreenResolution";
constexpr int kMostSamples = 8;

engine::Settings& Preferences() {
    return engine::Global<engine::Settings>();
}

void StorePreference(std::string_view key, int value) {
    Preferences().SetInt(key, value);
    Preferences().Save();
}

}  // namespace

// Disabled, like any number without a case here, gives -1, which is passed on as the target frame
// rate.
int MaxFpsExtensions::GetValue(eMaxFpsType type) {
    switch (type) {
        case eMaxFpsType::Thirty:
            return 30;
        case eMaxFpsType::Sixty:
            return 60;
        case eMaxFpsType::OneTwenty:
            return 120;
        case eMaxFpsType::TwoForty:
            return 240;
        default:
            return -1;
    }
}

std::string MaxFpsExtensions::GetStringValue(eMaxFpsType type) {
    return type == eMaxFpsType::Disabled ? engine::Localize("Disabled") : std::to_string(GetValue(type));
}

// The enumerator's number is stored, not the frame rate, so reordering eMaxFpsType would change
// what saved settings mean. With nothing stored the result is Sixty, hence 60 frames.
eMaxFpsType BootSettingsManager::MaxFpsType() {
    return static_cast<eMaxFpsType>(Preferences().GetInt(kMaxFpsKey, engine::ToInt(eMaxFpsType::Sixty)));
}

void BootSettingsManager::SetMaxFpsType(eMaxFpsType type) {
    StorePreference(kMaxFpsKey, engine::ToInt(type));
}

// Any number but 0 reads as enabled. SetVsyncType stores the enumerator's number, so Disabled must
// stay 0 for the setting to survive a save and load.
eVsyncType BootSettingsManager::VsyncType() {
    return Preferences().GetInt(kVerticalSyncKey) == 0 ? eVsyncType::Disabled : eVsyncType::Enabled;
}

void BootSettingsManager::SetVsyncType(eVsyncType type) {
    StorePreference(kVerticalSyncKey, engine::ToInt(type));
}

bool BootSettingsManager::HasAntiAliasingSamples() {
    return Preferences().Has(kAntiAliasingSamplesKey);
}

int BootSettingsManager::AntiAliasingSamples() {
    return Preferences().GetInt(kAntiAliasingSamplesKey);
}

void BootSettingsManager::SetAntiAliasingSamples(int samples) {
    StorePreference(kAntiAliasingSamplesKey, samples);
}

void BootSettingsManager::LoadAndSetComputerSettings() {
    engine::Screen& screen = engine::Global<engine::Screen>();
    screen.targetFrameRate = MaxFpsExtensions::GetValue(MaxFpsType());
    screen.verticalSync = VsyncType() == eVsyncType::Enabled;
    // With no stored choice the render quality keeps the samples it has. A stored number is forced
    // into 1 to 8: 0 becomes 1, 4 stays 4 and 16 becomes 8.
    if (HasAntiAliasingSamples()) {
        engine::Global<engine::RenderQuality>().samples = std::clamp(AntiAliasingSamples(), 1, kMostSamples);
    }
}

void BootSettingsManager::SetFullScreen(bool isFullScreen) {
    StorePreference(kFullScreenKey, isFullScreen ? 1 : 0);
}

// An empty result means that no size was ever stored, which a caller can tell from a stored 0.
std::optional<int> BootSettingsManager::ScreenSize() {
    return Preferences().Has(kScreenSizeKey) ? std::optional(Preferences().GetInt(kScreenSizeKey)) : std::nullopt;
}

void BootSettingsManager::SetScreenSize(int offset) {
    StorePreference(kScreenSizeKey, offset);
}

// Full screen has an index of its own and every other mode shares the windowed one, so changing
// one leaves the other as it was. SetResolution must pick its key by the same rule.
std::optional<int> BootSettingsManager::Resolution(eWindowMode mode) {
    const std::string_view key = mode == eWindowMode::Fullscreen ? kFullScreenResolutionKey : kWindowedResolutionKey;
    return Preferences().Has(key) ? std::optional(Preferences().GetInt(key)) : std::nullopt;
}

void BootSettingsManager::SetResolution(eWindowMode mode, int index) {
    StorePreference(mode == eWindowMode::Fullscreen ? kFullScreenResolutionKey : kWindowedResolutionKey, index);
}

// Without a stored choice the screen keeps its present mode. LoadAndSetComputerSettings does not
// cover this setting, so it needs its own call.
void BootSettingsManager::ApplyStoredWindowMode() {
    if (Preferences().Has(kFullScreenKey)) {
        engine::Global<engine::Screen>().fullScreen = Preferences().GetInt(kFullScreenKey) != 0;
    }
}

}  // namespace game
