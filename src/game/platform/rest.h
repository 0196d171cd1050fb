#pragma once

#include <functional>
#include <string>

#include "engine/net/http_request.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// Sends forms to the web service of the development tools.
class REST {
public:
    /// Gets the response or the error. It may be empty.
    using Callback = std::function<void(const std::string&)>;

    /// The setting that holds the service's address, ending in a slash. Without it every request fails.
    static constexpr const char* kAddressSetting = "AutomationServiceAddress";

    static void GET(engine::Component& host, const std::string& call, const engine::HttpForm& params, Callback success,
                    Callback failure);
    static void POST(engine::Component& host, const std::string& call, const engine::HttpForm& form, Callback success,
                     Callback failure);
    static std::string CreatePath(const std::string& call, const engine::HttpForm& params = {});
};

}  // namespace game
