/*
 * Turns one table of labels and log channels into the buttons of a debug page, and switches the
 * channels behind them. The table feeds the registration, the list handed to callers and the
 * lookup by label, so the three cannot drift apart. A button press reaches a template instance for
 * its channel, which passes the channel on to a common function that flips it in the log.
 */
#include "game/debug/pages/log_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/data/registry.h"
#include "game/match/simulation/simulation_manager.h"

namespace game::debug {

namespace {

using enum framework::Log::Channel;

// The developers keep six channels of their own.
using Toggle = LogManager::ChannelToggle;

// The size must equal the number of rows. One row too many does not compile; one too few leaves an
// empty entry, whose label has a null data pointer that the registration would use as a name.
constexpr std::array<Toggle, 32> kChannelToggles = {{
    {"Warning Channel", Warning},
    {"Error Channel", Error},
    {"Info Channel", Info},
    {"AI Channel", AI},
    {"Animation Channel", Animation},
    {"Bundles Channel", Bundles},
    {"Achievements Channel", Achievements},
    {"Leaderboards Channel", Leaderboards},
    {"Gameplay Channel", Gameplay},
    {"Fielding Camera Channel", FieldingCamera},
    {"IO Channel", IO},
    {"Mobile Channel", Mobile},
    {"Network Channel", Network},
    {"Console System 1 Channel", ConsoleSystem1},
    {"QOS Channel", QOS},
    {"Rendering Channel", Rendering},
    {"Replay Manager Channel", Replay},
    {"Console System 2 Channel", ConsoleSystem2},
    {"Trace Channel", Trace},
    {"UI Channel", UI},
    {"UnitTest Channel", UnitTest},
    {"Voice Chat Channel", VoiceChat},
    {"Console System 3 Channel", ConsoleSystem3},
    {"Smoke Test Channel", SmokeTest},
    {"Release Log Channel", ReleaseLog},
    {"Franchise Channel", Franchise},
    {"Personal 1 Channel", Personal1},
    {"Personal 2 Channel", Personal2},
    {"Personal 3 Channel", Personal3},
    {"Personal 5 Channel", Personal5},
    {"Personal 7 Channel", Personal7},
    {"Personal 8 Channel", Personal8},
}};

// Expands to one registration per row. The channel is a template argument, so the table has to be
// constexpr. Passing label.data() as a C string works because the labels are literals and end in a
// null character.
template <std::size_t... kIndex>
void DescribeToggles(engine::TypeBuilder<LogManager>& type, std::index_sequence<kIndex...>) {
    (type.Method(kChannelToggles[kIndex].label.data(), &LogManager::Toggle<kChannelToggles[kIndex].channel>)
         .Invoke(std::string(kChannelToggles[kIndex].label), true),
     ...);
}

}  // namespace

ENGINE_TYPE(LogManager, engine::Component) {
    DescribeToggles(type, std::make_index_sequence<kChannelToggles.size()>());
    type.Method("PauseGameForLogging", &LogManager::PauseGameForLogging).Invoke("Pause/Resume");
}

std::span<const LogManager::ChannelToggle> LogManager::ChannelToggles() {
    return kChannelToggles;
}

// The match is exact, case included: "IO Channel" gives IO, while "io channel" gives nothing.
std::optional<LogManager::Channel> LogManager::ChannelOf(std::string_view label) {
    const auto found = std::ranges::find(kChannelToggles, label, &ChannelToggle::label);
    return found == kChannelToggles.end() ? std::nullopt : std::optional(found->channel);
}

void LogManager::ToggleChannel(Channel channel) {
    framework::Log::SetChannelActive(channel, !framework::Log::IsChannelActive(channel));
}

void LogManager::PauseGameForLogging() {
    // Outside a match there is no simulation, and the button does nothing.
    if (SimulationManager* simulation = SimulationManager::Instance()) {
        simulation->SetPauseMenu(!simulation->IsPaused());
    }
}

}  // namespace game::debug
