#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A colour of the resource palette.json: "navy", or with an opacity, "navy 0.8".
std::optional<Color> FindPaletteColor(std::string_view text);
/// Throws for a name that the palette lacks.
Color PaletteColor(std::string_view text);

}  // namespace engine
