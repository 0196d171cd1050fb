#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Trace, Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string_view channel;
    std::string_view text;
};

inline constexpr std::string_view kEngineChannel = "engine";
/// The channel of exceptions that left a hook, routine or handler.
inline constexpr std::string_view kExceptionChannel = "exception";

/// Hears every message of `lowest` level or above written on its thread for as long as it lives, printed or not.
class LogSink {
public:
    explicit LogSink(std::function<void(const LogEntry&)> receive, LogLevel lowest = LogLevel::Trace);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    bool Takes(LogLevel level) const { return _taking && level >= _lowest; }
    /// A sink that has nothing to do with messages for a while takes none, so that nobody formats them for it.
    void SetTaking(bool taking) { _taking = taking; }
    void Receive(const LogEntry& entry) const { _receive(entry); }

private:
    std::function<void(const LogEntry&)> _receive;
    LogLevel _lowest;
    bool _taking = true;
};

/// Whether a sink on this thread takes a message of this level. A message that nobody takes and that is not printed
/// need not be written at all.
bool IsLogHeard(LogLevel level);

/// Hands a message to the sinks that take its level and, if `print`, to standard error.
void WriteLog(LogLevel level, std::string_view channel, std::string_view text, bool print);

/// Logs the exception being handled. Call it from a catch block.
void LogCurrentException(std::string_view where);
void LogCurrentException(const std::type_info& owner, std::string_view where);

/// A class's name as written in the source, without its namespaces.
std::string ClassName(const std::type_info& type);

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, kEngineChannel, fmt::format(format, std::forward<Args>(args)...), true);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, kEngineChannel, fmt::format(format, std::forward<Args>(args)...), true);
}

/// Reaches the sinks only; it is not even formatted while none of them takes it.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogHeard(LogLevel::Info)) {
        WriteLog(LogLevel::Info, kEngineChannel, fmt::format(format, std::forward<Args>(args)...), false);
    }
}

}  // namespace engine
