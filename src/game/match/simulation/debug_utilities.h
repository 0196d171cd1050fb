#pragma once

#include <string_view>

namespace engine {
class EventBase;
}  // namespace engine

namespace game {

/// Checks that an event has no more subscribers than it should: a listener added twice and never removed shows here
/// as one too many, and the log names every subscriber so that the stray one can be found.
struct DebugUtilities {
    /// Past `maxRegistration` subscribers, logs the error "Exceeding delegate registration limit for : " and the name,
    /// then each subscriber on a line of its own.
    static void ValidateDelegateRegistrationCount(const engine::EventBase& invocationList, int maxRegistration,
                                                  std::string_view name);
    /// Logs each subscriber of the event in the order of subscribing, after `tab`.
    static void LogInvocationList(const engine::EventBase& delegates, std::string_view tab);
};

}  // namespace game
