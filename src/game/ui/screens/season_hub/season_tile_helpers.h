#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/ui/text_table.h"
#include "game/data/team.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// Small jobs that the faces of the season and postseason tiles and the rows of their standings share. Whatever is
// null is ignored.

/// A flag as the tiles' log lines write it.
const char* TileFlag(bool value);
/// Writes the text even when the label already shows it, so that a text from a key of the template gives way to it.
void WriteTileLabel(engine::Label* label, const std::string& text);
/// The loaded language's text of `key`, with the values put in.
std::string TileText(std::string_view key, const auto&... values) {
    return fmt::format(fmt::runtime(engine::Localize(key)), values...);
}
/// East, Central or West in the loaded language; `otherwise` for any other division.
std::string DivisionName(eDivision division, std::string otherwise);

}  // namespace game
