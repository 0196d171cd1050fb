#pragma once

#include "engine/assets/asset_loader.h"

namespace engine {

/// Added to each component of an expanded tree: the files that wrote it, for errors.
inline constexpr std::string_view kOriginKey = "$origin";

/// The tree of a template with its parameters, repeats, includes and overrides worked out, so that only plain nodes
/// are left. `json` is the whole file.
Json ExpandTemplate(const Json& json, const AssetFile& file);

}  // namespace engine
