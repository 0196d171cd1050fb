#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/data/enum.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"

/// The game's logger. Every message reaches the engine's log sinks that take its level under the name of its channel;
/// it is printed only by Print, and only on a channel that has been made active. Holes are written "{0}"; a message
/// without arguments is taken as it stands. A message that nobody would see is not formatted, and an argument given as
/// a function without parameters (a figure's description) is called only for a message that is.
namespace framework::Log {

ENGINE_ENUM(Channel, Warning, Error, Info, Trace, Bundles, UnitTest, Network, Leaderboards, Achievements, VoiceChat,
            ConsoleSystem1, ConsoleSystem2, ConsoleSystem3, QOS, AI, UI, Replay, IO, Gameplay, Animation,
            FieldingCamera, Rendering, Mobile, SmokeTest, ReleaseLog, Franchise, Catches, CatchesDetail, Personal1,
            Personal2, Personal3, Personal4, Personal5, Personal6, Personal7, Personal8, Personal9);

void SetChannelActive(Channel channel, bool enabled);
bool IsChannelActive(Channel channel);
/// Whether a message on the channel reaches a sink or, when it `mayPrint`, standard error.
bool IsHeard(Channel channel, bool mayPrint = false);

namespace detail {

void Write(Channel channel, bool mayPrint, std::string_view message, std::span<const engine::FormatArgument> args);

template <class T>
decltype(auto) Loggable(const T& value) {
    if constexpr (std::is_invocable_v<const T&>) {
        using Result = std::decay_t<std::invoke_result_t<const T&>>;
        if constexpr (std::is_enum_v<Result>) {
            return Loggable(value());
        } else {
            // Held by value: the message is formatted before it goes.
            return Result(value());
        }
    } else if constexpr (engine::NamedEnum<T>) {
        return engine::EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return engine::ToInt(value);
    } else {
        return (value);
    }
}

template <class... Args>
void Format(Channel channel, bool mayPrint, std::string_view message, const Args&... args) {
    if (!IsHeard(channel, mayPrint)) {
        return;
    }
    Write(channel, mayPrint, message,
          std::array<engine::FormatArgument, sizeof...(Args)>{engine::FormatArgument(Loggable(args))...});
}

/// The call that logs on one channel. With a leading condition it is an assertion: it logs when that is false.
template <Channel kChannel, bool kMayPrint = false>
struct Shortcut {
    template <class... Args>
    void operator()(std::string_view message, const Args&... args) const {
        Format(kChannel, kMayPrint, message, args...);
    }

    template <std::same_as<bool> Condition, class... Args>
    void operator()(Condition condition, std::string_view message, const Args&... args) const {
        if (!condition) {
            Format(kChannel, kMayPrint, message, args...);
        }
    }
};

}  // namespace detail

template <class... Args>
void Print(Channel channel, std::string_view message, const Args&... args) {
    detail::Format(channel, true, message, args...);
}

template <class... Args>
void Print(bool condition, Channel channel, std::string_view message, const Args&... args) {
    if (!condition) {
        Print(channel, message, args...);
    }
}

template <class... Args>
void PrintAlways(Channel channel, std::string_view message, const Args&... args) {
    Print(channel, message, args...);
}

inline constexpr detail::Shortcut<Channel::Warning> Warning;
inline constexpr detail::Shortcut<Channel::Error> Error;
inline constexpr detail::Shortcut<Channel::Info> Info;
inline constexpr detail::Shortcut<Channel::Trace> Trace;
inline constexpr detail::Shortcut<Channel::Network> Network;
inline constexpr detail::Shortcut<Channel::Bundles, true> BundleBuild;
inline constexpr detail::Shortcut<Channel::Bundles> BundleRuntime;
inline constexpr detail::Shortcut<Channel::Achievements> Achievements;
inline constexpr detail::Shortcut<Channel::Leaderboards> Leaderboards;
inline constexpr detail::Shortcut<Channel::UnitTest> UnitTest;
inline constexpr detail::Shortcut<Channel::VoiceChat> VoiceChat;
inline constexpr detail::Shortcut<Channel::ConsoleSystem1> ConsoleSystem1;
inline constexpr detail::Shortcut<Channel::ConsoleSystem2> ConsoleSystem2;
inline constexpr detail::Shortcut<Channel::ConsoleSystem3> ConsoleSystem3;
inline constexpr detail::Shortcut<Channel::QOS> QoS;
inline constexpr detail::Shortcut<Channel::AI> AI;
inline constexpr detail::Shortcut<Channel::UI> UI;
inline constexpr detail::Shortcut<Channel::Replay> Replay;
inline constexpr detail::Shortcut<Channel::IO> IO;
inline constexpr detail::Shortcut<Channel::Gameplay> Gameplay;
inline constexpr detail::Shortcut<Channel::FieldingCamera> FieldingCamera;
inline constexpr detail::Shortcut<Channel::Animation> Animation;
inline constexpr detail::Shortcut<Channel::Rendering> Rendering;
inline constexpr detail::Shortcut<Channel::Mobile> Mobile;
inline constexpr detail::Shortcut<Channel::SmokeTest> SmokeTest;
inline constexpr detail::Shortcut<Channel::ReleaseLog> ReleaseLog;
inline constexpr detail::Shortcut<Channel::Franchise> Franchise;
inline constexpr detail::Shortcut<Channel::Catches> Catches;
inline constexpr detail::Shortcut<Channel::CatchesDetail> CatchesDetail;
inline constexpr detail::Shortcut<Channel::Personal1> Personal1;
inline constexpr detail::Shortcut<Channel::Personal2> Personal2;
inline constexpr detail::Shortcut<Channel::Personal3> Personal3;
inline constexpr detail::Shortcut<Channel::Personal4> Personal4;
inline constexpr detail::Shortcut<Channel::Personal5> Personal5;
inline constexpr detail::Shortcut<Channel::Personal6> Personal6;
inline constexpr detail::Shortcut<Channel::Personal7> Personal7;
inline constexpr detail::Shortcut<Channel::Personal8> Personal8;

}  // namespace framework::Log
