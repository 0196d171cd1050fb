#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/core/environment.h"
#include "engine/core/strings.h"

namespace game {

/// Knows which bundles have been replaced by a download.
// TODO(platform): the downloads themselves.
class ContentModel {
public:
    static std::string GetUpdateBundlePath(std::string_view name) {
        return (std::filesystem::path(engine::GetEnvironment().userFolder) / engine::Replace(name, "/", "~")).string();
    }
    static bool HasUpdateBundle(std::string_view name) { return std::filesystem::exists(GetUpdateBundlePath(name)); }
    /// The downloaded copy if there is one, else the shipped file.
    static std::string GetBundlePath(std::string_view name) {
        return HasUpdateBundle(name) ? GetUpdateBundlePath(name) : engine::Bundle::ShippedPath(name);
    }
};

}  // namespace game
