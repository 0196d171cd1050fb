#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/data/described.h"
#include "framework/core/log.h"
#include "framework/core/singleton.h"

namespace game::debug {

/// The object behind the page "Log Manager": one toggle for each channel of the game's log, which switches that
/// channel, and a button that freezes or resumes the match while the log is read.
class LogManager : public framework::ManagerSingleton<LogManager> {
    ENGINE_DESCRIBED(LogManager);

public:
    using Channel = framework::Log::Channel;

    struct ChannelToggle {
        std::string_view label;
        Channel channel;
    };

    /// The toggles of the page, in its order.
    static std::span<const ChannelToggle> ChannelToggles();
    /// The channel that a toggle's label names.
    static std::optional<Channel> ChannelOf(std::string_view label);

    template <Channel kChannel>
    void Toggle() {
        ToggleChannel(kChannel);
    }
    static void ToggleChannel(Channel channel);
    /// Pauses the match unless something has paused it already, and resumes it otherwise.
    void PauseGameForLogging();
};

}  // namespace game::debug
