#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/ui/text/text_table.h"
#include "game/data/teams/team.h"

namespace game {

// Small jobs that the faces of the season and postseason tiles share.

/// A flag as the tiles' log lines write it.
const char* TileFlag(bool value);
/// The loaded language's text of `key`, with the values put in.
std::string TileText(std::string_view key, const auto&... values) {
    return fmt::format(fmt::runtime(engine::Localize(key)), values...);
}
/// East, Central or West in the loaded language; `otherwise` for any other division.
std::string DivisionName(eDivision division, std::string otherwise);

}  // namespace game
