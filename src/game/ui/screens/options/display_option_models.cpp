/*
 * Reads and applies the display options, and lists their choices. Frame-rate cap, vertical sync
 * and anti-aliasing are stored through BootSettingsManager and then handed to the engine together.
 * Window mode and resolution go to the main user's options, to the screen and to the machine's
 * settings, and RestoreChosen() brings the machine's copy back into the options. The choices carry
 * no number of their own, so the order of the labels has to match the enum or list that a row's
 * value stands for.
 */
#include "game/ui/screens/options/display_option_models.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/text/text_table.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/options/option_choices.h"

namespace game {

namespace {

// A row's value is a position in this list, so its order has to match the labels in
// AntiAliasingModel::GetCommonDataArray().
constexpr std::array kAntiAliasingSamples{0, 2, 4, 8};

}  // namespace

void MaxFpsTypeModel::SetType(eMaxFpsType type) {
    BootSettingsManager::SetMaxFpsType(type);
    // Has to follow the store, as it hands the stored settings to the engine; the other way round
    // the old cap would be applied.
    BootSettingsManager::LoadAndSetComputerSettings();
}

std::vector<CommonButtonData> MaxFpsTypeModel::GetCommonDataArray() {
    // The labels stand in the order of eMaxFpsType, because the controller casts a row's value
    // straight to that enum.
    return Choices(
        {MaxFpsExtensions::GetStringValue(eMaxFpsType::Thirty), MaxFpsExtensions::GetStringValue(eMaxFpsType::Sixty)});
}

void VerticalSyncModel::SetType(eVsyncType type) {
    BootSettingsManager::SetVsyncType(type);
    BootSettingsManager::LoadAndSetComputerSettings();
}

std::vector<CommonButtonData> VerticalSyncModel::GetCommonDataArray() {
    return LocalizedChoices({"Disabled", "Enabled"});
}

int AntiAliasingModel::Index() const {
    // The count in the engine's render quality stands in until the player has stored one.
    const int samples = BootSettingsManager::HasAntiAliasingSamples() ? BootSettingsManager::AntiAliasingSamples()
                                                                      : engine::Global<engine::RenderQuality>().samples;
    const auto found = std::ranges::find(kAntiAliasingSamples, samples);
    // A count that is not in the list falls back to the first choice: 8 gives 3, but 16 gives 0,
    // shown as disabled.
    return found == kAntiAliasingSamples.end() ? 0 : static_cast<int>(found - kAntiAliasingSamples.begin());
}

void AntiAliasingModel::SetIndex(int index) {
    // Index 2 stores 4 samples; at() throws for an index outside the list.
    BootSettingsManager::SetAntiAliasingSamples(kAntiAliasingSamples.at(index));
    BootSettingsManager::LoadAndSetComputerSettings();
}

int AntiAliasingModel::Sample() const {
    // Goes through Index(), so a count outside the list comes back as 0 and not as itself.
    return kAntiAliasingSamples.at(Index());
}

std::vector<CommonButtonData> AntiAliasingModel::GetCommonDataArray() {
    // Only the first label is a text key; the others are shown as they stand.
    return Choices({engine::Localize("Disabled"), "2x", "4x", "8x"});
}

eWindowMode WindowModeModel::Mode() const {
    return engine::Global<engine::Screen>().fullScreen ? eWindowMode::Fullscreen : eWindowMode::Windowed;
}

// Needs a signed-in main user. Mode() reads the screen and not the options, so the assignment to
// fullScreen is what makes the row show the new mode.
void WindowModeModel::SetMode(eWindowMode mode) {
    UISession::MainUser()->Options()->SetWindowMode(mode);
    engine::Global<engine::Screen>().fullScreen = mode == eWindowMode::Fullscreen;
    // The player's options file has no place for it, so the machine keeps it, as it keeps the frame-rate cap.
    BootSettingsManager::SetFullScreen(mode == eWindowMode::Fullscreen);
}

std::vector<CommonButtonData> WindowModeModel::GetCommonDataArray() {
    return LocalizedChoices({"Windowed", "Fullscreen"});
}

int ResolutionSelectionModel::GetData() const {
    return UISession::MainUser()->Options()->ResolutionSelection();
}

void ResolutionSelectionModel::SetData(int index, eWindowMode windowMode) {
    UISession::MainUser()->Options()->SetResolutionSelection(index, windowMode);
    BootSettingsManager::SetResolution(windowMode, index);
    engine::Screen& screen = engine::Global<engine::Screen>();
    // The index counts within the current display's list. With 1280x720, 1600x900 and 1920x1080,
    // index 2 requests 1920x1080.
    const glm::ivec2 size = screen.Resolutions().at(index);
    screen.RequestResolution(size.x, size.y);
}

void ResolutionSelectionModel::RestoreChosen(const Options& options) {
    const User* mainUser = UISession::MainUser();
    // Compares the objects themselves, not their contents, so another user's options with equal
    // values are left alone.
    if (mainUser == nullptr || mainUser->Options().get() != &options) {
        return;
    }
    Options& own = *mainUser->Options();
    for (const eWindowMode mode : {eWindowMode::Windowed, eWindowMode::Fullscreen}) {
        // Tests whether a choice exists, so index 0 counts as one. A mode without a choice keeps
        // what the options hold.
        if (const std::optional<int> chosen = BootSettingsManager::Resolution(mode)) {
            own.SetResolutionSelection(*chosen, mode);
        }
    }
    engine::Screen& screen = engine::Global<engine::Screen>();
    // Has to come before ResolutionSelection() is read below, so that the options answer for the
    // mode the window is in.
    own.SetWindowMode(screen.fullScreen ? eWindowMode::Fullscreen : eWindowMode::Windowed);
    const std::vector<glm::ivec2> sizes = screen.Resolutions();
    // A choice from a display with more sizes than this one is let be.
    if (const int index = own.ResolutionSelection(); index >= 0 && index < std::ssize(sizes)) {
        // Reached only with an index inside the list: of five sizes 4 passes, while 5 and the -1
        // for no choice request nothing.
        screen.RequestResolution(sizes[index].x, sizes[index].y);
    }
}

std::vector<CommonButtonData> ResolutionSelectionModel::GetCommonDataArray() {
    std::vector<std::string> labels;
    // Walks the same list that SetData() indexes, so a label's position is its index. A size of
    // 1920 by 1080 reads "1920 X 1080".
    for (const glm::ivec2& size : engine::Global<engine::Screen>().Resolutions()) {
        labels.push_back(fmt::format("{} X {}", size.x, size.y));
    }
    return Choices(labels);
}

}  // namespace game
