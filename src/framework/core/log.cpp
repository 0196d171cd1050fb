/*
 * Decides whether a message on a channel is heard, then formats and writes it. The set of active
 * channels lives in an engine global, starts empty and affects printing alone; the sinks go by the
 * level that LevelOf gives.
 */
#include "framework/core/log.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/global.h"

namespace framework::Log {
namespace {

struct Logger {
    std::set<Channel> activeChannels;
};

engine::LogLevel LevelOf(Channel channel) {
    switch (channel) {
        case Channel::Error:
            return engine::LogLevel::Error;
        case Channel::Warning:
            return engine::LogLevel::Warning;
        case Channel::Trace:
            return engine::LogLevel::Trace;
        // Subject channels such as Network or AI have no level of their own.
        default:
            return engine::LogLevel::Info;
    }
}

}  // namespace

void SetChannelActive(Channel channel, bool enabled) {
    std::set<Channel>& active = engine::Global<Logger>().activeChannels;
    if (enabled) {
        active.insert(channel);
    } else {
        active.erase(channel);
    }
}

bool IsChannelActive(Channel channel) {
    return engine::Global<Logger>().activeChannels.contains(channel);
}

bool IsHeard(Channel channel, bool mayPrint) {
    // Either route is enough: a message on an inactive channel still passes if a sink takes its
    // level.
    return engine::IsLogHeard(LevelOf(channel)) || (mayPrint && IsChannelActive(channel));
}

void detail::Write(Channel channel, bool mayPrint, std::string_view message,
                   std::span<const engine::FormatArgument> args) {
    try {
        // Without arguments nothing is parsed, so a stray brace in the text cannot raise a
        // FormatError.
        std::string text = args.empty() ? std::string(message) : engine::FormatTextWith(message, args);
        // Asked again, because the message may have passed IsHeard for a sink alone.
        const bool print = mayPrint && IsChannelActive(channel);
        if (print) {
            // Printed lines of every channel go to one stream, so each says which channel it came from.
            text = fmt::format("{}: {}", engine::EnumName(channel), text);
        }
        engine::WriteLog(LevelOf(channel), engine::EnumName(channel), text, print);
    } catch (const engine::FormatError& error) {
        // The faulty message goes in as an argument, so its own holes are not parsed again.
        engine::LogError("Cannot format the message \"{0}\": {1}", message, error.what());
    }
}

}  // namespace framework::Log
