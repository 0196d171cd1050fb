/*
 * Compares an event's subscriber count with a limit and, when it is exceeded, logs one error
 * followed by the owner names that the event itself reports.
 */
#include "game/match/simulation/debug_utilities.h"

#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "framework/core/log.h"

namespace game {

namespace {

constexpr std::string_view kSubscriberIndent = "    ";

}  // namespace

void DebugUtilities::ValidateDelegateRegistrationCount(const engine::EventBase& invocationList, int maxRegistration,
                                                       std::string_view name) {
    // The limit itself is allowed: with 3, three subscribers pass in silence and a fourth has the
    // whole list logged.
    if (invocationList.Count() <= maxRegistration) {
        return;
    }
    framework::Log::Error("Exceeding delegate registration limit for : {0}", name);
    LogInvocationList(invocationList, kSubscriberIndent);
}

void DebugUtilities::LogInvocationList(const engine::EventBase& delegates, std::string_view tab) {
    for (const std::string& owner : delegates.HandlerOwnerNames()) {
        framework::Log::Info("{0}{1}", tab, owner);
    }
}

}  // namespace game
