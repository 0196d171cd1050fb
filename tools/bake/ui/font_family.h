#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/file.h"

namespace bake {

/// Gives a TrueType or OpenType file the game's own family name. The name table's records of the family, the full,
/// unique and PostScript names are written anew from `family` and the face's style ("Bold"), and the trademark notice
/// of the former name is left out; the copyright, licence and designer records stay. Every other table is kept byte
/// for byte, so the glyphs draw exactly as before. Throws on bytes that are not such a font.
engine::Bytes WithFamilyName(std::span<const std::uint8_t> font, std::string_view family);

}  // namespace bake
