/*
 * Delivers messages to the sinks of the calling thread and, on request, to standard error. A
 * LogSink enters itself in a thread-local list when constructed and leaves it when destroyed, so
 * it has to die on the thread that made it. The exception loggers turn the exception in flight
 * into text and pass it through the same WriteLog.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace engine {
namespace {

// These belong to the program and not to a run, so that a sink also hears a run start and end.
thread_local std::vector<const LogSink*> logSinks;

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Warning:
            return "warning: ";
        default:
            return "";
    }
}

}  // namespace

LogSink::LogSink(std::function<void(const LogEntry&)> receive, LogLevel lowest)
    : _receive(std::move(receive)), _lowest(lowest) {
    logSinks.push_back(this);
}

LogSink::~LogSink() {
    std::erase(logSinks, this);
}

bool IsLogHeard(LogLevel level) {
    return std::ranges::any_of(logSinks, [level](const LogSink* sink) { return sink->Takes(level); });
}

void WriteLog(LogLevel level, std::string_view channel, std::string_view text, bool print) {
    if (print) {
        std::fputs(fmt::format("{}{}\n", LevelPrefix(level), text).c_str(), stderr);
    }
    // An index stays usable when a receiver creates another sink and the vector reallocates; that
    // new sink hears this message too.
    for (size_t i = 0; i < logSinks.size(); ++i) {
        if (logSinks[i]->Takes(level)) {
            // The entry only views the text, often a temporary, so a receiver that keeps it must
            // copy it.
            logSinks[i]->Receive({level, channel, text});
        }
    }
}

void LogCurrentException(std::string_view where) {
    std::string what = "unknown exception";
    try {
        // Rethrowing recovers the exception's type; with none being handled it would end the
        // program.
        throw;
    } catch (const std::exception& exception) {
        what = fmt::format("{}: {}", ClassName(typeid(exception)), exception.what());
    } catch (...) {
        // There is nothing more to say about it.
    }
    WriteLog(LogLevel::Error, kExceptionChannel, fmt::format("{} threw {}", where, what), true);
}

void LogCurrentException(const std::type_info& owner, std::string_view where) {
    LogCurrentException(fmt::format("{} of {}", where, ClassName(owner)));
}

std::string ClassName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable != nullptr ? readable : type.name();
    std::free(readable);
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "engine::Pool<game::Door>" gives "Pool<game::Door>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
