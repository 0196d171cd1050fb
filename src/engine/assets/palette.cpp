/*
 * Looks up named colours in the resource palette.json, both for code and, through
 * AssetReadContext, for files that are being read.
 */
#include "engine/assets/palette.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

class Palette : public Asset {
public:
    /// Kept as text, since reading a colour may ask the palette.
    std::map<std::string, std::string> colors;

private:
    ENGINE_DESCRIBED(Palette);
};

ENGINE_TYPE(Palette, Asset) {
    ENGINE_FIELD(colors);
}

// Without a palette.json the pointer is null, and lookups find nothing.
struct LoadedPalette {
    std::shared_ptr<Palette> palette = FindResource<Palette>("palette.json");
};

}  // namespace

// "navy 0.8" splits into two words: the first picks the entry, the second sets its alpha to 0.8.
// No words, more than two, an unknown name, or an entry or opacity that does not parse give
// nullopt.
std::optional<Color> FindPaletteColor(std::string_view text) {
    const std::shared_ptr<Palette>& palette = Global<LoadedPalette>().palette;
    const std::vector<std::string> words = SplitWords(text);
    if (!palette || words.empty() || words.size() > 2 || !palette->colors.contains(words.front())) {
        return std::nullopt;
    }
    const std::optional<Color> color = Color::Parse(palette->colors.at(words.front()));
    if (!color || words.size() == 1) {
        return color;
    }
    const std::optional<float> opacity = ParseFloat(words.back());
    return opacity ? std::optional(color->WithAlpha(*opacity)) : std::nullopt;
}

// An opacity that does not parse throws too, with the same message.
Color PaletteColor(std::string_view text) {
    const std::optional<Color> color = FindPaletteColor(text);
    if (!color) {
        throw ContentError("palette.json has no colour \"" + std::string(text) + "\"");
    }
    return *color;
}

std::optional<Color> AssetReadContext::FindNamedColor(std::string_view text) {
    return FindPaletteColor(text);
}

}  // namespace engine
