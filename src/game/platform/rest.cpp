/*
 * Builds a service URL from a setting, a call name and escaped parameters, sends it as a GET or a
 * POST, and waits for the answer in a routine on the host component. GET and POST share that
 * routine, which hands the result to one of the two callbacks. An empty address makes a null
 * request, which goes down the failure path.
 */
#include "game/platform/rest.h"

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "framework/core/log.h"

namespace game {

namespace {

/// The request is null where no service has been set.
engine::Routine AwaitRestCall(std::shared_ptr<engine::HttpRequest> request, REST::Callback success,
                              REST::Callback failure) {
    // A null request counts as done at once, so that it is not polled.
    co_await engine::Until([request] { return !request || request->Poll(); });
    if (request && request->Succeeded()) {
        // Calling an empty std::function throws, so both callbacks are tested first.
        if (success) {
            success(request->Text());
        }
    } else if (failure) {
        failure(request ? request->Error() : "No service has been set.");
    }
}

std::string RestServiceAddress() {
    return engine::Global<engine::Settings>().GetString(REST::kAddressSetting);
}

}  // namespace

std::string REST::CreatePath(const std::string& call, const engine::HttpForm& params) {
    std::string path = RestServiceAddress() + call + ".php";
    char separator = '?';
    for (const auto& [key, value] : params) {
        // The exchange yields '?' the first time and '&' afterwards: a=1 and b=2 give "?a=1&b=2",
        // and no parameters give no separator.
        path += std::exchange(separator, '&') + engine::EscapeUrl(key) + "=" + engine::EscapeUrl(value);
    }
    return path;
}

void REST::GET(engine::Component& host, const std::string& call, const engine::HttpForm& params, Callback success,
               Callback failure) {
    auto request = RestServiceAddress().empty() ? nullptr : engine::HttpRequest::Get(CreatePath(call, params));
    host.StartRoutine(AwaitRestCall(std::move(request), std::move(success), std::move(failure)));
}

void REST::POST(engine::Component& host, const std::string& call, const engine::HttpForm& form, Callback success,
                Callback failure) {
    std::shared_ptr<engine::HttpRequest> request;
    if (!RestServiceAddress().empty()) {
        // The form goes to Post and not into the path, so the log line holds no form fields.
        const std::string path = CreatePath(call);
        framework::Log::Info("{0}", path);
        request = engine::HttpRequest::Post(path, form);
    }
    host.StartRoutine(AwaitRestCall(std::move(request), std::move(success), std::move(failure)));
}

}  // namespace game
